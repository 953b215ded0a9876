#pragma once

#include <QFont>
#include <QWidget>

#include "lcd/LcdMatrix.h"

class QComboBox;
class QFontComboBox;
class QSpinBox;

// The choice of an installed font and of how a text in it becomes dots on a grid: family, style,
// pixel size, threshold, and offsets with buttons that move the text one dot.
class TFontControls : public QWidget {
    Q_OBJECT
public:
    TFontControls(QWidget* parent, int columns, int rows, int pixelSize);

    [[nodiscard]] QFont ChosenFont() const;
    // The text drawn in the chosen font, centred on the grid and moved by the offsets.
    [[nodiscard]] kalivo::TLcdMatrix Pattern(const QString& text) const;

    QFontComboBox* Family = nullptr;
    QComboBox* Style = nullptr;
    QSpinBox* PixelSize = nullptr;
    QSpinBox* Threshold = nullptr;
    QSpinBox* OffsetRight = nullptr;
    QSpinBox* OffsetDown = nullptr;

signals:
    // Any setting changed, so every pattern may have.
    void Changed();

private:
    void FillStyles();

    int columns_;
    int rows_;
};
