// write and patch killed at every file call they make, one run for each, and failed at each with
// an error of the system: every file is then whole, its old or its new bytes, and the regenerated
// pair is never new code with old parameters. A killed run leaves nothing else but temporaries
// named after their target, and the next run that goes through leaves exactly what an undisturbed
// run leaves; a failed run leaves nothing else at all, and says which file and why.
#include "CliFixture.h"
#include "FolderSnapshot.h"
#include "core/PatchInPlace.h"
#include "wristapp/FileIo.h"
#include "wristapp/WriteJournal.h"
#include "wristapp/WriteLock.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const QString kElsewhere = QStringLiteral("watch/") + kCodeName;

// The crash tests' build of the tool, or the command line KALIVO_CLI_CRASH_COMMAND gives.
[[nodiscard]] QStringList CrashCommand()
{
    const QString command = qEnvironmentVariable("KALIVO_CLI_CRASH_COMMAND");
    return command.isEmpty() ? QStringList{QStringLiteral(KALIVO_CLI_CRASH)} : QProcess::splitCommand(command);
}

enum class TEnd { Killed, Finished };

struct TFaultyRun {
    TEnd End = TEnd::Finished;
    int ExitCode = 0;
    QString Err;
};

// Runs the tool in `folder` with these settings of the fault build.
[[nodiscard]] TFaultyRun RunWith(const QStringList& arguments, const QString& folder,
                                 const QMap<QString, int>& settings)
{
    const QStringList command = CrashCommand();
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1) + arguments);
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto setting = settings.begin(); setting != settings.end(); ++setting)
        environment.insert(setting.key(), QString::number(setting.value()));
    process.setProcessEnvironment(environment);
    process.start();
    if (!process.waitForFinished(30000))
        qFatal("the crash build of kalivo-cli did not finish: %s", qPrintable(arguments.join(u' ')));
    // Killed by its signal, or on Windows by its own hand with the status it gives then.
    TFaultyRun run;
    run.End = process.exitStatus() == QProcess::CrashExit || process.exitCode() == 137 ? TEnd::Killed : TEnd::Finished;
    run.ExitCode = process.exitCode();
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Runs the tool in `folder`, killed at its `killAt`-th file call (0: never); a run that goes
// through must succeed.
[[nodiscard]] TEnd RunKilledAt(const QStringList& arguments, const QString& folder, int killAt)
{
    const TFaultyRun run = RunWith(arguments, folder,
                                   killAt > 0 ? QMap<QString, int>{{QStringLiteral("KALIVO_KILL_AT_CALL"), killAt}}
                                              : QMap<QString, int>{});
    if (run.End == TEnd::Finished && run.ExitCode != 0)
        qFatal("kalivo-cli failed: %s", qPrintable(run.Err));
    return run.End;
}

// An app folder whose wristapp holds patterns unlike the templates', so that every replaced file
// differs from what it replaces, with a copy of that wristapp in a folder of its own.
struct TCrashFolder {
    TSampleApp App;

    TCrashFolder()
    {
        kalivo::TWristappPatch marked;
        marked.Days = MarkedDays();
        marked.Digits = MarkedDigits();
        PatchInPlace(PathOf(App.Code()), marked, [](const std::string&) {});
        QDir(App.Dir.path()).mkdir(QStringLiteral("watch"));
        QFile::copy(App.Code(), App.File(kElsewhere));
    }
};

// A temporary a killed replacement of one of these files may leave, or a lock file or journal.
[[nodiscard]] bool IsTemporaryOf(const QString& entry, const QStringList& files)
{
    if (entry.endsWith(u'/' + QString::fromLatin1(kalivo::kLockFileName)) ||
        entry == u'/' + QString::fromLatin1(kalivo::kJournalFileName))
        return true;
    for (const QString& file : files)
        if (QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(u'/' + file) +
                                                                    QStringLiteral("\\.kalivo-[A-Za-z0-9]{6}\\.tmp")))
                .match(entry)
                .hasMatch())
            return true;
    return false;
}

} // namespace

class TestCliCrashes : public QObject {
    Q_OBJECT
private slots:
    void everyFileStaysWhole_data();
    void everyFileStaysWhole();
    void aPatternFileThatCannotBeReadSaysWhy_data();
    void aPatternFileThatCannotBeReadSaysWhy();
    void aSecondWriterWaitsThenRefuses_data();
    void aSecondWriterWaitsThenRefuses();
    void aFailedPutBackSaysWhatEachFileHolds_data();
    void aFailedPutBackSaysWhatEachFileHolds();

private:
    // Each file of `left` is its bytes of `before` or of `after`, and the parameter file is never
    // older than the code file.
    static void CheckWhole(const TFolderSnapshot& left, const TFolderSnapshot& before, const TFolderSnapshot& after,
                           const QStringList& replaced, const QString& at);
};

