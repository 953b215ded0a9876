#pragma once

#include <vector>

#include <QDialog>
#include <QFont>
#include <QStringList>

#include "fonts/FontTarget.h"
#include "lcd/LcdMatrix.h"

class QDialogButtonBox;
class QLabel;
class TFontControls;

// Chooses an installed font, style, pixel size, threshold, alignment and offset, and shows live the
// patterns that the texts of one editor come out as on their grids, their faults marked and named.
class TFontPatternDialog : public QDialog {
    Q_OBJECT
public:
    // What one editor draws: a text for each pattern, and the grid.
    struct TGrid {
        QStringList Texts;
        kalivo::TFontTarget Target;
    };

    TFontPatternDialog(QWidget* parent, const TGrid& grid);

    [[nodiscard]] QFont ChosenFont() const;
    // The patterns as the previews show them, one for each text.
    [[nodiscard]] const std::vector<kalivo::TLcdMatrix>& Patterns() const { return patterns_; }

    TFontControls* Controls = nullptr;
    std::vector<QLabel*> Previews;
    QLabel* Faults = nullptr; // what went wrong in the previews, hidden when nothing did
    QDialogButtonBox* Buttons = nullptr;

private:
    void Render();

    TGrid grid_;
    std::vector<kalivo::TLcdMatrix> patterns_;
};
