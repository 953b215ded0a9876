// The editors' patterns as the watch shows them.
#include "app/Main.h"
#include "editors/TEditorWatchView.h"
#include "editors/TOnTheWatchWindow.h"
#include "editors/TPatternEditor.h"
#include "lcd/window/LcdPainter.h"
#include "lcd/window/TPicture.h"
#include "watches/window/TPreviewClock.h"
#include "watches/window/TWatchList.h"
#include "watches/window/WatchPreviews.h"

#include <QPushButton>
#include <QScreen>

void TFrmMain::WireWatchViews()
{
    new TEditorWatchView(*dowEditor_, *ImDowOnWatch, [this](int selected) {
        return ToQImage(kalivo::PaintDisplayDots(kalivo::DayAndDateDots(LcdDay[selected].Matrix())));
    });
    connect(BtBigOnWatch, &QAbstractButton::clicked, this, [this] { Guarded([this] { BtBigOnWatchClick(); }); });
}

void TFrmMain::BtBigOnWatchClick()
{
    if (!FrmBigOnWatch) {
        FrmBigOnWatch = new TOnTheWatchWindow(this, QStringLiteral("On the watch"));
        // The digit at every place a time can show it, with the day the previews show.
        auto* view = new TEditorWatchView(*bigEditor_, *FrmBigOnWatch->Picture, [this](int selected) {
            return kalivo::WatchPreview(kalivo::WatchNumber("Big time watch"), PatternsOf<kalivo::DayPatterns>(*dowEditor_),
                                        PatternsOf<kalivo::DigitPatterns>(*bigEditor_),
                                        kalivo::MomentShowingDigit(selected, watchList_->PreviewClock()->Moment().Day));
        });
        connect(dowEditor_.get(), &TPatternEditor::PatternsChanged, view, &TEditorWatchView::Redraw);
        connect(watchList_->PreviewClock(), &TPreviewClock::MomentChanged, view, &TEditorWatchView::Redraw);
        // Beside the main window where the screen has room for it, else where the system puts it.
        const QRect beside(frameGeometry().topRight() + QPoint(8, 0), FrmBigOnWatch->sizeHint());
        if (screen()->availableGeometry().contains(beside))
            FrmBigOnWatch->move(beside.topLeft());
    }
    FrmBigOnWatch->show();
    FrmBigOnWatch->raise();
}
