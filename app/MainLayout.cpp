// The three tabs of the main window: each area builds and wires its controls in its turn.
#include "app/Main.h"
#include "document/TPatternDocument.h"
#include "window/editors/TPatternEditorArea.h"
#include "render/LcdPainter.h"
#include "window/letters/TLetterFields.h"
#include "window/lcd/TPicture.h"
#include "window/patterns/TPatternFiles.h"
#include "window/watches/TPreviewClock.h"
#include "window/watches/TWatchList.h"
#include "render/WatchPreviews.h"
#include "render/ButtonIcons.h"
#include "window/Controls.h"
#include "window/ReadOnlyText.h"
#include "window/TGroupFrame.h"
#include "window/wristapp/TWristappArea.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

void TFrmMain::BuildMainTab(QWidget* page)
{
    wristapp_ = std::make_unique<TWristappArea>(
        page, TWristappLinks{this, *dialogs_, state_.AppDir, state_.WristappPath, state_.WristappFound, state_.OpenDialog,
                             *dowDocument_, *bigDocument_, *letterFields_,
                             [this] { return watchList_->CheckedWatches(); }, [this](const QString& text) { Log(text); }});

    watchList_ = std::make_unique<TWatchList>(page, TWatchListLinks{this, *dialogs_, *dowDocument_, *bigDocument_});
    // The digit on the watch shows the day the previews show, and the day's pattern.
    connect(dowDocument_.get(), &TPatternDocument::PatternsChanged, bigArea_.get(), &TPatternEditorArea::RedrawOnTheWatch);
    connect(watchList_->PreviewClock(), &TPreviewClock::MomentChanged, bigArea_.get(),
            &TPatternEditorArea::RedrawOnTheWatch);

    auto* messages = Group(page, QStringLiteral(" Messages "), {0, 272, 497, 201});
    debug_ = new QPlainTextEdit(messages);
    debug_->setReadOnly(true);
    KeepFromDraggingText(debug_);
    debug_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    debug_->setAccessibleName(QStringLiteral("Messages"));
    // Fills the group inside its frame, below the caption.
    debug_->setGeometry(QRect(QPoint(8, 16), messages->size() - QSize(16, 24)));

    wristapp_->AddWriteButton(page);
    btQuit_ = Button(page, QStringLiteral("Quit"), {270, 482, 79, 27});
    btQuit_->setIcon(kalivo::CrossIcon());
    ConnectGuarded(btQuit_, &QAbstractButton::clicked, this, {*dialogs_, this}, [this] { BtQuitClick(); });
}

void TFrmMain::BuildCommonTab(QWidget* page)
{
    auto* panel = LoweredPanel(page, {0, 6, 345, 347});
    // The day's pattern on the watch's day-and-date line.
    dowArea_ = std::make_unique<TPatternEditorArea>(
        *dowDocument_, panel, TPatternEditorLinks{this, *dialogs_, state_.PictureDialog, page, [this](int selected) {
                                                      const kalivo::TLcdMatrix& day = dowDocument_->Pattern(selected);
                                                      return ToQImage(kalivo::PaintDisplayDots(kalivo::DayAndDateDots(day)));
                                                  }});
    patternFiles_->AddDayButtons(panel);
    dowArea_->AddOnTheWatch(page);
    letterFields_ = std::make_unique<TLetterFields>(page, state_.LetterJD, state_.LetterWN);
    // The editing matrix comes after the panel's buttons, so that a tab switch still lands on them.
    QWidget::setTabOrder(patternFiles_->BtShowDOWPattern(), dowArea_->EditPicture());
    dowArea_->AddTools(page);
}

void TFrmMain::BuildBigTimeTab(QWidget* page)
{
    auto* panel = LoweredPanel(page, {0, 6, 497, 499});
    patternFiles_->AddFileLabel(panel);
    // The digit at every place a time can show it, with the day the previews show.
    bigArea_ = std::make_unique<TPatternEditorArea>(
        *bigDocument_, panel, TPatternEditorLinks{this, *dialogs_, state_.PictureDialog, page, [this](int selected) {
                                                      const int day = watchList_->PreviewClock()->Moment().Day;
                                                      return kalivo::WatchPreview(
                                                          kalivo::BigDigitsWatch(),
                                                          PatternsOf<kalivo::DayPatterns>(*dowDocument_),
                                                          PatternsOf<kalivo::DigitPatterns>(*bigDocument_),
                                                          kalivo::MomentShowingDigit(selected, day));
                                                  }});
    patternFiles_->AddDigitButtons(panel);
    QWidget::setTabOrder(patternFiles_->BtShowPattern(), bigArea_->EditPicture());
    bigArea_->AddTools(panel);
}
