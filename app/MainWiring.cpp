// Which area each part of the main window belongs to, and what each area works with.
#include "app/Main.h"
#include "editors/TPatternEditor.h"
#include "editors/TPatternEditorArea.h"
#include "lcd/window/LcdPainter.h"
#include "lcd/window/TLetterFields.h"
#include "watches/window/TPreviewClock.h"
#include "watches/window/TWatchList.h"
#include "watches/window/WatchPreviews.h"
#include "wristapp/window/TWristappArea.h"

#include <QPushButton>
#include <QTabWidget>

void TFrmMain::WireHandlers()
{
    wristapp_->Link({this, *dialogs_, state_.AppDir, state_.WristappPath, state_.WristappFound, state_.OpenDialog,
                     DowEditor(), BigEditor(), *letterFields_, [this] { return watchList_->CheckedWatches(); },
                     [this](const QString& text) { Log(text); }});
    connect(btQuit_, &QAbstractButton::clicked, this, [this] { Guarded([this] { BtQuitClick(); }); });

    // The day's pattern on the watch's day-and-date line; the digit at every place a time can show
    // it, with the day the previews show.
    dowArea_->Link({this, *dialogs_, state_.PictureDialog, pageControl_, pageControl_->widget(1), [this](int selected) {
                        const kalivo::TLcdMatrix& day = dowArea_->Patterns()[selected].Matrix();
                        return ToQImage(kalivo::PaintDisplayDots(kalivo::DayAndDateDots(day)));
                    }});
    bigArea_->Link({this, *dialogs_, state_.PictureDialog, pageControl_, pageControl_->widget(2), [this](int selected) {
                        const int day = watchList_->PreviewClock()->Moment().Day;
                        return kalivo::WatchPreview(kalivo::WatchNumber("Big time watch"),
                                                    PatternsOf<kalivo::DayPatterns>(DowEditor()),
                                                    PatternsOf<kalivo::DigitPatterns>(BigEditor()),
                                                    kalivo::MomentShowingDigit(selected, day));
                    }});
    connect(&DowEditor(), &TPatternEditor::PatternsChanged, bigArea_.get(), &TPatternEditorArea::RedrawOnTheWatch);
    connect(watchList_->PreviewClock(), &TPreviewClock::MomentChanged, bigArea_.get(),
            &TPatternEditorArea::RedrawOnTheWatch);

    watchList_->Link({this, *dialogs_, DowEditor(), BigEditor()});
}
