/*
 * Enlarges a dot matrix into a picture: the grid colour fills everything first, then each cell
 * paints over its inside. The form without a reference passes an empty matrix, whose dots all read
 * unlit.
 */
#include "lcd/LcdDrawing.h"

namespace kalivo {

TPixels DrawLcd(const TLcdMatrix& dots, int cellWidth, int cellHeight)
{
    return DrawLcd(dots, cellWidth, cellHeight, TLcdMatrix());
}

TPixels DrawLcd(const TLcdMatrix& dots, int cellWidth, int cellHeight, const TLcdMatrix& reference)
{
    TPixels picture(LcdPictureExtent(dots.Columns(), cellWidth), LcdPictureExtent(dots.Rows(), cellHeight),
                    kLcdBackground);
    // At cellWidth 6, column 2 fills x 13 to 17, and x 12 and 18 stay grid lines.
    for (int c = 0; c < dots.Columns(); ++c)
        for (int r = 0; r < dots.Rows(); ++r)
            picture.FillRect(c * cellWidth + 1, r * cellHeight + 1, cellWidth - 1, cellHeight - 1,
                             dots.GetDot(c, r)        ? kLcdDotOn
                             : reference.GetDot(c, r) ? kLcdDotReference
                                                      : kLcdDotOff);
    return picture;
}

} // namespace kalivo
