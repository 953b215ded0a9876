#pragma once

#include <QColor>
#include <QImage>

#include "lcd/LcdMatrix.h"
#include "lcd/Pixels.h"

// Where the windows take the core's pictures: one conversion into a QImage that owns its pixels.
[[nodiscard]] QImage ToQImage(const kalivo::TPixels& pixels);
[[nodiscard]] kalivo::TRgb ToRgb(const QColor& colour);

// The core's DrawLcd as an image for a window.
[[nodiscard]] QImage PaintLcd(const kalivo::TLcdMatrix& dots, int cellWidth, int cellHeight,
                              const kalivo::TLcdMatrix& reference = {});
