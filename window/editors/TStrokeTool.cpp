/*
 * Starts a stroke at the pressed cell, or none when the press hits no cell. LitBy is asked once,
 * here, so the value holds for the whole stroke.
 */
#include "window/editors/TStrokeTool.h"

#include "window/editors/TEditingMatrix.h"

std::optional<TStroke> TStrokeTool::Begin(TEditingMatrix& matrix, QPoint position, Qt::MouseButton button) const
{
    const std::optional<kalivo::TCell> cell = matrix.CellAt(position, false);
    if (!cell)
        return std::nullopt;
    const kalivo::TLcdMatrix& dots = matrix.Lcd().Matrix();
    return TStroke{dots, dots, *cell, std::nullopt, LitBy(dots.GetDot(cell->Column, cell->Row), button),
                   std::nullopt, std::nullopt};
}
