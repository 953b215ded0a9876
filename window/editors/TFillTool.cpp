/*
 * Each call refills from the stroke's starting dots, so results never accumulate.
 */
#include "window/editors/TFillTool.h"

void TFillTool::DrawTo(TStroke& stroke, kalivo::TCell) const
{
    stroke.Dots = stroke.Start;
    kalivo::FillRegion(stroke.Dots, stroke.Anchor, stroke.Lit);
}
