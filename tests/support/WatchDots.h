#pragma once

#include <QColor>
#include <QImage>

#include "lcd/LcdMatrix.h"
#include "watches/WatchDisplay.h"

// Reading a watch preview back into the dots of its display, as a person would from the picture:
// a dot is lit where the middle of its square is dark.

[[nodiscard]] inline kalivo::TLcdMatrix ShownWatchDots(const QImage& preview)
{
    kalivo::TLcdMatrix dots(kalivo::kWatchDisplayColumns, kalivo::kWatchDisplayRows);
    for (int column = 0; column < dots.Columns(); ++column)
        for (int row = 0; row < dots.Rows(); ++row) {
            const QColor middle = preview.pixelColor(kalivo::kWatchGridLeft + column * kalivo::kWatchDotPitch + kalivo::kWatchDotSize / 2,
                                                     kalivo::kWatchGridTop + row * kalivo::kWatchDotPitch + kalivo::kWatchDotSize / 2);
            dots.SetDot(column, row, middle.lightness() < 128);
        }
    return dots;
}

// The part of a display of the given size whose top-left dot is at.
[[nodiscard]] inline kalivo::TLcdMatrix DotsAt(const kalivo::TLcdMatrix& display, kalivo::TDisplayDot at, int columns, int rows)
{
    kalivo::TLcdMatrix part(columns, rows);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            part.SetDot(column, row, display.GetDot(at.Column + column, at.Row + row));
    return part;
}

