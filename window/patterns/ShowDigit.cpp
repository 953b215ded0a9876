/*
 * Lays the digit patterns out as one matrix for the inherited grid, then raises the window, whose
 * size is fixed as a tool window.
 */
#include "window/patterns/ShowDigit.h"

#include "patterns/PreviewLayout.h"

TFrmShowDigit::TFrmShowDigit(QWidget* owner, TDialogs& dialogs)
    : TFrmPreview(owner, dialogs,
                  {QStringLiteral("'S' to save the display as BMP file"), true, {575, 162}, {361, 81},
                   kalivo::kDigitPreviewColumns, kalivo::kDigitRows})
{
}

void TFrmShowDigit::ShowDigits(const kalivo::DigitPatterns& digits)
{
    LcdPreview.SetMatrix(kalivo::DigitPreview(digits));
    ShowPreview();
}
