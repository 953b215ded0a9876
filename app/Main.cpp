#include "app/Main.h"

#include "app/TQtDialogs.h"
#include "document/TPatternDocument.h"
#include "window/editors/TPatternEditorArea.h"
#include "window/letters/TLetterFields.h"
#include "window/patterns/TPatternFiles.h"
#include "window/watches/TWatchList.h"
#include "window/Texts.h"
#include "wristapp/Generation.h"
#include "window/wristapp/TWristappArea.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace {

// On Windows "C:/watch" becomes "C:\watch\", while "C:/" becomes "C:\" with no second separator.
QString WithTrailingSeparator(const QString& folder)
{
    QString native = QDir::toNativeSeparators(folder);
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

} // namespace

TFrmMain::TFrmMain(const QString& appDir, std::unique_ptr<TDialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<TQtDialogs>())
{
    state_.AppDir = WithTrailingSeparator(appDir);
    setWindowTitle(texts::kWindowCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    QFont font;
    // Where the classic font is missing, one of the same narrow proportions keeps captions inside their controls.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(10);
    setFont(font);
    // The client area that a 522 x 574 window with a classic frame leaves.
    setFixedSize(514, 547);

    dowDocument_ = std::make_unique<TPatternDocument>(DayKind());
    bigDocument_ = std::make_unique<TPatternDocument>(DigitKind());
    patternFiles_ = std::make_unique<TPatternFiles>(TPatternFileLinks{this, *dialogs_, state_.DowPatternFile,
                                                                      state_.BigPatternFile, state_.OpenDialog,
                                                                      state_.SaveDialog, *dowDocument_, *bigDocument_});
    pageControl_ = new QTabWidget(this);
    pageControl_->setGeometry(8, 0, 505, 537);
    auto* mainPage = new QWidget;
    auto* commonPage = new QWidget;
    auto* bigTimePage = new QWidget;
    pageControl_->addTab(mainPage, QStringLiteral("Main Setting"));
    pageControl_->addTab(commonPage, QStringLiteral("Common Setting"));
    pageControl_->addTab(bigTimePage, QStringLiteral("BigTime Setting"));
    // The main tab's areas read from the editors' tabs and the letter fields, so they come last;
    // each tab's controls keep their order, and with it their Tab order.
    BuildCommonTab(commonPage);
    BuildBigTimeTab(bigTimePage);
    BuildMainTab(mainPage);

    FormCreate();
}

// Defined here, where the areas' types are complete; the header only declares them, and unique_ptr
// cannot delete an incomplete type.
TFrmMain::~TFrmMain() = default;

void TFrmMain::FormCreate()
{
    state_.WristappPath = state_.AppDir + QString::fromLatin1(kalivo::kCodeFileName);
    state_.OpenDialog = {texts::kCodeFileTitle, state_.WristappPath, QStringLiteral("bin"), texts::kCodeFileFilter,
                         false};
    state_.SaveDialog = {texts::kPatternSaveTitle, QString(), QStringLiteral("GDW"),
                         QStringLiteral("Config file (*.gdw)|*.gdw"), true};
    state_.PictureDialog = {texts::kPictureOpenTitle, QString(), QString(), texts::kPictureFilter, false};
    state_.DowPatternFile.clear();
    state_.BigPatternFile.clear();
    state_.LetterJD = QStringLiteral("D");
    state_.LetterWN = QStringLiteral("W");
    wristapp_->EdWristappLocation()->setText(state_.WristappPath);
    Log(texts::kWelcome);
    Log(QString());

    state_.WristappFound = false;
}

// Qt sends this event again when the window is shown anew, so shown_ keeps the centring and the
// first reading to one time.
void TFrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // On a free area of 1920 x 1040 at the origin, the centre (959, 519) less the window's own
    // (256, 273) puts the corner at (703, 246).
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // After the window is on screen, so that any box of the first reading has it behind.
    QTimer::singleShot(0, this, [this] { Guarded([this] { FormShow(); }); });
}

void TFrmMain::FormShow()
{
    wristapp_->FinishCutWrite();
    // At start-up the candidate is WristappPath, whatever detection finds.
    wristapp_->ReadWristapp(wristapp_->WristappPresent());
    // What start-up read is where undo stops.
    dowDocument_->ForgetHistory();
    bigDocument_->ForgetHistory();
}

bool TFrmMain::PatternsDirty() const
{
    return dowDocument_->Dirty() || bigDocument_->Dirty();
}

bool TFrmMain::FormCloseQuery()
{
    // What a drag still held drew is a step like any other, and the question knows of it.
    dowArea_->FinishDrawing();
    bigArea_->FinishDrawing();
    return !PatternsDirty() || dialogs_->Confirm(this, texts::kCloseQuestion);
}

void TFrmMain::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TFrmMain::BtQuitClick()
{
    // Goes through closeEvent, so Quit asks the same question as the title bar's close button.
    close();
}

// Receives the keys that the focused control left unhandled. The order of the checks matters: the
// message list first, then a focused button, then Quit.
void TFrmMain::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The message list takes Enter itself, as a read-only memo does.
    if (enter && focusWidget() == debug_)
        return;
    auto* focusedButton = qobject_cast<QAbstractButton*>(focusWidget());
    // A focused Quit button is left to the branch below, which clicks it too.
    if (enter && focusedButton && focusedButton != btQuit_) {
        focusedButton->click();
        return;
    }
    // Quit is the default and the cancel button, but only where it can be seen.
    if ((enter || event->key() == Qt::Key_Escape) && pageControl_->currentIndex() == 0) {
        // Page 0 is the Main Setting tab, which holds the button.
        btQuit_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmMain::Log(const QString& text)
{
    debug_->appendPlainText(text);
}
