// The tool's write and the window's Write, on identical app folders, say and write the same; the
// tool's watch previews are the window's, pixel for pixel.
#include "CliFixture.h"
#include "MainWindowFixture.h"
#include "core/PatchInPlace.h"
#include "window/editors/TPatternEditorArea.h"
#include "window/lcd/TPicture.h"
#include "window/patterns/TPatternFiles.h"
#include "watches/WatchDisplay.h"
#include "window/watches/TPreviewClock.h"
#include "window/watches/TWatchList.h"
#include "window/TPanel.h"
#include "wristapp/FileIo.h"
#include "wristapp/WristappFile.h"
#include "window/wristapp/TWristappArea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QLineEdit>

namespace {

// Runs the command-line tool and the main window on the same input and requires the same result
// from both. The write test compares the printed lines and the two files each side leaves in its
// own app folder. The preview tests compare the PNG that the tool saves for a watch with the
// picture the window holds for it. Each test patches the code file before the window starts,
// because the window reads it at start-up. CopyFolder gives the tool a folder of its own, so
// neither side writes over the other's files.
void CopyFolder(const QString& from, const QString& to)
{
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir()) {
            // The subfolder has to exist before the recursive call, which only fills a target and
            // never creates it.
            QVERIFY(QDir(to).mkdir(entry.fileName()));
            CopyFolder(entry.filePath(), target);
        } else {
            QVERIFY(QFile::copy(entry.filePath(), target));
        }
    }
}

} // namespace

class TestCliMatchesWindow : public QObject {
    Q_OBJECT
private slots:
    void writeOfAllWatchesMatchesTheWindow();
    void watchPreviewsMatchTheWindow();
    void watchPreviewsAtAMomentMatchTheWindow_data();
    void watchPreviewsAtAMomentMatchTheWindow();
};

