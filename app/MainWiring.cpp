// Which handler each event of the main window runs.
#include "app/Main.h"
#include "app/TPanel.h"
#include "editors/TDrawingTools.h"
#include "editors/TPatternEditor.h"
#include "lcd/TPicture.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

void TFrmMain::WireHandlers()
{
    const auto onClick = [this](QAbstractButton* button, void (TFrmMain::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    onClick(SBSetWristappLoc, &TFrmMain::SBSetWristappLocClick);
    onClick(SBWristUp, &TFrmMain::SBWristUpClick);
    onClick(SBWristDown, &TFrmMain::SBWristDownClick);
    onClick(BtWrite, &TFrmMain::BtWriteClick);
    onClick(BtQuit, &TFrmMain::BtQuitClick);
    connect(CLBWatchType, &QListWidget::itemSelectionChanged, this, [this] { Guarded([this] { CLBWatchTypeClick(); }); });
    WireWatchMoves();

    for (TPanel* panel : PnDay)
        connect(panel, &QAbstractButton::clicked, this, [this, panel] { PnSelClick(panel); });
    connect(IMMainLcd, &TPicture::MouseMove, this, [this](QPoint at) { IMMainLcdMouseMove(at); });
    onClick(SBCopy, &TFrmMain::SBCopyClick);
    onClick(SBPaste, &TFrmMain::SBPasteClick);
    onClick(SBUShift, &TFrmMain::SBUShiftClick);
    onClick(SBDShift, &TFrmMain::SBDShiftClick);
    onClick(SBLShift, &TFrmMain::SBLShiftClick);
    onClick(SBRShift, &TFrmMain::SBRShiftClick);
    onClick(SBURotate, &TFrmMain::SBURotateClick);
    onClick(SBDRotate, &TFrmMain::SBDRotateClick);
    onClick(SBLRotate, &TFrmMain::SBLRotateClick);
    onClick(SBRRotate, &TFrmMain::SBRRotateClick);
    onClick(BtLoad, &TFrmMain::BtLoadPatternClick);
    onClick(BtSave, &TFrmMain::BtSaveClick);
    onClick(BtShowDOWPattern, &TFrmMain::BtShowDOWPatternClick);
    WireEditing(*dowEditor_, DowEditing, SBCopy, SBPaste, IMMainLcd, PageControl->widget(1));
    // Presses on the editing matrix draw with the chosen tool.
    new TDrawingTools(*dowEditor_, *IMMainLcd, *PageControl->widget(1),
                      {PageControl->widget(1), {351, 312, 145, 88}, 1, {351, 406, 145, 17}, {351, 425, 145, 22},
                       {351, 452, 145, 25}},
                      false);
    WireLetterFields();

    for (TPanel* panel : PnDigit)
        connect(panel, &QAbstractButton::clicked, this, [this, panel] { PnSelDigitClick(panel); });
    connect(ImMainLCDBig, &TPicture::MouseMove, this, [this](QPoint at) { ImMainLCDBigMouseMove(at); });
    onClick(SBCopyBig, &TFrmMain::SBCopyBigClick);
    onClick(SBPasteBig, &TFrmMain::SBPasteBigClick);
    onClick(SBUShiftBig, &TFrmMain::SBUShiftBigClick);
    onClick(SBDShiftBig, &TFrmMain::SBDShiftBigClick);
    onClick(SBLShiftBig, &TFrmMain::SBLShiftBigClick);
    onClick(SBRShiftBig, &TFrmMain::SBRShiftBigClick);
    onClick(SBURotateBig, &TFrmMain::SBURotateBigClick);
    onClick(SBDRotateBig, &TFrmMain::SBDRotateBigClick);
    onClick(SBLRotateBig, &TFrmMain::SBLRotateBigClick);
    onClick(SBRRotateBig, &TFrmMain::SBRRotateBigClick);
    onClick(BtLoadBig, &TFrmMain::BtLoadBigClick);
    onClick(BtSaveBig, &TFrmMain::BtSaveBigClick);
    onClick(BtShowPattern, &TFrmMain::BtShowPatternClick);
    WireEditing(*bigEditor_, BigEditing, SBCopyBig, SBPasteBig, ImMainLCDBig, PageControl->widget(2));
    new TDrawingTools(*bigEditor_, *ImMainLCDBig, *PageControl->widget(2),
                      {ImMainLCDBig->parentWidget(), {330, 372, 160, 58}, 2, {380, 126, 110, 17}, {380, 145, 110, 20},
                       {380, 167, 110, 20}},
                      true);
    onClick(BtDowLabels, &TFrmMain::BtDowLabelsClick);
    onClick(BtDowPicture, &TFrmMain::BtDowPictureClick);
    onClick(BtBigFromFont, &TFrmMain::BtBigFromFontClick);
    onClick(BtBigPicture, &TFrmMain::BtBigPictureClick);
    onClick(BtBigStyles, &TFrmMain::BtBigStylesClick);

    // The previews show the patterns as they are drawn, loaded or read, without a step of their own.
    for (TPatternEditor* editor : {dowEditor_.get(), bigEditor_.get()})
        connect(editor, &TPatternEditor::PatternsChanged, this, [this] { Guarded([this] { DrawWatchPreviews(); }); });
    WireWatchViews();
    DrawWatchPreviews();
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EdLetterJD || watched == EdLetterWN)
        return LetterFieldEvent(static_cast<QLineEdit*>(watched), event);
    return QWidget::eventFilter(watched, event);
}
