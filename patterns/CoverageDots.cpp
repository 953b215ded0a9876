/*
 * Turns a rendering's coverage into dots in two passes: the first finds the box round the covered
 * pixels, the second copies them with the shift that centres that box.
 */
#include "patterns/CoverageDots.h"

#include <algorithm>

namespace kalivo {

TLcdMatrix CentredDots(const TCoverage& coverage, int threshold, int columns, int rows, int right, int down)
{
    const auto covered = [&](int x, int y) {
        return coverage.Values[static_cast<std::size_t>(y) * static_cast<std::size_t>(coverage.Width)
                               + static_cast<std::size_t>(x)]
               >= threshold;
    };
    // The bounds start inverted so that the first covered pixel sets all four; rightmost stays -1
    // if there is none.
    int left = coverage.Width;
    int top = coverage.Height;
    int rightmost = -1;
    int bottom = -1;
    for (int y = 0; y < coverage.Height; ++y)
        for (int x = 0; x < coverage.Width; ++x)
            if (covered(x, y)) {
                left = std::min(left, x);
                rightmost = std::max(rightmost, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    TLcdMatrix dots(columns, rows);
    if (rightmost < 0)
        return dots;
    // Column of the grid = x + shiftX; SetDot drops what lands outside.
    const int shiftX = (columns - (rightmost - left + 1)) / 2 - left + right;
    // For 8 rows, a box from y = 3 to 5 and down = 0, this is 5 / 2 - 3 = -1: pixel row 3 lands on
    // dot row 2.
    const int shiftY = (rows - (bottom - top + 1)) / 2 - top + down;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= rightmost; ++x)
            if (covered(x, y))
                dots.SetDot(x + shiftX, y + shiftY, true);
    return dots;
}

} // namespace kalivo
