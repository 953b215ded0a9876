#pragma once

#include "lcd/LcdMatrix.h"
#include "lcd/Pixels.h"

namespace kalivo {

// The three colours of every dot matrix picture.
inline constexpr TRgb kLcdBackground{0xD9, 0xE2, 0xD7}; // background and grid lines
inline constexpr TRgb kLcdDotOff{0xD3, 0xD8, 0xD2};
inline constexpr TRgb kLcdDotOn{0x00, 0x00, 0x00};
// An unlit cell where a reference pattern, shown behind the one edited, has its dot lit: between
// unlit and lit, so that it never reads as a lit dot.
inline constexpr TRgb kLcdDotReference{0x9C, 0xA3, 0x9B};

// The matrix as an enlarged grid: (cellWidth x columns + 1) by (cellHeight x rows + 1) pixels,
// one-pixel grid lines at the left and top of every cell and along the right and bottom edges.
// Across or down, DrawLcd's picture: the cells and a grid line around each.
[[nodiscard]] constexpr int LcdPictureExtent(int cells, int cellSize)
{
    return cellSize * cells + 1;
}

[[nodiscard]] TPixels DrawLcd(const TLcdMatrix& dots, int cellWidth, int cellHeight);
// The same with the reference's lit dots in the unlit cells; a reference of another size is
// read as unlit beyond its own cells.
[[nodiscard]] TPixels DrawLcd(const TLcdMatrix& dots, int cellWidth, int cellHeight, const TLcdMatrix& reference);

} // namespace kalivo