void TestCliCrashes::CheckWhole(const TFolderSnapshot& left, const TFolderSnapshot& before,
                                const TFolderSnapshot& after, const QStringList& replaced, const QString& at)
{
    for (auto entry = left.begin(); entry != left.end(); ++entry) {
        QVERIFY2(before.contains(entry.key()), qPrintable(at + QStringLiteral(": ") + entry.key() + " appeared"));
        QVERIFY2(entry.value() == before.value(entry.key()) || entry.value() == after.value(entry.key()),
                 qPrintable(at + QStringLiteral(": ") + entry.key() + " is torn"));
    }
    for (auto entry = before.begin(); entry != before.end(); ++entry)
        QVERIFY2(left.contains(entry.key()), qPrintable(at + QStringLiteral(": ") + entry.key() + " is gone"));
    // The parameter file is renamed into place first.
    const QString parameters = u'/' + kParameterName;
    const QString code = u'/' + kCodeName;
    if (replaced.contains(kParameterName) && left.value(code) == after.value(code))
        QVERIFY2(left.value(parameters) == after.value(parameters), qPrintable(at));
}

void TestCliCrashes::everyFileStaysWhole_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("replaced"); // the files the run replaces, in the app folder

    QTest::newRow("write, the wristapp in the app folder")
        << QStringList{"write", "1", "3"} << QStringList{kParameterName, kCodeName};
    QTest::newRow("write, the wristapp elsewhere")
        << QStringList{"write", "--wristapp", kElsewhere, "2", "5", "7"}
        << QStringList{kParameterName, kCodeName, kElsewhere};
    QTest::newRow("patch") << QStringList{"patch", kElsewhere, "--count", "3", "--jd", "X"} << QStringList{kElsewhere};
}

void TestCliCrashes::everyFileStaysWhole()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, replaced);
    TFolderSnapshot after;
    TFolderSnapshot before;
    {
        const TCrashFolder undisturbed;
        before = SnapshotOf(undisturbed.App.Dir.path());
        QCOMPARE(RunKilledAt(arguments, undisturbed.App.Dir.path(), 0), TEnd::Finished);
        after = SnapshotOf(undisturbed.App.Dir.path());
    }
    for (const QString& file : replaced)
        QVERIFY2(before.value(u'/' + file) != after.value(u'/' + file), qPrintable(file));

    int killed = 0;
    for (int killAt = 1;; ++killAt) {
        const TCrashFolder folder;
        const QString dir = folder.App.Dir.path();
        if (RunKilledAt(arguments, dir, killAt) == TEnd::Finished)
            break;
        ++killed;
        const QString at = QStringLiteral("killed at call %1").arg(killAt);
        TFolderSnapshot left = SnapshotOf(dir);
        left.removeIf([&](const auto& entry) { return IsTemporaryOf(entry.key(), replaced); });
        CheckWhole(left, before, after, replaced, at);
        if (QTest::currentTestFailed())
            return;
        // A start that takes the lock finishes the Write the kill cut short: all its files old or
        // all new. (A journal of the Windows build names Windows paths, so there the next run does.)
        if (qEnvironmentVariableIsEmpty("KALIVO_CLI_CRASH_COMMAND")) {
            { const kalivo::TWriteLock lock({PathOf(folder.App.File(kCodeName))}, [](const std::string&) {}); }
            QVERIFY2(!QFile::exists(folder.App.File(QString::fromLatin1(kalivo::kJournalFileName))), qPrintable(at));
            TFolderSnapshot started = SnapshotOf(dir);
            started.removeIf([&](const auto& entry) { return IsTemporaryOf(entry.key(), replaced); });
            const auto all = [&](const TFolderSnapshot& model) {
                return std::all_of(replaced.begin(), replaced.end(), [&](const QString& file) {
                    return started.value(u'/' + file) == model.value(u'/' + file);
                });
            };
            QVERIFY2(all(before) || all(after),
                     qPrintable(at + QStringLiteral(", then started: neither all old nor all new")));
        }
        // The next run goes through as if nothing had happened, and takes the temporaries away.
        QCOMPARE(RunKilledAt(arguments, dir, 0), TEnd::Finished);
        QVERIFY2(SnapshotOf(dir) == after, qPrintable(at + QStringLiteral(", then run again")));

        // The same call failing instead: a full disk or a failing one, by turns.
        const TCrashFolder failing;
        const int error = killAt % 2 == 0 ? ENOSPC : EIO;
        const QString failedAt = QStringLiteral("call %1 failed with %2").arg(killAt).arg(error);
        const TFaultyRun run = RunWith(arguments, failing.App.Dir.path(),
                                       {{QStringLiteral("KALIVO_FAIL_AT_CALL"), killAt},
                                        {QStringLiteral("KALIVO_FAIL_ERROR"), error}});
        TFolderSnapshot failed = SnapshotOf(failing.App.Dir.path());
        // A lock file whose lock or removal failed holds nothing; the next writer takes it away.
        failed.removeIf([](const auto& entry) { return entry.key().endsWith(QString::fromLatin1(kalivo::kLockFileName)); });
        CheckWhole(failed, before, after, replaced, failedAt);
        // Only a failure in what a replacement does after it is complete may pass unsaid.
        QVERIFY2(run.End == TEnd::Finished && (run.ExitCode == 0 || run.ExitCode == 2), qPrintable(failedAt));
        if (run.ExitCode == 0) {
            QVERIFY2(failed == after, qPrintable(failedAt + QStringLiteral(" passed unsaid")));
            continue;
        }
        QVERIFY2(run.Err.count(u'\n') == 1 && run.Err.contains(QString::fromLocal8Bit(std::strerror(error))) &&
                     std::any_of(replaced.begin(), replaced.end(),
                                 [&](const QString& file) {
                                     // As given, or as the tool composes it.
                                     return run.Err.contains(file) || run.Err.contains(ToolPath(file));
                                 }),
                 qPrintable(failedAt + QStringLiteral(": ") + run.Err));
    }
    QVERIFY(killed > 0);
}

