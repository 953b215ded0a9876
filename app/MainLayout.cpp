// The three tabs of the main window: each area builds its controls in its turn.
#include "app/Main.h"
#include "editors/TPatternEditorArea.h"
#include "lcd/window/TLetterFields.h"
#include "lcd/window/TPicture.h"
#include "patterns/window/TPatternFiles.h"
#include "watches/window/TWatchList.h"
#include "window/ButtonIcons.h"
#include "window/Controls.h"
#include "window/ReadOnlyText.h"
#include "window/TGroupFrame.h"
#include "wristapp/window/TWristappArea.h"

#include <QPlainTextEdit>
#include <QPushButton>

void TFrmMain::BuildMainTab(QWidget* page)
{
    wristapp_ = std::make_unique<TWristappArea>(page);

    watchList_ = std::make_unique<TWatchList>(page);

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
}

void TFrmMain::BuildCommonTab(QWidget* page)
{
    auto* panel = LoweredPanel(page, {0, 6, 345, 347});
    dowArea_ = std::make_unique<TPatternEditorArea>(kalivo::TPictureKind::Days, panel);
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
    bigArea_ = std::make_unique<TPatternEditorArea>(kalivo::TPictureKind::Digits, panel);
    patternFiles_->AddDigitButtons(panel);
    QWidget::setTabOrder(patternFiles_->BtShowPattern(), bigArea_->EditPicture());
    bigArea_->AddTools(panel);
}
