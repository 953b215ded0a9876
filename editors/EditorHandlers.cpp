// The day-of-week and big-digit editors' handlers; both editors work alike on their own LCDs.
#include "app/Main.h"
#include "editors/TPatternEditor.h"

// Passes the clicks and pointer moves of the two pattern editors on to dowEditor_ or bigEditor_,
// and keeps no state of its own. The two halves hold the same handlers in the same order, one half
// for each editor. Shifts and rotations share one call, which takes the TLcd method for the
// direction and a flag that tells the two apart.
void TFrmMain::PnSelClick(TPanel* sender) { dowEditor_->Select(dowEditor_->IndexOf(sender)); }
void TFrmMain::IMMainLcdMouseMove(QPoint position) { dowEditor_->Move(position); }
void TFrmMain::SBCopyClick() { dowEditor_->Copy(); }
void TFrmMain::SBPasteClick() { dowEditor_->Paste(); }
void TFrmMain::SBUShiftClick() { dowEditor_->Shift(&TLcd::ShiftUp, false); }
void TFrmMain::SBDShiftClick() { dowEditor_->Shift(&TLcd::ShiftDown, false); }
void TFrmMain::SBLShiftClick() { dowEditor_->Shift(&TLcd::ShiftLeft, false); }
void TFrmMain::SBRShiftClick() { dowEditor_->Shift(&TLcd::ShiftRight, false); }
// A rotation passes the same TLcd method as the shift in its direction; only the flag, now true,
// differs.
void TFrmMain::SBURotateClick() { dowEditor_->Shift(&TLcd::ShiftUp, true); }
void TFrmMain::SBDRotateClick() { dowEditor_->Shift(&TLcd::ShiftDown, true); }
void TFrmMain::SBLRotateClick() { dowEditor_->Shift(&TLcd::ShiftLeft, true); }
void TFrmMain::SBRRotateClick() { dowEditor_->Shift(&TLcd::ShiftRight, true); }

// The panel must be looked up in the editor that is then told to select, since the index counts
// that editor's own panels.
void TFrmMain::PnSelDigitClick(TPanel* sender) { bigEditor_->Select(bigEditor_->IndexOf(sender)); }
void TFrmMain::ImMainLCDBigMouseMove(QPoint position) { bigEditor_->Move(position); }
void TFrmMain::SBCopyBigClick() { bigEditor_->Copy(); }
void TFrmMain::SBPasteBigClick() { bigEditor_->Paste(); }
void TFrmMain::SBUShiftBigClick() { bigEditor_->Shift(&TLcd::ShiftUp, false); }
void TFrmMain::SBDShiftBigClick() { bigEditor_->Shift(&TLcd::ShiftDown, false); }
void TFrmMain::SBLShiftBigClick() { bigEditor_->Shift(&TLcd::ShiftLeft, false); }
void TFrmMain::SBRShiftBigClick() { bigEditor_->Shift(&TLcd::ShiftRight, false); }
// As above, true makes these rotations; the method pointers match those of the four big-digit
// shifts.
void TFrmMain::SBURotateBigClick() { bigEditor_->Shift(&TLcd::ShiftUp, true); }
void TFrmMain::SBDRotateBigClick() { bigEditor_->Shift(&TLcd::ShiftDown, true); }
void TFrmMain::SBLRotateBigClick() { bigEditor_->Shift(&TLcd::ShiftLeft, true); }
void TFrmMain::SBRRotateBigClick() { bigEditor_->Shift(&TLcd::ShiftRight, true); }
