/*
 * Turns a press and drag into either a new selection or a move of the selected dots. Begin decides
 * which by setting Picked, and DrawTo keeps to that choice for the whole stroke.
 */
#include "window/editors/TSelectTool.h"

#include "window/editors/TEditingMatrix.h"

std::optional<TStroke> TSelectTool::Begin(TEditingMatrix& matrix, QPoint position, Qt::MouseButton) const
{
    const std::optional<kalivo::TCell> cell = matrix.CellAt(position, false);
    if (!cell)
        return std::nullopt;
    const kalivo::TLcdMatrix& dots = matrix.Lcd().Matrix();
    const std::optional<kalivo::TCellRect>& selection = matrix.Lcd().Selection();
    TStroke stroke{dots, dots, *cell, std::nullopt, true, std::nullopt, std::nullopt};
    if (selection && selection->Contains(*cell))
        stroke.Picked = selection;
    return stroke;
}

void TSelectTool::DrawTo(TStroke& stroke, kalivo::TCell cell) const
{
    if (!stroke.Picked) {
        // A click without a drag selects nothing: that is how a click outside drops the selection.
        stroke.Selection = cell == stroke.Anchor ? std::nullopt
                                                 : std::optional(kalivo::RectBetween(stroke.Anchor, cell));
        return;
    }
    const int columns = cell.Column - stroke.Anchor.Column;
    const int rows = cell.Row - stroke.Anchor.Row;
    // Each step starts over from the dots at the press, so offsets do not add up and dots pushed
    // over an edge return with the pointer. A press at column 3 with the pointer at column 5 moves
    // the block by 2, whatever the path.
    stroke.Dots = stroke.Start;
    kalivo::MoveBlock(stroke.Dots, *stroke.Picked, columns, rows);
    stroke.Selection = kalivo::Clipped(kalivo::Moved(*stroke.Picked, columns, rows), stroke.Dots.Columns(),
                                       stroke.Dots.Rows());
}
