/*
 * Edits the dots of a TLcdMatrix: fills, mirrored strokes and operations on rectangles. No state
 * is kept between calls; some functions change the matrix they are given, while Mirrored and
 * CutOut return a new one. Block edits rely on TLcdMatrix to ignore writes outside it and to read
 * unlit there, so they do no bounds checks. MoveBlock is put together from the cut, clear and
 * place steps.
 */
#include "lcd/DotEdits.h"

#include <algorithm>
#include <vector>

namespace kalivo {

void FillRegion(TLcdMatrix& dots, TCell cell, bool lit)
{
    if (!dots.Contains(cell.Column, cell.Row))
        return;
    const bool from = dots.GetDot(cell.Column, cell.Row);
    // Without this return a filled cell would still equal from, and neighbours would push each
    // other forever.
    if (from == lit)
        return;
    // Each cell is set when it is pushed, so none is pushed twice.
    std::vector<TCell> open{cell};
    dots.SetDot(cell.Column, cell.Row, lit);
    while (!open.empty()) {
        const TCell at = open.back();
        open.pop_back();
        const TCell neighbours[] = {{at.Column - 1, at.Row}, {at.Column + 1, at.Row}, {at.Column, at.Row - 1},
                                    {at.Column, at.Row + 1}};
        // Contains is needed although GetDot accepts any position: cells outside read unlit, so
        // when unlit dots are filled they would match, could not be set, and would be pushed
        // without end.
        for (const TCell& next : neighbours)
            if (dots.Contains(next.Column, next.Row) && dots.GetDot(next.Column, next.Row) == from) {
                dots.SetDot(next.Column, next.Row, lit);
                open.push_back(next);
            }
    }
}

TMirror NextMirror(TMirror mirror)
{
    switch (mirror) {
    case TMirror::Off: return TMirror::LeftRight;
    case TMirror::LeftRight: return TMirror::TopBottom;
    case TMirror::TopBottom: return TMirror::Both;
    case TMirror::Both: return TMirror::Off;
    }
    // Reached only by a value that is none of the enumerators.
    return TMirror::Off;
}

TLcdMatrix Mirrored(const TLcdMatrix& before, const TLcdMatrix& after, TMirror mirror)
{
    if (mirror == TMirror::Off)
        return after;
    const bool leftRight = mirror == TMirror::LeftRight || mirror == TMirror::Both;
    const bool topBottom = mirror == TMirror::TopBottom || mirror == TMirror::Both;
    const int columns = after.Columns();
    const int rows = after.Rows();
    TLcdMatrix result = after;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const bool lit = after.GetDot(c, r);
            // Compares the two inputs, not result, so a mirrored dot is never taken for a change
            // and mirrored again.
            if (lit == before.GetDot(c, r))
                continue;
            // In a 12 x 5 matrix the dot (2, 1) has its mirrors at (9, 1), (2, 3) and (9, 3); row
            // 2 is its own mirror.
            const int mc = columns - 1 - c;
            const int mr = rows - 1 - r;
            if (leftRight)
                result.SetDot(mc, r, lit);
            if (topBottom)
                result.SetDot(c, mr, lit);
            if (leftRight && topBottom)
                result.SetDot(mc, mr, lit);
        }
    return result;
}

TCellRect RectBetween(TCell from, TCell to)
{
    return {{std::min(from.Column, to.Column), std::min(from.Row, to.Row)},
            {std::max(from.Column, to.Column), std::max(from.Row, to.Row)}};
}

std::optional<TCellRect> Clipped(const TCellRect& rect, int columns, int rows)
{
    const TCellRect inside{{std::max(rect.TopLeft.Column, 0), std::max(rect.TopLeft.Row, 0)},
                           {std::min(rect.BottomRight.Column, columns - 1), std::min(rect.BottomRight.Row, rows - 1)}};
    // A rectangle wholly outside ends up with crossed corners: columns 12 to 14 of a 12-column
    // matrix become 12 to 11.
    if (inside.TopLeft.Column > inside.BottomRight.Column || inside.TopLeft.Row > inside.BottomRight.Row)
        return std::nullopt;
    return inside;
}

// Here columns and rows are an offset, which may be negative, and not a matrix size as in Clipped.
TCellRect Moved(const TCellRect& rect, int columns, int rows)
{
    return {{rect.TopLeft.Column + columns, rect.TopLeft.Row + rows},
            {rect.BottomRight.Column + columns, rect.BottomRight.Row + rows}};
}

TLcdMatrix CutOut(const TLcdMatrix& dots, const TCellRect& rect)
{
    // Columns 3 to 5 make a block 3 wide. The corners must be in order, as RectBetween returns
    // them.
    TLcdMatrix block(rect.BottomRight.Column - rect.TopLeft.Column + 1, rect.BottomRight.Row - rect.TopLeft.Row + 1);
    for (int c = 0; c < block.Columns(); ++c)
        for (int r = 0; r < block.Rows(); ++r)
            block.SetDot(c, r, dots.GetDot(rect.TopLeft.Column + c, rect.TopLeft.Row + r));
    return block;
}

// Unlit dots are copied too, so the block replaces what it lands on.
void PlaceBlock(TLcdMatrix& dots, const TLcdMatrix& block, TCell topLeft)
{
    for (int c = 0; c < block.Columns(); ++c)
        for (int r = 0; r < block.Rows(); ++r)
            dots.SetDot(topLeft.Column + c, topLeft.Row + r, block.GetDot(c, r));
}

void ClearBlock(TLcdMatrix& dots, const TCellRect& rect)
{
    for (int c = rect.TopLeft.Column; c <= rect.BottomRight.Column; ++c)
        for (int r = rect.TopLeft.Row; r <= rect.BottomRight.Row; ++r)
            dots.SetDot(c, r, false);
}

void MoveBlock(TLcdMatrix& dots, const TCellRect& rect, int columns, int rows)
{
    // Copied before clearing, as old and new place may overlap: columns 2 to 4 moved by 1 land on
    // 3 to 5, and clearing last would erase 3 and 4.
    const TLcdMatrix block = CutOut(dots, rect);
    ClearBlock(dots, rect);
    PlaceBlock(dots, block, Moved(rect, columns, rows).TopLeft);
}

} // namespace kalivo
