// write and patch killed at every file call they make, one run for each: every file is then whole,
// its old or its new bytes, the regenerated pair is never new code with old parameters, nothing
// is left but temporaries named after their target, and the next run that goes through leaves
// exactly what an undisturbed run leaves.
#include "CliFixture.h"
#include "../faults/FolderSnapshot.h"
#include "wristapp/FileIo.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString kElsewhere = QStringLiteral("watch/") + kCodeName;

// The crash tests' build of the tool, or the command line KALIVO_CLI_CRASH_COMMAND gives.
[[nodiscard]] QStringList CrashCommand()
{
    const QString command = qEnvironmentVariable("KALIVO_CLI_CRASH_COMMAND");
    return command.isEmpty() ? QStringList{QStringLiteral(KALIVO_CLI_CRASH)} : QProcess::splitCommand(command);
}

enum class TEnd { Killed, Finished };

// Runs the tool in `folder`, killed at its `killAt`-th file call (0: never).
[[nodiscard]] TEnd RunKilledAt(const QStringList& arguments, const QString& folder, int killAt)
{
    const QStringList command = CrashCommand();
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1) + arguments);
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (killAt > 0)
        environment.insert(QStringLiteral("KALIVO_KILL_AT_CALL"), QString::number(killAt));
    process.setProcessEnvironment(environment);
    process.start();
    if (!process.waitForFinished(30000))
        qFatal("the crash build of kalivo-cli did not finish: %s", qPrintable(arguments.join(u' ')));
    // Killed by its signal, or on Windows by its own hand with the status it gives then.
    const bool killed = process.exitStatus() == QProcess::CrashExit || process.exitCode() == 137;
    if (!killed && process.exitCode() != 0)
        qFatal("kalivo-cli failed: %s", qPrintable(QString::fromUtf8(process.readAllStandardError())));
    return killed ? TEnd::Killed : TEnd::Finished;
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
        kalivo::PatchWristapp(PathOf(App.Code()), marked, [](const std::string&) {});
        QDir(App.Dir.path()).mkdir(QStringLiteral("watch"));
        QFile::copy(App.Code(), App.File(kElsewhere));
    }
};

// A temporary a killed replacement of one of these files may leave.
[[nodiscard]] bool IsTemporaryOf(const QString& entry, const QStringList& files)
{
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
};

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
        const TFolderSnapshot left = SnapshotOf(dir);
        for (auto entry = left.begin(); entry != left.end(); ++entry) {
            if (IsTemporaryOf(entry.key(), replaced))
                continue;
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

        // The next run goes through as if nothing had happened, and takes the temporaries away.
        QCOMPARE(RunKilledAt(arguments, dir, 0), TEnd::Finished);
        QVERIFY2(SnapshotOf(dir) == after, qPrintable(at + QStringLiteral(", then run again")));
    }
    QVERIFY(killed > 0);
}

QTEST_GUILESS_MAIN(TestCliCrashes)
#include "tst_CliCrashes.moc"
