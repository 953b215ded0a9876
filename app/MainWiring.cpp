// Which area each part of the main window belongs to, and what each area works with.
#include "app/Main.h"
#include "editors/TPatternEditor.h"
#include "editors/TPatternEditorArea.h"
#include "lcd/window/LcdPainter.h"
#include "lcd/window/TLetterFields.h"
#include "lcd/window/TPicture.h"
#include "watches/window/TPreviewClock.h"
#include "watches/window/TWatchList.h"
#include "watches/window/WatchPreviews.h"
#include "window/TPanel.h"
#include "wristapp/window/TWristappArea.h"

#include <QPushButton>
#include <QToolButton>
#include <QTabWidget>

// Runs after the three tabs are built, since it dereferences areas from each of them.
void TFrmMain::WireHandlers()
{
    // The watches are asked for through a callback, so the area gets those checked at the moment
    // of the call, not those checked at start-up.
    wristapp_->Link({this, *dialogs_, state_.AppDir, state_.WristappPath, state_.WristappFound, state_.OpenDialog,
                     DowEditor(), BigEditor(), *letterFields_, [this] { return watchList_->CheckedWatches(); },
                     [this](const QString& text) { Log(text); }});
    const auto onClick = [this](QAbstractButton* button, void (TFrmMain::*handler)()) {
        // Exceptions must not escape into Qt's event loop, so the handler runs inside Guarded. The
        // button's checked flag is dropped, as the handlers take no argument.
        connect(button, &QAbstractButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    onClick(btQuit_, &TFrmMain::BtQuitClick);

    for (TPanel* panel : dowArea_->Labels())
        connect(panel, &QAbstractButton::clicked, this, [this, panel] { PnSelClick(panel); });
    connect(dowArea_->EditPicture(), &TPicture::MouseMove, this, [this](QPoint at) { IMMainLcdMouseMove(at); });
    onClick(dowArea_->Copy(), &TFrmMain::SBCopyClick);
    onClick(dowArea_->Paste(), &TFrmMain::SBPasteClick);
    // The order is up, down, left, right as shifts, then the same four as rotations. It has to
    // match the order of Moves(), because the loop below pairs them by index.
    const std::array<void (TFrmMain::*)(), 8> dowMoves{
        &TFrmMain::SBUShiftClick,  &TFrmMain::SBDShiftClick,  &TFrmMain::SBLShiftClick,  &TFrmMain::SBRShiftClick,
        &TFrmMain::SBURotateClick, &TFrmMain::SBDRotateClick, &TFrmMain::SBLRotateClick, &TFrmMain::SBRRotateClick};
    for (std::size_t m = 0; m < dowMoves.size(); ++m)
        onClick(dowArea_->Moves()[m], dowMoves[m]);

    for (TPanel* panel : bigArea_->Labels())
        connect(panel, &QAbstractButton::clicked, this, [this, panel] { PnSelDigitClick(panel); });
    connect(bigArea_->EditPicture(), &TPicture::MouseMove, this, [this](QPoint at) { ImMainLCDBigMouseMove(at); });
    onClick(bigArea_->Copy(), &TFrmMain::SBCopyBigClick);
    onClick(bigArea_->Paste(), &TFrmMain::SBPasteBigClick);
    // Same order as dowMoves, for the digit editor's own buttons.
    const std::array<void (TFrmMain::*)(), 8> bigMoves{
        &TFrmMain::SBUShiftBigClick,  &TFrmMain::SBDShiftBigClick,  &TFrmMain::SBLShiftBigClick,
        &TFrmMain::SBRShiftBigClick,  &TFrmMain::SBURotateBigClick, &TFrmMain::SBDRotateBigClick,
        &TFrmMain::SBLRotateBigClick, &TFrmMain::SBRRotateBigClick};
    for (std::size_t m = 0; m < bigMoves.size(); ++m)
        onClick(bigArea_->Moves()[m], bigMoves[m]);

    // The day's pattern on the watch's day-and-date line; the digit at every place a time can show
    // it, with the day the previews show.
    dowArea_->Link({this, *dialogs_, state_.PictureDialog, pageControl_, pageControl_->widget(1), [this](int selected) {
                        // Reads the pattern when the preview is drawn, so edits made since linking
                        // are included.
                        const kalivo::TLcdMatrix& day = dowArea_->Patterns()[selected].Matrix();
                        return ToQImage(kalivo::PaintDisplayDots(kalivo::DayAndDateDots(day)));
                    }});
    // Page 2 is the BigTime tab and page 1 above the Common tab, by the order in which the
    // constructor adds them; reordering the tabs means changing these numbers.
    bigArea_->Link({this, *dialogs_, state_.PictureDialog, pageControl_, pageControl_->widget(2), [this](int selected) {
                        // The day comes from the preview clock, but the time does not:
                        // MomentShowingDigit picks it from the selected digit.
                        const int day = watchList_->PreviewClock()->Moment().Day;
                        return kalivo::WatchPreview(kalivo::WatchNumber("Big time watch"),
                                                    PatternsOf<kalivo::DayPatterns>(DowEditor()),
                                                    PatternsOf<kalivo::DigitPatterns>(BigEditor()),
                                                    kalivo::MomentShowingDigit(selected, day));
                    }});
    // The digit preview also contains a day label, so a changed day pattern has to redraw it.
    connect(&DowEditor(), &TPatternEditor::PatternsChanged, bigArea_.get(), &TPatternEditorArea::RedrawOnTheWatch);
    // SecondsChanged is left unconnected here, because the preview takes nothing but the day from
    // the clock.
    connect(watchList_->PreviewClock(), &TPreviewClock::MomentChanged, bigArea_.get(),
            &TPatternEditorArea::RedrawOnTheWatch);

    watchList_->Link({this, *dialogs_, DowEditor(), BigEditor()});
}