// A pattern file is the only file preview watch reads here: its look (call 1), its opening (2),
// the look at what was opened (3) and its first read (4).
void TestCliCrashes::aPatternFileThatCannotBeReadSaysWhy_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    const auto reason = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    QTest::newRow("days not to be looked at") << "--days" << "days.GDW" << 1 << EACCES
                                              << "Unable to open \"days.GDW\": " + reason(EACCES);
    QTest::newRow("days refused") << "--days" << "days.GDW" << 2 << EACCES
                                  << "Unable to open \"days.GDW\": " + reason(EACCES);
    QTest::newRow("days on a failing disk") << "--days" << "days.GDW" << 2 << EIO
                                            << "Unable to open \"days.GDW\": " + reason(EIO);
    QTest::newRow("days that cannot be looked at once open") << "--days" << "days.GDW" << 3 << EIO
                                                             << "Unable to open \"days.GDW\": " + reason(EIO);
    QTest::newRow("days failing as read") << "--days" << "days.GDW" << 4 << EIO
                                          << "Unable to read \"days.GDW\": " + reason(EIO);
    QTest::newRow("digits refused") << "--digits" << "digits.gbd" << 2 << EPERM
                                    << "Unable to open \"digits.gbd\": " + reason(EPERM);
}

void TestCliCrashes::aPatternFileThatCannotBeReadSaysWhy()
{
    QFETCH(QString, option);
    QFETCH(QString, file);
    QFETCH(int, call);
    QFETCH(int, error);
    QFETCH(QString, message);
    const TSources sources;
    const TFaultyRun run = RunWith({"preview", "watch", "3", option, file, "--format", "bmp", "-"}, sources.Dir.path(),
                                   {{QStringLiteral("KALIVO_FAIL_AT_CALL"), call}, {QStringLiteral("KALIVO_FAIL_ERROR"), error}});
    QCOMPARE(run.End, TEnd::Finished);
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Err, "kalivo-cli preview: " + message + u'\n');
}

void TestCliCrashes::aSecondWriterWaitsThenRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("target"); // as the refusal names it

    QTest::newRow("patch") << QStringList{"patch", kCodeName, "--count", "3"} << kCodeName;
    QTest::newRow("write") << QStringList{"write", "2"} << ToolPath(QStringLiteral("./") + kParameterName);
}

