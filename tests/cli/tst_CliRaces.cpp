// Two writers at once on the same files, hundreds of times, for every pair of the window's Write,
// the tool's write, its patch and a pattern save: each run ends as one of the two serial orders
// ends, byte for byte, with both exits 0, so that no writer's reported work is ever lost.
#include "CliFixture.h"
#include "MainWindowFixture.h"
#include "FolderSnapshot.h"
#include "window/patterns/TPatternFiles.h"
#include "window/watches/TWatchList.h"
#include "window/wristapp/TWristappArea.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include <optional>

namespace {

// What the window does in a run, beside the tool.
enum class TWindowAction { None, Write, SaveDays };

const QString kDaysName = QStringLiteral("days.gdw");

// Puts the folder back as the snapshot has it.
void Restore(const QString& folder, const TFolderSnapshot& snapshot)
{
    const TFolderSnapshot now = SnapshotOf(folder);
    for (auto entry = now.begin(); entry != now.end(); ++entry)
        if (!snapshot.contains(entry.key()))
            QFile::remove(folder + entry.key());
    for (auto entry = snapshot.begin(); entry != snapshot.end(); ++entry)
        if (!entry.value().isNull())
            WriteFileBytes(folder + entry.key(), entry.value());
}

// The tool, started in `folder` and not yet waited for.
[[nodiscard]] std::unique_ptr<QProcess> Start(const QStringList& arguments, const QString& folder)
{
    const QStringList command = CliCommand();
    auto process = std::make_unique<QProcess>();
    process->setProgram(command.first());
    process->setArguments(command.mid(1) + arguments);
    process->setWorkingDirectory(folder);
    process->start();
    return process;
}

// Its exit status once it is done, with what it said when that is not 0.
[[nodiscard]] QString Finish(QProcess& process)
{
    if (!process.waitForFinished(30000))
        qFatal("kalivo-cli did not finish");
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
               ? QString()
               : QStringLiteral("exit %1: %2").arg(process.exitCode()).arg(QString::fromUtf8(process.readAllStandardError()));
}

// An app folder with the sample set, one window started on it, three watches checked, so that its
// Write changes the pair.
struct TRaceApp {
    TMainWindowFixture App;

    TRaceApp()
    {
        kalivo::InstallSampleSet(PathOf(App.AppDir.path()));
        WriteFileBytes(App.File(kDaysName), Bytes(kalivo::FormatDowPatternFile(kalivo::BlankDays())));
        App.Start();
        QListWidget& list = *App.Window->WatchList().CLBWatchType();
        for (const int row : {0, 3, 8})
            list.item(row)->setCheckState(Qt::Checked);
    }

    void Act(TWindowAction action) const
    {
        switch (action) {
        case TWindowAction::None:
            break;
        case TWindowAction::Write:
            QTest::mouseClick(App.Window->Wristapp().BtWrite(), Qt::LeftButton);
            break;
        case TWindowAction::SaveDays:
            App.Dialogs->FileAnswers = {App.File(kDaysName)};
            QTest::mouseClick(App.Window->PatternFiles().BtSave(), Qt::LeftButton);
            break;
        }
    }

    // The folder after the window's action and the tool's command, one after the other.
    [[nodiscard]] TFolderSnapshot Serial(const TFolderSnapshot& base, TWindowAction action, const QStringList& first,
                                         const QStringList& second, bool windowFirst) const
    {
        const QString dir = App.AppDir.path();
        Restore(dir, base);
        if (windowFirst)
            Act(action);
        for (const QStringList& command : {first, second}) {
            if (command.isEmpty())
                continue;
            const auto process = Start(command, dir);
            if (const QString problem = Finish(*process); !problem.isEmpty())
                qFatal("a serial run failed: %s", qPrintable(problem));
        }
        if (!windowFirst)
            Act(action);
        return SnapshotOf(dir);
    }
};

} // namespace

class TestCliRaces : public QObject {
    Q_OBJECT
private slots:
    void everyOutcomeIsASerialOne_data();
    void everyOutcomeIsASerialOne();
};

