#include "app/Main.h"

#include "app/TQtDialogs.h"
#include "editors/TPatternEditor.h"
#include "lcd/window/TLetterFields.h"
#include "lcd/window/TPicture.h"
#include "patterns/window/TPatternFiles.h"
#include "watches/window/TWatchList.h"
#include "window/PathText.h"
#include "window/TPanel.h"
#include "window/Texts.h"
#include "wristapp/Generation.h"
#include "wristapp/window/TWristappArea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace {

QString WithTrailingSeparator(const QString& folder)
{
    QString native = QDir::toNativeSeparators(folder);
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

template <std::size_t N> std::vector<TLcd*> Pointers(std::array<TLcd, N>& lcds)
{
    std::vector<TLcd*> pointers;
    for (TLcd& lcd : lcds)
        pointers.push_back(&lcd);
    return pointers;
}

} // namespace

TFrmMain::TFrmMain(const QString& appDir, std::unique_ptr<TDialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<TQtDialogs>())
{
    AppDir = WithTrailingSeparator(appDir);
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

    patternFiles_ = std::make_unique<TPatternFiles>();
    PageControl = new QTabWidget(this);
    PageControl->setGeometry(8, 0, 505, 537);
    auto* mainPage = new QWidget;
    auto* commonPage = new QWidget;
    auto* bigTimePage = new QWidget;
    PageControl->addTab(mainPage, QStringLiteral("Main Setting"));
    PageControl->addTab(commonPage, QStringLiteral("Common Setting"));
    PageControl->addTab(bigTimePage, QStringLiteral("BigTime Setting"));
    BuildMainTab(mainPage);
    BuildCommonTab(commonPage);
    BuildBigTimeTab(bigTimePage);

    FormCreate();
    WireHandlers();

    patternFiles_->Link({this, *dialogs_, DowPatternFile, BigPatternFile, OpenDialog, SaveDialog, *dowEditor_, *bigEditor_});
}

TFrmMain::~TFrmMain() = default;

void TFrmMain::FormCreate()
{
    WristappPath = AppDir + QString::fromLatin1(kalivo::kCodeFileName);
    OpenDialog = {texts::kCodeFileTitle, WristappPath, QStringLiteral("bin"), texts::kCodeFileFilter, false};
    SaveDialog = {texts::kPatternSaveTitle, QString(), QStringLiteral("GDW"),
                  QStringLiteral("Config file (*.gdw)|*.gdw"), true};
    PictureDialog = {texts::kPictureOpenTitle, QString(), QString(), texts::kPictureFilter, false};
    DowPatternFile.clear();
    BigPatternFile.clear();
    LetterJD = QStringLiteral("D");
    LetterWN = QStringLiteral("W");
    wristapp_->EdWristappLocation()->setText(WristappPath);
    Log(texts::kWelcome);
    Log(QString());

    LcdDowEdit.Setup(IMMainLcd, 8, 14, kalivo::kDayColumns, kalivo::kDayRows);
    for (int d = 0; d < kalivo::kDayCount; ++d)
        LcdDay[d].Setup(IMDay[d], 4, 7, kalivo::kDayColumns, kalivo::kDayRows);
    LcdBigEdit.Setup(ImMainLCDBig, 8, 14, kalivo::kDigitColumns, kalivo::kDigitRows);
    for (int k = 0; k < kalivo::kDigitCount; ++k)
        LcdDigit[k].Setup(ImDigit[k], 4, 7, kalivo::kDigitColumns, kalivo::kDigitRows);

    dowEditor_ = std::make_unique<TPatternEditor>(LcdDowEdit, Pointers(LcdDay),
                                                  std::vector<TPanel*>(PnDay.begin(), PnDay.end()), *LbPos);
    bigEditor_ = std::make_unique<TPatternEditor>(LcdBigEdit, Pointers(LcdDigit),
                                                  std::vector<TPanel*>(PnDigit.begin(), PnDigit.end()), *LbPosBig);
    PnSelClick(PnDay[0]);
    PnSelDigitClick(PnDigit[0]);

    WristappFound = false;
}

void TFrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // After the window is on screen, so that any box of the first reading has it behind.
    QTimer::singleShot(0, this, [this] { Guarded([this] { FormShow(); }); });
}

void TFrmMain::FormShow()
{
    // At start-up the candidate is WristappPath, whatever detection finds.
    wristapp_->ReadWristapp(wristapp_->WristappPresent());
    // What start-up read is where undo stops.
    dowEditor_->ForgetHistory();
    bigEditor_->ForgetHistory();
}

bool TFrmMain::PatternsDirty() const
{
    return dowEditor_->Dirty() || bigEditor_->Dirty();
}

bool TFrmMain::FormCloseQuery()
{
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
    close();
}

void TFrmMain::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The message list takes Enter itself, as a read-only memo does.
    if (enter && focusWidget() == Debug)
        return;
    auto* focusedButton = qobject_cast<QAbstractButton*>(focusWidget());
    if (enter && focusedButton && focusedButton != BtQuit) {
        focusedButton->click();
        return;
    }
    // Quit is the default and the cancel button, but only where it can be seen.
    if ((enter || event->key() == Qt::Key_Escape) && PageControl->currentIndex() == 0) {
        BtQuit->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmMain::Log(const QString& text)
{
    Debug->appendPlainText(text);
}
