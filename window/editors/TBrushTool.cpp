#include "window/editors/TBrushTool.h"

void TBrushTool::DrawTo(TStroke& stroke, kalivo::TCell cell) const
{
    // Through every cell between the last one and this, however fast the pointer moved.
    kalivo::SetCells(stroke.Dots, stroke.Last ? kalivo::LineCells(*stroke.Last, cell) : std::vector{cell}, stroke.Lit);
    stroke.Last = cell;
}
