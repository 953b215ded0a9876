/*
 * Renders a dot matrix as a Qt image by filling it with the background and painting each cell one
 * pixel short, which leaves the grid lines showing.
 */
#include "lcd/LcdPainter.h"

#include <QPainter>

QImage PaintLcd(const kalivo::TLcdMatrix& dots, int cellWidth, int cellHeight)
{
    QImage image(cellWidth * dots.Columns() + 1, cellHeight * dots.Rows() + 1, QImage::Format_RGB32);
    image.fill(kLcdBackground);
    QPainter painter(&image);
    for (int c = 0; c < dots.Columns(); ++c)
        for (int r = 0; r < dots.Rows(); ++r)
            painter.fillRect(c * cellWidth + 1, r * cellHeight + 1, cellWidth - 1, cellHeight - 1,
                             dots.GetDot(c, r) ? kLcdDotOn : kLcdDotOff);
    return image;
}