void TestCliMatchesWindow::writeOfAllWatchesMatchesTheWindow()
{
    // App folder and window belong to this one test, so what it writes or ticks cannot reach the
    // others.
    TMainWindowFixture app;
    kalivo::InstallSampleSet(PathOf(app.AppDir.path()));
    // Letters and patterns that differ from the templates', so that reading them matters.
    kalivo::TWristappPatch custom;
    custom.Days = MarkedDays();
    custom.Digits = MarkedDigits();
    custom.Letters = kalivo::LetterCodes{70, 72};
    PatchInPlace(PathOf(app.File(kCodeName)), custom, [](const std::string&) {});
    QTemporaryDir copy;
    // The copy is taken after the patch and before the window writes, so both sides start from the
    // same bytes.
    CopyFolder(app.AppDir.path(), copy.path());

    app.Start();
    TFrmMain& window = *app.Window;
    // Ticking every row corresponds to the numbers 1 to 10 given to the tool below.
    for (int row = 0; row < window.WatchList().CLBWatchType()->count(); ++row)
        window.WatchList().CLBWatchType()->item(row)->setCheckState(Qt::Checked);
    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    const QStringList messages = window.Debug()->toPlainText().split(u'\n');
    // The debug box may hold start-up messages as well; the comparison starts at the heading of
    // the write, which the tool prints too.
    const QStringList writeLines = messages.mid(messages.indexOf("-- Watch list --"));

    const TCliRun run = RunCli({"write", "--app-dir", copy.path(), "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));
    QCOMPARE(run.Out, writeLines);
    QCOMPARE(FileBytes(copy.filePath(kCodeName)), FileBytes(app.File(kCodeName)));
    QCOMPARE(FileBytes(copy.filePath(kParameterName)), FileBytes(app.File(kParameterName)));
    window.close();
}

void TestCliMatchesWindow::watchPreviewsMatchTheWindow()
{
    TMainWindowFixture app;
    kalivo::InstallSampleSet(PathOf(app.AppDir.path()));
    kalivo::TWristappPatch custom;
    custom.Days = MarkedDays();
    custom.Digits = MarkedDigits();
    PatchInPlace(PathOf(app.File(kCodeName)), custom, [](const std::string&) {});
    app.Start();
    TFrmMain& window = *app.Window;
    // Takes the tool's pattern sources, either a code file or the two pattern file options, and
    // puts them between the watch number and the output path. A second call reuses the names
    // watch1.png and so on.
    const auto verifySame = [&](const QStringList& sources) {
        for (int watch = 1; watch <= kalivo::kWatchCount; ++watch) {
            const QString out = app.File(QStringLiteral("watch%1.png").arg(watch));
            const TCliRun run = RunCli(QStringList{"preview", "watch", QString::number(watch)} + sources + QStringList{out});
            QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
            // QImage equality also compares the pixel format, and a loaded PNG may come in another
            // one. The tool counts watches from 1, the window's array from 0.
            QCOMPARE(QImage(out).convertToFormat(QImage::Format_RGB32),
                     window.WatchList().ImWatch()[watch - 1]->Image());
        }
    };
    // As start-up read them from the wristapp.
    verifySame({app.File(kCodeName)});

    // As drawn in the editors, then saved for the tool.
    window.DowArea().Labels()[kalivo::kPreviewDay]->click();
    // Dots are 8 pixels wide and 14 high here: x = 4 + 88 = 92 and y = 7 + 56 = 63 hit column 11,
    // row 4.
    QTest::mouseClick(window.DowArea().EditPicture(), Qt::LeftButton, {}, QPoint(4 + 8 * 11, 7 + 14 * 4));
    window.BigArea().Labels()[8]->click();
    QTest::mouseClick(window.BigArea().EditPicture(), Qt::LeftButton, {}, QPoint(4 + 8 * 7, 7));
    // Proves that the clicks set these dots; otherwise the previews could agree without showing
    // any drawing.
    QVERIFY(window.DowArea().Patterns()[kalivo::kPreviewDay].Matrix().GetDot(11, 4));
    QVERIFY(window.BigArea().Patterns()[8].Matrix().GetDot(7, 0));
    const QString days = app.File(QStringLiteral("drawn.gdw"));
    const QString digits = app.File(QStringLiteral("drawn.gbd"));
    // The answers are listed in the order of the two saves below, days first.
    app.Dialogs->FileAnswers = {days, digits};
    QTest::mouseClick(window.PatternFiles().BtSave(), Qt::LeftButton);
    QTest::mouseClick(window.PatternFiles().BtSaveBig(), Qt::LeftButton);
    // Write is not clicked, so the drawn dots reach the tool through the saved files alone.
    verifySame({"--days", days, "--digits", digits});
    window.close();
}

void TestCliMatchesWindow::watchPreviewsAtAMomentMatchTheWindow_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("now");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("Saturday by name, an hour below ten") << 6 << QTime(9, 5) << false
                                                          << QStringList{"--day", "Saturday", "--time", "09:05"};
    QTest::newRow("Sunday as 0, the last minute") << 0 << QTime(23, 59) << false
                                                  << QStringList{"--day=0", "--time=23:59"};
    // Without --day the tool must fall back to kPreviewDay.
    QTest::newRow("the time alone") << kalivo::kPreviewDay << QTime(0, 0) << false << QStringList{"--time", "00:00"};
    QTest::newRow("now, to the second") << 4 << QTime(14, 7, 33) << true
                                        << QStringList{"--day", "thursday", "--time", "14:07:33"};
}

void TestCliMatchesWindow::watchPreviewsAtAMomentMatchTheWindow()
{
    QFETCH(int, day);
    QFETCH(QTime, time);
    QFETCH(bool, now);
    QFETCH(QStringList, options);
    TMainWindowFixture app;
    kalivo::InstallSampleSet(PathOf(app.AppDir.path()));
    kalivo::TWristappPatch custom;
    custom.Days = MarkedDays();
    custom.Digits = MarkedDigits();
    PatchInPlace(PathOf(app.File(kCodeName)), custom, [](const std::string&) {});
    app.Start();
    TFrmMain& window = *app.Window;
    TPreviewClock& clock = *window.WatchList().PreviewClock();
    // The window takes its moment either from a clock fixed by the test, which carries seconds, or
    // from the day and time fields, which get hours and minutes only.
    if (now) {
        // 2026-12-24 is a Thursday.
        clock.SetClock([time] { return QDateTime(QDate(2026, 12, 24), time); });
        clock.CkNow->setChecked(true);
    } else {
        // The day number serves as the list index: 0 is Sunday, 6 is Saturday.
        clock.CbDay->setCurrentIndex(day);
        clock.EdTime->setText(time.toString(QStringLiteral("HH:mm")));
    }
    for (int watch = 1; watch <= kalivo::kWatchCount; ++watch) {
        const QString out = app.File(QStringLiteral("watch%1.png").arg(watch));
        const TCliRun run =
            RunCli(QStringList{"preview", "watch", QString::number(watch), app.File(kCodeName)} + options + QStringList{out});
        QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
        QCOMPARE(QImage(out).convertToFormat(QImage::Format_RGB32), window.WatchList().ImWatch()[watch - 1]->Image());
    }
    window.close();
}

// The window is made of widgets, so this test needs a full QApplication.
QTEST_MAIN(TestCliMatchesWindow)
#include "tst_CliMatchesWindow.moc"
