#pragma once

#include "lcd/LcdMatrix.h"
#include "window/patterns/TFrmPreview.h"

// The ten big-time digits in a row, 0 first, one column apart.
class TFrmShowDigit : public TFrmPreview {
    Q_OBJECT
public:
    TFrmShowDigit(QWidget* owner, TDialogs& dialogs);
    void ShowDigits(const kalivo::DigitPatterns& digits);
};
