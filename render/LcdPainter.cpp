/*
 * Carries the core's pixels and colours over to Qt types; PaintLcd has the core draw and passes
 * the result through ToQImage.
 */
#include "render/LcdPainter.h"

#include "lcd/LcdDrawing.h"

QImage ToQImage(const kalivo::TPixels& pixels)
{
    // A null picture gives a null QImage.
    if (pixels.IsNull())
        return {};
    // The wrapper borrows the core's bytes; the conversion makes the copy the image keeps.
    return QImage(pixels.Bytes().data(), pixels.Width(), pixels.Height(), pixels.BytesPerLine(),
                  QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

kalivo::TRgb ToRgb(const QColor& colour)
{
    // QColor's components lie in 0 to 255, so the casts lose nothing; alpha is dropped.
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

QImage PaintLcd(const kalivo::TLcdMatrix& dots, int cellWidth, int cellHeight, const kalivo::TLcdMatrix& reference)
{
    return ToQImage(kalivo::DrawLcd(dots, cellWidth, cellHeight, reference));
}
