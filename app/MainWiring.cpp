// Which handler each event of the main window runs.
#include "app/Main.h"
#include "editors/TPatternEditor.h"
#include "lcd/window/TPicture.h"
#include "watches/window/TWatchList.h"
#include "window/TPanel.h"
#include "wristapp/window/TWristappArea.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

void TFrmMain::WireHandlers()
{
    const auto onClick = [this](QAbstractButton* button, void (TFrmMain::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    wristapp_->Link({this, *dialogs_, AppDir, WristappPath, WristappFound, OpenDialog, *dowEditor_, *bigEditor_,
                     *letterFields_, [this] { return watchList_->CheckedWatches(); }, [this](const QString& text) { Log(text); }});
    onClick(BtQuit, &TFrmMain::BtQuitClick);

    for (TPanel* panel : PnDay)
        connect(panel, &QAbstractButton::clicked, this, [this, panel] { PnSelClick(panel); });
    connect(IMMainLcd, &TPicture::MouseDown, this, [this](Qt::MouseButton, QPoint at) { IMMainLcdMouseDown(at); });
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
    WireEditing(*dowEditor_, DowEditing, SBCopy, SBPaste, IMMainLcd, PageControl->widget(1));

    for (TPanel* panel : PnDigit)
        connect(panel, &QAbstractButton::clicked, this, [this, panel] { PnSelDigitClick(panel); });
    connect(ImMainLCDBig, &TPicture::MouseDown, this, [this](Qt::MouseButton, QPoint at) { ImMainLCDBigMouseDown(at); });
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
    WireEditing(*bigEditor_, BigEditing, SBCopyBig, SBPasteBig, ImMainLCDBig, PageControl->widget(2));
    onClick(BtDowLabels, &TFrmMain::BtDowLabelsClick);
    onClick(BtDowPicture, &TFrmMain::BtDowPictureClick);
    onClick(BtBigFromFont, &TFrmMain::BtBigFromFontClick);
    onClick(BtBigPicture, &TFrmMain::BtBigPictureClick);
    onClick(BtBigStyles, &TFrmMain::BtBigStylesClick);

    watchList_->Link({this, *dialogs_, *dowEditor_, *bigEditor_});
    WireWatchViews();
}
