// What the X window system gets from the program: window titles, the window class, the primary
// selection. Runs on a private X server; skipped where none can be started.
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "XServer.h"
#include "app/ApplicationIdentity.h"
#include "app/TQtDialogs.h"
#include "window/patterns/TPatternFiles.h"
#include "window/Texts.h"
#include "window/letters/TLetterFields.h"
#include "window/patterns/ShowDOW.h"
#include "window/patterns/ShowDigit.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Set once in main() before the tests run; init() reads it to decide whether they can run at all.
bool gOnX = false;

// One text property of a window as the X server holds it, read by another client.
QString Property(const QWidget* window, const char* name)
{
    // Requests may still be waiting in this program. They must reach the server before another
    // process asks for the property.
    QGuiApplication::sync();
    QProcess xprop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Fixes the encoding of the output, which is read as UTF-8 below whatever the user's locale
    // is.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(environment);
    // winId() creates the native window if there is none yet, so a form that has never been shown
    // can be asked too.
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()), QString::fromLatin1(name)});
    // The text returned here has no quotes round it, so it cannot equal an expected title and the
    // failure shows up in the comparison.
    if (!xprop.waitForFinished(5000))
        return QStringLiteral("(xprop failed)");
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    // From _NET_WM_NAME(UTF8_STRING) = "Confirm" this leaves "Confirm" with its quotes, as the
    // separator is three characters long. Only the first separator counts, so one inside a title
    // is kept. Without any, the whole line is returned and shows what xprop said.
    const qsizetype equals = line.indexOf(QStringLiteral(" = "));
    return equals < 0 ? line : line.mid(equals + 3);
}

// xprop prints text in double quotes, so the expected title gets them as well.
QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

} // namespace

class TestWindowSystem : public QObject {
    Q_OBJECT
private slots:
    void init();
    void titleBarsReadTheCaptions();
    void boxesAndDialogsReadTheirTitles_data();
    void boxesAndDialogsReadTheirTitles();
    void selectionPastePassesTheLetterFilter_data();
    void selectionPastePassesTheLetterFilter();
};

void TestWindowSystem::init()
{
    if (!gOnX)
        QSKIP("no X server could be started");
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("xprop is missing");
}

// Each title bar reads exactly its caption; the application's name groups the windows.
void TestWindowSystem::titleBarsReadTheCaptions()
{
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    QCOMPARE(Property(&window, "_NET_WM_NAME"), Quoted(QStringLiteral("Kalivo configurator")));
    QCOMPARE(Property(window.PatternFiles().FrmShowDOW(), "_NET_WM_NAME"),
             Quoted(QStringLiteral("'S' to save the display as a BMP file")));
    QCOMPARE(Property(window.PatternFiles().FrmShowDigit(), "_NET_WM_NAME"),
             Quoted(QStringLiteral("'S' to save the display as BMP file")));
    // WM_CLASS holds two strings, the instance name and then the class. Only the class is
    // compared, because the first may vary with how the program is started.
    QVERIFY2(Property(&window, "WM_CLASS").endsWith(QStringLiteral(", \"Kalivo Configurator\"")),
             qPrintable(Property(&window, "WM_CLASS")));
}

void TestWindowSystem::boxesAndDialogsReadTheirTitles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");

    // The kind selects the call in the test below, where any word it does not know falls through
    // to the open dialog.
    QTest::newRow("information") << "information" << "Information";
    QTest::newRow("confirmation") << "confirm" << "Confirm";
    QTest::newRow("save dialog") << "save" << "Save the current patterns";
    QTest::newRow("open dialog") << "open" << "Select 'kalivo_code_018.bin'";
}

void TestWindowSystem::boxesAndDialogsReadTheirTitles()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);

    QString shown;
    TModalDriver driver({[&](QWidget* modal) {
        // The title must be read while the window is still open, so this comes before the closing
        // is arranged.
        shown = Property(modal, "_NET_WM_NAME");
        TModalDriver::Later(modal, [modal] {
            // A message box is closed by its first button. Anything else is taken to be a QDialog
            // without a check, which holds for the file dialogs opened here.
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->buttons().first()->click();
            else
                static_cast<QDialog*>(modal)->reject();
        });
        return true;
    }});
    QTemporaryDir folder;
    TQtDialogs dialogs;
    TFileDialog dialog{title, folder.filePath(QStringLiteral("file")), QString(), QStringLiteral("any (*.*)|*.*"), true};
    if (kind == QStringLiteral("information"))
        dialogs.ShowInformation(nullptr, QStringLiteral("Unable to open \"x\""));
    else if (kind == QStringLiteral("confirm"))
        (void)dialogs.Confirm(nullptr, texts::kCloseQuestion);
    else if (kind == QStringLiteral("save"))
        (void)dialogs.ExecuteSave(nullptr, dialog);
    else
        (void)dialogs.ExecuteOpen(nullptr, dialog);
    QVERIFY(driver.Finished());
    QCOMPARE(shown, Quoted(title));
}

void TestWindowSystem::selectionPastePassesTheLetterFilter_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("text");

    QTest::newRow("refused letter") << "x" << "";
    QTest::newRow("letter of the table") << "E" << "E";
    // x and y are dropped and E still arrives, so a refused letter does not end the paste.
    QTest::newRow("the table's character after refused ones") << "xyE" << "E";
}

// The middle button pastes the primary selection into the field under the pointer.
void TestWindowSystem::selectionPastePassesTheLetterFilter()
{
    QFETCH(QString, selection);
    QFETCH(QString, text);

    TMainWindowFixture app;
    app.Start();
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
    QLineEdit* field = app.Window->LetterFields().EdLetterWN();
    // Emptied first, so that whatever the field holds afterwards came from the paste.
    field->clear();
    QTest::mouseClick(field, Qt::MiddleButton, {}, field->rect().center());
    QCOMPARE(field->text(), text);
}

// A main() of its own is needed because Qt picks its platform when the application object is
// built, and the display must be known by then.
int main(int argc, char* argv[])
{
    // Declared first and so destroyed last: the server outlives the application and its windows.
    const TXServer server;
    gOnX = !server.Display().empty();
    if (gOnX) {
        qputenv("DISPLAY", server.Display().c_str());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // Built even when no server was started, so that the tests can run as far as their skip and
    // report it.
    QApplication application(argc, argv);
    SetApplicationIdentity();
    TestWindowSystem test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WindowSystem.moc"
