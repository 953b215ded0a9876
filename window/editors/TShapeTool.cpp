/*
 * Redraws the shape over the press's dots each time, so earlier sizes leave no trace.
 */
#include "window/editors/TShapeTool.h"

void TShapeTool::DrawTo(TStroke& stroke, kalivo::TCell cell) const
{
    stroke.Dots = stroke.Start;
    kalivo::SetCells(stroke.Dots, Cells(stroke.Anchor, cell), stroke.Lit);
}
