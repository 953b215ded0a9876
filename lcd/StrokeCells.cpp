#include "lcd/StrokeCells.h"

#include <algorithm>
#include <cstdlib>

namespace kalivo {

namespace {

std::vector<TCell> Walk(TCell from, TCell to)
{
    // Bresenham's walk: the error term decides when the shorter axis takes its step.
    const int dx = std::abs(to.Column - from.Column);
    const int dy = -std::abs(to.Row - from.Row);
    const int stepX = from.Column < to.Column ? 1 : -1;
    const int stepY = from.Row < to.Row ? 1 : -1;
    std::vector<TCell> cells;
    cells.reserve(static_cast<std::size_t>(std::max(dx, -dy) + 1));
    TCell cell = from;
    int error = dx + dy;
    for (;;) {
        cells.push_back(cell);
        if (cell == to)
            return cells;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            cell.Column += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            cell.Row += stepY;
        }
    }
}

} // namespace

std::vector<TCell> LineCells(TCell from, TCell to)
{
    // The walk always runs from the same end, so a line dragged either way covers the same cells.
    const bool forward = from.Column < to.Column || (from.Column == to.Column && from.Row <= to.Row);
    if (forward)
        return Walk(from, to);
    std::vector<TCell> cells = Walk(to, from);
    std::reverse(cells.begin(), cells.end());
    return cells;
}

std::vector<TCell> RectangleCells(TCell from, TCell to)
{
    const int left = std::min(from.Column, to.Column);
    const int right = std::max(from.Column, to.Column);
    const int top = std::min(from.Row, to.Row);
    const int bottom = std::max(from.Row, to.Row);
    std::vector<TCell> cells;
    for (int column = left; column <= right; ++column) {
        cells.push_back({column, top});
        if (bottom != top)
            cells.push_back({column, bottom});
    }
    // The sides between the top and bottom rows, which already hold the corners.
    for (int row = top + 1; row < bottom; ++row) {
        cells.push_back({left, row});
        if (right != left)
            cells.push_back({right, row});
    }
    return cells;
}

void SetCells(TLcdMatrix& dots, const std::vector<TCell>& cells, bool lit)
{
    for (const TCell& cell : cells)
        dots.SetDot(cell.Column, cell.Row, lit);
}

} // namespace kalivo
