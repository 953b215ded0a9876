#pragma once

#include "lcd/DotEdits.h"
#include "lcd/Pixels.h"

#include <optional>

namespace kalivo {

// Drawn over an editing matrix's picture, never into its dots: a faint line along each mirror
// axis, and the outline of the selected cells.
inline constexpr TRgb kMirrorAxis{0x6F, 0x9F, 0xD8};
inline constexpr TRgb kSelectionOutline{0x1E, 0x5A, 0xC8};

// The axes lie through the middle of the columns and of the rows: on a grid line between two
// columns where they are even in number, through the middle cell where they are odd.
void DrawMirrorAxes(TPixels& picture, int columns, int rows, int cellWidth, int cellHeight, TMirror mirror);
// Along the grid lines round the rectangle.
void DrawSelectionOutline(TPixels& picture, const TCellRect& rect, int cellWidth, int cellHeight);

} // namespace kalivo
