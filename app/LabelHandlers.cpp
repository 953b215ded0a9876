// Day labels from texts and digits in a ready style: all patterns of an editor replaced as one step.
#include "app/Main.h"
#include "editors/TDayLabelDialog.h"
#include "editors/TDigitStyleDialog.h"
#include "editors/TPatternEditor.h"

void TFrmMain::BtDowLabelsClick()
{
    // Made once, so that it comes back with the labels and the font last chosen.
    if (!DayLabelDialog)
        DayLabelDialog = new TDayLabelDialog(this);
    if (dialogs_->ExecutePatternDialog(*DayLabelDialog))
        dowEditor_->ReplaceAll(DayLabelDialog->Patterns(), QStringLiteral("Day labels"));
}

void TFrmMain::BtBigStylesClick()
{
    if (!DigitStyleDialog)
        DigitStyleDialog = new TDigitStyleDialog(this);
    if (dialogs_->ExecutePatternDialog(*DigitStyleDialog))
        bigEditor_->ReplaceAll(DigitStyleDialog->Patterns(), QStringLiteral("Digit style"));
}
