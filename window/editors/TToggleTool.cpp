/*
 * Gives the pressed dot the stroke's value; the pointer's cell is ignored.
 */
#include "window/editors/TToggleTool.h"

void TToggleTool::DrawTo(TStroke& stroke, kalivo::TCell) const
{
    stroke.Dots.SetDot(stroke.Anchor.Column, stroke.Anchor.Row, stroke.Lit);
}
