#pragma once

#include <vector>

#include <QPoint>
#include <QString>

#include "lcd/LcdMatrix.h"

class QLabel;
class TLcd;
class TPanel;

// One pattern editor: an enlarged editing LCD linked to the selected pattern, the labels that
// select a pattern, a position label and a clip. Every change of a pattern sets the dirty flag.
class TPatternEditor {
public:
    TPatternEditor(TLcd& edit, std::vector<TLcd*> patterns, std::vector<TPanel*> labels, QLabel& position,
                   bool& dirty);

    void Select(int index);
    [[nodiscard]] int IndexOf(const TPanel* label) const;

    void Press(QPoint position);
    void Move(QPoint position);
    void Copy();
    void Paste();
    void Shift(void (TLcd::*shift)(bool), bool wrap);
    // Every pattern at once, one per pattern LCD in order, as one step named stepText; the selection
    // stays where it is and the edit LCD shows its new pattern.
    void ReplaceAll(const std::vector<kalivo::TLcdMatrix>& patterns, const QString& stepText);

private:
    TLcd& edit_;
    std::vector<TLcd*> patterns_;
    std::vector<TPanel*> labels_;
    QLabel& position_;
    bool& dirty_;
    kalivo::TLcdMatrix clip_;
};
