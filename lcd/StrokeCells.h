#pragma once

#include <vector>

#include "lcd/LcdMatrix.h"

namespace kalivo {

// One cell of a dot matrix, 0-based from the top-left.
struct TCell {
    int Column = 0;
    int Row = 0;

    friend bool operator==(const TCell&, const TCell&) = default;
};

// The cells of a straight line from one cell to another, both included, one cell for each step
// along the longer axis, so that the line has no gaps and no doubled corners.
[[nodiscard]] std::vector<TCell> LineCells(TCell from, TCell to);
// The outline of the rectangle that has the two cells as opposite corners, each cell once.
[[nodiscard]] std::vector<TCell> RectangleCells(TCell from, TCell to);
// Cells outside the matrix are left out, as with SetDot.
void SetCells(TLcdMatrix& dots, const std::vector<TCell>& cells, bool lit);

} // namespace kalivo
