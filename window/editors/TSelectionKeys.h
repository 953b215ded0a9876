#pragma once

#include "lcd/LcdMatrix.h"

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class TEditingMatrix;
class TPatternDocument;
class TPicture;

// The keys of a selection of cells while the editing matrix has the keyboard and a tool that
// selects is chosen: the arrow keys move its dots, Delete unlights them, Ctrl+C copies them and
// Ctrl+V pastes the copy at the keyboard cursor, Escape drops the selection. Each change is one
// step. They take the place of the editor's own keys only while they apply: with no selection,
// Delete, Ctrl+C and the arrows do what they always do.
class TSelectionKeys : public QObject {
    Q_OBJECT
public:
    // applies: whether a tool that selects is chosen; finish: ends the gesture under way.
    TSelectionKeys(TPatternDocument& document, TEditingMatrix& matrix, TPicture& picture, std::function<bool()> applies,
                   std::function<void()> finish);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key is one of the selection's now; with act, also does what it does.
    bool Key(const QKeyEvent& key, bool act);
    void Change(const kalivo::TLcdMatrix& dots, const QString& stepText);

    TPatternDocument& document_;
    TEditingMatrix& matrix_;
    std::function<bool()> applies_;
    std::function<void()> finish_;
    std::optional<kalivo::TLcdMatrix> copied_;
};
