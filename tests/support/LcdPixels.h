#pragma once

#include <QColor>
#include <QImage>

#include "core/DotPatterns.h"
#include "lcd/LcdMatrix.h"
#include "window/lcd/TLcd.h"
#include "window/lcd/TPicture.h"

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
