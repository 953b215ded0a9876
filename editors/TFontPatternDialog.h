#pragma once

#include <vector>

#include <QDialog>
#include <QFont>
#include <QStringList>

#include "lcd/LcdMatrix.h"

class QDialogButtonBox;
class QLabel;
class TFontControls;

// Chooses an installed font, style, pixel size, threshold and offset, and shows live the patterns
// that the texts of one editor come out as on their grids.
class TFontPatternDialog : public QDialog {
    Q_OBJECT
public:
    // What one editor draws: a text for each pattern, the grid, and the pixel size to start from.
    struct TGrid {
        QStringList Texts;
        int Columns;
        int Rows;
        int PixelSize;
    };

    TFontPatternDialog(QWidget* parent, const TGrid& grid);

    [[nodiscard]] QFont ChosenFont() const;
    // The patterns as the previews show them, one for each text.
    [[nodiscard]] const std::vector<kalivo::TLcdMatrix>& Patterns() const { return patterns_; }

    TFontControls* Controls = nullptr;
    std::vector<QLabel*> Previews;
    QDialogButtonBox* Buttons = nullptr;

private:
    void Render();

    TGrid grid_;
    std::vector<kalivo::TLcdMatrix> patterns_;
};
