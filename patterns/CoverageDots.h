#pragma once

#include "lcd/LcdMatrix.h"

#include <cstdint>
#include <vector>

namespace kalivo {

// How much of each pixel a rendering covers, 0 (nothing) to 255 (all): one byte a pixel, rows from
// the top, no padding.
struct TCoverage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Values;
};

// The pixels covered at least `threshold` become lit dots. Their bounding box is centred in a grid
// of columns x rows (an odd spare dot goes to the right and bottom), then moved by `right` and
// `down` dots (negative: left, up); dots that fall outside the grid are dropped.
[[nodiscard]] TLcdMatrix CentredDots(const TCoverage& coverage, int threshold, int columns, int rows, int right,
                                     int down);

} // namespace kalivo
