#pragma once

#include "lcd/LcdMatrix.h"
#include "lcd/StrokeCells.h"

#include <optional>

namespace kalivo {

// Gives the 4-connected region of equal dots around the cell the value lit; a cell outside the
// matrix changes nothing.
void FillRegion(TLcdMatrix& dots, TCell cell, bool lit);

// Which axes drawing is mirrored about: the vertical one through the middle of the columns, the
// horizontal one through the middle of the rows, or both.
enum class TMirror { Off, LeftRight, TopBottom, Both };

// The mode after this one, as the key cycles them: off, left-right, top-bottom, both, off.
[[nodiscard]] TMirror NextMirror(TMirror mirror);
// The drawing from before to after, mirrored: every dot that changed gives its mirror cells the
// same value, so that a stroke and its mirror are one change.
[[nodiscard]] TLcdMatrix Mirrored(const TLcdMatrix& before, const TLcdMatrix& after, TMirror mirror);

// A rectangle of cells, both corners included.
struct TCellRect {
    TCell TopLeft;
    TCell BottomRight;

    [[nodiscard]] bool Contains(TCell cell) const
    {
        return cell.Column >= TopLeft.Column && cell.Column <= BottomRight.Column && cell.Row >= TopLeft.Row
               && cell.Row <= BottomRight.Row;
    }
    friend bool operator==(const TCellRect&, const TCellRect&) = default;
};

// The rectangle with the two cells as opposite corners.
[[nodiscard]] TCellRect RectBetween(TCell from, TCell to);
// The part of the rectangle inside a matrix of that size; none when no cell of it is.
[[nodiscard]] std::optional<TCellRect> Clipped(const TCellRect& rect, int columns, int rows);
// The rectangle moved by the offset.
[[nodiscard]] TCellRect Moved(const TCellRect& rect, int columns, int rows);
// The dots of the rectangle as a matrix of its size.
[[nodiscard]] TLcdMatrix CutOut(const TLcdMatrix& dots, const TCellRect& rect);
// Sets the block's dots with its top-left at the cell; what falls outside the matrix is dropped.
void PlaceBlock(TLcdMatrix& dots, const TLcdMatrix& block, TCell topLeft);
// Moves the rectangle's dots by the offset: the cells it leaves are unlit, dots moved past an edge
// are dropped (nothing wraps).
void MoveBlock(TLcdMatrix& dots, const TCellRect& rect, int columns, int rows);
// Unlights the rectangle's dots.
void ClearBlock(TLcdMatrix& dots, const TCellRect& rect);

} // namespace kalivo