void TestCliRaces::everyOutcomeIsASerialOne_data()
{
    QTest::addColumn<int>("action");         // TWindowAction
    QTest::addColumn<QStringList>("first");  // the tool's commands; the second is empty when the
    QTest::addColumn<QStringList>("second"); // window is the other writer
    QTest::addColumn<int>("runs");

    const QStringList write = {"write", "1", "3"};
    const QStringList otherWrite = {"write", "--wn", "Q", "2", "5", "7"};
    const QStringList patch = {"patch", kCodeName, "--jd", "Z", "--count", "4"};
    const QStringList otherPatch = {"patch", kCodeName, "--days", kDaysName};
    const QStringList save = {"make", "days", "--lang", "de", kDaysName};
    const int none = int(TWindowAction::None);
    QTest::newRow("write and write") << none << write << otherWrite << 200;
    QTest::newRow("write and patch") << none << write << patch << 200;
    QTest::newRow("patch and patch") << none << patch << otherPatch << 200;
    QTest::newRow("write and a pattern save") << none << otherWrite << save << 100;
    QTest::newRow("patch and a pattern save") << none << otherPatch << save << 200;
    QTest::newRow("the window's Write and write") << int(TWindowAction::Write) << otherWrite << QStringList() << 200;
    QTest::newRow("the window's Write and patch") << int(TWindowAction::Write) << patch << QStringList() << 200;
    QTest::newRow("the window's Write and a pattern save")
        << int(TWindowAction::Write) << save << QStringList() << 100;
    QTest::newRow("the window's pattern save and write") << int(TWindowAction::SaveDays) << write << QStringList() << 100;
    QTest::newRow("the window's pattern save and patch")
        << int(TWindowAction::SaveDays) << otherPatch << QStringList() << 200;
    QTest::newRow("the window's pattern save and the tool's") << int(TWindowAction::SaveDays) << save << QStringList()
                                                               << 200;
}

void TestCliRaces::everyOutcomeIsASerialOne()
{
    QFETCH(int, action);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(int, runs);
    const auto windowAction = TWindowAction(action);
    const TRaceApp race;
    const QString dir = race.App.AppDir.path();
    const TFolderSnapshot base = SnapshotOf(dir);
    // With the window, the tool's command runs before or after its action; else the two commands
    // in either order.
    const bool window = windowAction != TWindowAction::None;
    const TFolderSnapshot one = window ? race.Serial(base, windowAction, first, {}, true)
                                       : race.Serial(base, windowAction, first, second, true);
    const TFolderSnapshot other = window ? race.Serial(base, windowAction, first, {}, false)
                                         : race.Serial(base, windowAction, second, first, true);
    QVERIFY2(one != base && other != base, "each writer changes the folder");

    // Under wine every start costs a hundred times a Linux one, and on a loaded machine wine itself
    // now and then fails after the program ran: a tenth of the runs there still meets both orders.
    const int runsHere = ToolIsWindowsProgram() ? std::max(runs / 10, 1) : runs;
    int orders[2] = {0, 0};
    for (int run = 0; run < runsHere; ++run) {
        Restore(dir, base);
        const auto tool = Start(first, dir);
        const auto otherTool = window ? nullptr : Start(second, dir);
        race.Act(windowAction);
        const QString problem = Finish(*tool) + (otherTool ? Finish(*otherTool) : QString());
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("run %1: ").arg(run) + problem));
        QVERIFY2(race.App.Dialogs->Errors.isEmpty(), qPrintable(race.App.Dialogs->Errors.join(u'\n')));
        const TFolderSnapshot left = SnapshotOf(dir);
        QVERIFY2(left == one || left == other, qPrintable(QStringLiteral("run %1 ends in no serial order").arg(run)));
        ++orders[left == one ? 0 : 1];
    }
    qInfo("%d runs in the one order, %d in the other", orders[0], orders[1]);
}

QTEST_MAIN(TestCliRaces)
#include "tst_CliRaces.moc"
