// The day-of-week and big-digit editors' handlers; both editors work alike, each in its own area.
#include "app/Main.h"
#include "editors/TPatternEditorArea.h"
#include "lcd/window/TLcd.h"

// Also called directly by FormCreate to select the first label. From the label's click it runs
// outside Guarded, as the mouse move does, while the button handlers below run inside it.
void TFrmMain::PnSelClick(TPanel* sender) { dowArea_->LabelClick(sender); }
void TFrmMain::IMMainLcdMouseMove(QPoint position) { dowArea_->MouseMove(position); }
void TFrmMain::SBCopyClick() { dowArea_->CopyClick(); }
void TFrmMain::SBPasteClick() { dowArea_->PasteClick(); }
// The direction travels as a pointer to a TLcd method and the flag tells a shift from a rotation:
// SBUShiftClick and SBURotateClick both pass ShiftUp, the first with false, the second with true.
void TFrmMain::SBUShiftClick() { dowArea_->ShiftClick(&TLcd::ShiftUp, false); }
void TFrmMain::SBDShiftClick() { dowArea_->ShiftClick(&TLcd::ShiftDown, false); }
void TFrmMain::SBLShiftClick() { dowArea_->ShiftClick(&TLcd::ShiftLeft, false); }
void TFrmMain::SBRShiftClick() { dowArea_->ShiftClick(&TLcd::ShiftRight, false); }
void TFrmMain::SBURotateClick() { dowArea_->ShiftClick(&TLcd::ShiftUp, true); }
void TFrmMain::SBDRotateClick() { dowArea_->ShiftClick(&TLcd::ShiftDown, true); }
void TFrmMain::SBLRotateClick() { dowArea_->ShiftClick(&TLcd::ShiftLeft, true); }
void TFrmMain::SBRRotateClick() { dowArea_->ShiftClick(&TLcd::ShiftRight, true); }

// From here on the same calls go to bigArea_. A handler that named dowArea_ by mistake would still
// compile, and would change the day patterns from the digit tab.
void TFrmMain::PnSelDigitClick(TPanel* sender) { bigArea_->LabelClick(sender); }
void TFrmMain::ImMainLCDBigMouseMove(QPoint position) { bigArea_->MouseMove(position); }
void TFrmMain::SBCopyBigClick() { bigArea_->CopyClick(); }
void TFrmMain::SBPasteBigClick() { bigArea_->PasteClick(); }
void TFrmMain::SBUShiftBigClick() { bigArea_->ShiftClick(&TLcd::ShiftUp, false); }
void TFrmMain::SBDShiftBigClick() { bigArea_->ShiftClick(&TLcd::ShiftDown, false); }
void TFrmMain::SBLShiftBigClick() { bigArea_->ShiftClick(&TLcd::ShiftLeft, false); }
void TFrmMain::SBRShiftBigClick() { bigArea_->ShiftClick(&TLcd::ShiftRight, false); }
void TFrmMain::SBURotateBigClick() { bigArea_->ShiftClick(&TLcd::ShiftUp, true); }
void TFrmMain::SBDRotateBigClick() { bigArea_->ShiftClick(&TLcd::ShiftDown, true); }
void TFrmMain::SBLRotateBigClick() { bigArea_->ShiftClick(&TLcd::ShiftLeft, true); }
void TFrmMain::SBRRotateBigClick() { bigArea_->ShiftClick(&TLcd::ShiftRight, true); }