// Another writer, the crash build waiting at its first read, holds the folder's lock for longer
// than the tool waits: the tool says so on standard error, then refuses with exit status 2,
// naming its target, and the other writer goes through.
void TestCliCrashes::aSecondWriterWaitsThenRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, target);
    const TCrashFolder folder;
    const QString dir = folder.App.Dir.path();
    const QStringList command = CrashCommand();
    QProcess holder;
    holder.setProgram(command.first());
    holder.setArguments(command.mid(1) + QStringList{"patch", kCodeName, "--wn", "Q"});
    holder.setWorkingDirectory(dir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KALIVO_HOLD_AT_FIRST_READ"), QStringLiteral("12000"));
    holder.setProcessEnvironment(environment);
    holder.start();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.App.File(QString::fromLatin1(kalivo::kLockFileName))), 20000);
    const QByteArray code = FileBytes(folder.App.Code());
    const QByteArray parameters = FileBytes(folder.App.File(kParameterName));

    const TCliRun run = RunCli(arguments, dir);
    const bool held = holder.state() == QProcess::Running;
    QVERIFY(holder.waitForFinished(30000));
    QCOMPARE(holder.exitCode(), 0);
    QVERIFY2(held, qPrintable(QStringLiteral("the other writer was done before the tool gave up: ") + run.Err));
    QCOMPARE(run.ExitCode, 2);
    const QString name = arguments.first();
    QCOMPARE(run.Err, QStringLiteral("kalivo-cli %1: [i] Waiting for another writer of \"%2\" to finish...\n"
                                     "kalivo-cli %1: Unable to replace \"%2\": another writer has held it for more "
                                     "than 5 seconds; nothing was written\n")
                          .arg(name, target));
    QCOMPARE(FileBytes(folder.App.File(kParameterName)), parameters);
    QVERIFY(FileBytes(folder.App.Code()) != code); // the other writer's patch
}

void TestCliCrashes::aFailedPutBackSaysWhatEachFileHolds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("replaced"); // in the order of their renames
    QTest::addColumn<int>("failingFrom");      // the first rename that fails; every later one fails too

    QTest::newRow("write, its second rename")
        << QStringList{"write", "1", "3"} << QStringList{kParameterName, kCodeName} << 2;
    QTest::newRow("write, the wristapp's rename")
        << QStringList{"write", "--wristapp", kElsewhere, "2", "5", "7"}
        << QStringList{kParameterName, kCodeName, kElsewhere} << 3;
}

// Exit status 3 only when putting back fails too: a line for each file says which bytes it holds,
// and the next run undoes what is left before it writes.
void TestCliCrashes::aFailedPutBackSaysWhatEachFileHolds()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, replaced);
    QFETCH(int, failingFrom);
    TFolderSnapshot before;
    TFolderSnapshot after;
    {
        const TCrashFolder undisturbed;
        before = SnapshotOf(undisturbed.App.Dir.path());
        QCOMPARE(RunKilledAt(arguments, undisturbed.App.Dir.path(), 0), TEnd::Finished);
        after = SnapshotOf(undisturbed.App.Dir.path());
    }
    const TCrashFolder folder;
    const QString dir = folder.App.Dir.path();
    const TFaultyRun run = RunWith(arguments, dir,
                                   {{QStringLiteral("KALIVO_FAIL_RENAMES_FROM"), failingFrom},
                                    {QStringLiteral("KALIVO_FAIL_ERROR"), EIO}});
    QCOMPARE(run.ExitCode, 3);
    const QStringList lines = run.Err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + replaced.size());
    QVERIFY2(lines.first().contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(lines.first()));
    const TFolderSnapshot left = SnapshotOf(dir);
    for (qsizetype i = 0; i < replaced.size(); ++i) {
        const QString key = u'/' + replaced[i];
        // Renamed before the failure, and never put back, as every rename after it fails.
        const bool isNew = i + 1 < failingFrom;
        QVERIFY2(lines[1 + i].contains(replaced[i]) &&
                     lines[1 + i].endsWith(isNew ? QStringLiteral(" holds its new bytes") : QStringLiteral(" holds its old bytes")),
                 qPrintable(lines[1 + i]));
        QVERIFY2(left.value(key) == (isNew ? after : before).value(key), qPrintable(key));
    }
    QVERIFY(QFile::exists(folder.App.File(QString::fromLatin1(kalivo::kJournalFileName))));

    QCOMPARE(RunKilledAt(arguments, dir, 0), TEnd::Finished);
    QVERIFY(SnapshotOf(dir) == after);
}

QTEST_GUILESS_MAIN(TestCliCrashes)
#include "tst_CliCrashes.moc"
