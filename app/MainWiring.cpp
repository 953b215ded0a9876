// Which handler each event of the main window runs.
#include "app/Main.h"
#include "app/TPanel.h"
#include "editors/TPatternEditor.h"
#include "lcd/TPicture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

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
    connect(CLBWatchType, &QListWidget::currentRowChanged, this, [this] { Guarded([this] { CLBWatchTypeClick(); }); });
    WireWatchMoves();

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
    onClick(BtLoad, &TFrmMain::BtLoadPatternClick);
    onClick(BtSave, &TFrmMain::BtSaveClick);
    onClick(BtShowDOWPattern, &TFrmMain::BtShowDOWPatternClick);
    WireEditing(*dowEditor_, DowEditing, IMMainLcd, PageControl->widget(1));
    EdLetterJD->installEventFilter(this);
    EdLetterWN->installEventFilter(this);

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
    onClick(BtLoadBig, &TFrmMain::BtLoadBigClick);
    onClick(BtSaveBig, &TFrmMain::BtSaveBigClick);
    onClick(BtShowPattern, &TFrmMain::BtShowPatternClick);
    WireEditing(*bigEditor_, BigEditing, ImMainLCDBig, PageControl->widget(2));

    // The previews show the patterns as they are drawn, loaded or read, without a step of their own.
    for (TPatternEditor* editor : {dowEditor_.get(), bigEditor_.get()})
        connect(editor, &TPatternEditor::PatternsChanged, this, [this] { Guarded([this] { DrawWatchPreviews(); }); });
    DrawWatchPreviews();
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event)
{
    const bool jd = watched == EdLetterJD;
    if (!jd && watched != EdLetterWN)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Tab moves the focus before any character reaches a field; Delete is an editing key, even
        // where the platform gives it the character 0x7F.
        const bool noCharacter = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete;
        // A paste shortcut that sends no character would pass round the filter.
        if (key->matches(QKeySequence::Paste))
            return true;
        if (text.size() == 1 && !noCharacter)
            return jd ? EdLetterJDKeyPress(text[0]) : EdLetterWNKeyPress(text[0]);
    } else if (event->type() == QEvent::InputMethod) {
        // Text composed by an input method arrives without a key press; it passes the same filter.
        auto* compose = static_cast<QInputMethodEvent*>(event);
        const QString text = compose->commitString();
        const bool refused = std::any_of(text.begin(), text.end(), [this, jd](QChar ch) {
            return jd ? EdLetterJDKeyPress(ch) : EdLetterWNKeyPress(ch);
        });
        if (refused) {
            // Keep the composition's own updates, without the refused text.
            QInputMethodEvent withoutText(compose->preeditString(), compose->attributes());
            QCoreApplication::sendEvent(watched, &withoutText);
            return true;
        }
    } else if (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop) {
        // Dropped text would pass round the filter; the fields take typed characters only.
        event->ignore();
        return true;
    } else if (event->type() == QEvent::FocusOut) {
        jd ? EdLetterJDExit() : EdLetterWNExit();
    }
    return QWidget::eventFilter(watched, event);
}
