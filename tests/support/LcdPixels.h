#pragma once

#include <QColor>
#include <QImage>

#include "lcd/LcdMatrix.h"
#include "lcd/window/TLcd.h"
#include "lcd/window/TPicture.h"

// Reading an LCD's picture back, so tests check what the user sees rather than the dots alone.

// The colour in the middle of one dot cell of an image with the given cell size.
[[nodiscard]] inline QColor CellColor(const QImage& image, int cellWidth, int cellHeight, int column, int row)
{
    return image.pixelColor(column * cellWidth + cellWidth / 2, row * cellHeight + cellHeight / 2);
}

// The dots an image shows: a cell is lit when it is black. The cell size follows from the image size.
[[nodiscard]] inline kalivo::TLcdMatrix ShownDots(const QImage& image, int columns, int rows)
{
    const int cellWidth = (image.width() - 1) / columns;
    const int cellHeight = (image.height() - 1) / rows;
    kalivo::TLcdMatrix shown(columns, rows);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            shown.SetDot(c, r, CellColor(image, cellWidth, cellHeight, c, r) == QColor(Qt::black));
    return shown;
}

// The dots that an LCD's picture currently shows.
[[nodiscard]] inline kalivo::TLcdMatrix ShownDots(const TLcd& lcd)
{
    return ShownDots(lcd.Picture()->Image(), lcd.Matrix().Columns(), lcd.Matrix().Rows());
}

[[nodiscard]] inline int LitCount(const kalivo::TLcdMatrix& dots)
{
    int lit = 0;
    for (int c = 0; c < dots.Columns(); ++c)
        for (int r = 0; r < dots.Rows(); ++r)
            lit += dots.GetDot(c, r) ? 1 : 0;
    return lit;
}

// A pattern with no symmetry, so that every shift and rotation changes it.
[[nodiscard]] inline kalivo::TLcdMatrix Asymmetric(int columns, int rows)
{
    kalivo::TLcdMatrix dots(columns, rows);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            dots.SetDot(c, r, (c * 3 + r * r + c * r) % 5 == 0 && !(c == columns - 1 && r == rows - 1));
    dots.SetDot(0, 0, true);
    dots.SetDot(columns - 1, 0, false);
    return dots;
}
