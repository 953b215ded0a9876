#pragma once

#include "lcd/LcdMatrix.h"
#include "window/patterns/TFrmPreview.h"

// The seven day-of-week labels in a row, Sunday first, three columns apart.
class TFrmShowDOW : public TFrmPreview {
    Q_OBJECT
public:
    TFrmShowDOW(QWidget* owner, TDialogs& dialogs);
    void ShowDays(const kalivo::DayPatterns& days);
};
