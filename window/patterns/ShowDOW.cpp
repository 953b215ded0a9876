/*
 * Lays the day patterns out as one matrix for the inherited grid, then brings the resizable window
 * to the front.
 */
#include "window/patterns/ShowDOW.h"

#include "patterns/PreviewLayout.h"

TFrmShowDOW::TFrmShowDOW(QWidget* owner, TDialogs& dialogs)
    : TFrmPreview(owner, dialogs,
                  {QStringLiteral("'S' to save the display as a BMP file"), false, {624, 351}, {414, 42},
                   kalivo::kDayPreviewColumns, kalivo::kDayRows})
{
}

void TFrmShowDOW::ShowDays(const kalivo::DayPatterns& days)
{
    LcdPreview.SetMatrix(kalivo::DayPreview(days));
    ShowPreview();
}
