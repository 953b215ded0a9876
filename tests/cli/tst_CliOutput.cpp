// What the tool does when its standard output cannot take its lines, and how it shows a path that
// holds control characters: either way every problem is one line on standard error.
#include "CliFixture.h"

#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace {

enum class TSink { FullDisk, ClosedPipe };

[[nodiscard]] bool ToolIsWindowsExe()
{
    return CliCommand().constLast().endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
}

#ifdef _WIN32
// A pipe whose reader is gone: its write end, to be handed to the tool as its standard output.
class TClosedPipe {
public:
    TClosedPipe()
    {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE readEnd = nullptr;
        if (!CreatePipe(&readEnd, &writeEnd_, &inherited, 0) || !CloseHandle(readEnd))
            qFatal("no pipe for the tool's output");
    }
    TClosedPipe(const TClosedPipe&) = delete;
    TClosedPipe& operator=(const TClosedPipe&) = delete;
    ~TClosedPipe() { CloseHandle(writeEnd_); }

    void SetAsOutputOf(QProcess& process) const
    {
        process.setCreateProcessArgumentsModifier([writeEnd = writeEnd_](QProcess::CreateProcessArguments* arguments) {
            arguments->inheritHandles = TRUE;
            arguments->startupInfo->dwFlags |= STARTF_USESTDHANDLES;
            arguments->startupInfo->hStdOutput = writeEnd;
        });
    }

private:
    HANDLE writeEnd_ = nullptr;
};
#else
class TClosedPipe {
public:
    TClosedPipe()
    {
        int channel[2] = {-1, -1};
        if (pipe(channel) != 0 || close(channel[0]) != 0)
            qFatal("no pipe for the tool's output");
        writeEnd_ = channel[1];
    }
    TClosedPipe(const TClosedPipe&) = delete;
    TClosedPipe& operator=(const TClosedPipe&) = delete;
    ~TClosedPipe() { close(writeEnd_); }

    void SetAsOutputOf(QProcess& process) const
    {
        process.setChildProcessModifier([writeEnd = writeEnd_] {
            // The tool starts as a shell would start it: dying of SIGPIPE unless it says otherwise.
            std::signal(SIGPIPE, SIG_DFL);
            dup2(writeEnd, STDOUT_FILENO);
        });
    }

private:
    int writeEnd_ = -1;
};
#endif

// Runs the tool with its standard output on a full disk or on a pipe whose reader is gone.
[[nodiscard]] TCliRun RunIntoBrokenOutput(const QStringList& arguments, TSink sink, const QString& workingDir)
{
    const QStringList command = CliCommand();
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1) + arguments);
    process.setWorkingDirectory(workingDir);
    std::optional<TClosedPipe> pipe;
    if (sink == TSink::FullDisk) {
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    } else {
        pipe.emplace();
        pipe->SetAsOutputOf(process);
    }
    process.start();
    const bool finished = process.waitForFinished(30000);
    TCliRun run;
    if (!finished || process.exitStatus() != QProcess::NormalExit)
        return run; // killed by a signal: ExitCode stays -1
    run.ExitCode = process.exitCode();
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Whole problem lines, each named after the tool, none broken by a control character.
[[nodiscard]] bool AreProblemLines(const QString& text)
{
    if (!text.endsWith(u'\n'))
        return false;
    const QStringList lines = text.chopped(1).split(u'\n');
    return std::all_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("kalivo-cli "))
               && std::none_of(line.begin(), line.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    });
}

} // namespace

Q_DECLARE_METATYPE(TSink)

class TestCliOutput : public QObject {
    Q_OBJECT
private slots:
    void failedStandardOutputFails_data();
    void failedStandardOutputFails();
    void controlCharactersAreShownEscaped_data();
    void controlCharactersAreShownEscaped();
};

void TestCliOutput::failedStandardOutputFails_data()
{
    QTest::addColumn<TSink>("sink");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem"); // empty: the command succeeds

    const QString failed = QStringLiteral(": Unable to write to standard output: ");
    for (const auto& [sink, name] : {std::pair(TSink::FullDisk, "full disk"), std::pair(TSink::ClosedPipe, "closed pipe")}) {
        QTest::addRow("help, %s", name) << sink << QStringList{"--help"} << "kalivo-cli" + failed;
        QTest::addRow("info, %s", name) << sink << QStringList{"info", kCodeName} << "kalivo-cli info" + failed;
        QTest::addRow("write, %s", name) << sink << QStringList{"write", "1", "3"} << "kalivo-cli write" + failed;
        QTest::addRow("patch, %s", name) << sink << QStringList{"patch", kCodeName, "--count", "4"}
                                         << "kalivo-cli patch" + failed;
        // A file written to standard output fails there, told once.
        QTest::addRow("export to standard output, %s", name) << sink << QStringList{"export-days", kCodeName, "-"}
                                                             << "kalivo-cli export-days" + failed;
        QTest::addRow("picture to standard output, %s", name)
            << sink << QStringList{"preview", "days", kCodeName, "--format", "png", "-"} << "kalivo-cli preview" + failed;
        // Nothing to print, nothing that fails.
        QTest::addRow("export, %s", name) << sink << QStringList{"export-days", kCodeName, "days.gdw"} << QString();
    }
}

// The failure is found once the command has run: write and patch have then written their files,
// as README says.
void TestCliOutput::failedStandardOutputFails()
{
    QFETCH(TSink, sink);
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);

#ifdef _WIN32
    if (sink == TSink::FullDisk)
        QSKIP("Windows has no device that is always full; the Linux run of these cases meets the Windows tool");
#endif
    const TSampleApp app;
    const TCliRun run = RunIntoBrokenOutput(arguments, sink, app.Dir.path());
    QCOMPARE(run.ExitCode, problem.isEmpty() ? 0 : 2);
    if (problem.isEmpty()) {
        QCOMPARE(run.Err, QString());
        return;
    }
    QVERIFY2(run.Err.startsWith(problem) && run.Err.count(u'\n') == 1 && run.Err.endsWith(u'\n'), qPrintable(run.Err));
    // The system's reason; Windows gives its own for a pipe without a reader.
    if (sink == TSink::FullDisk)
        QCOMPARE(run.Err.mid(problem.size()), QStringLiteral("No space left on device\n"));
    else if (!ToolIsWindowsExe())
        QCOMPARE(run.Err.mid(problem.size()), QStringLiteral("Broken pipe\n"));
}

void TestCliOutput::controlCharactersAreShownEscaped_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown"); // as the message shows the path or value

    QTest::newRow("line feed") << QStringList{"info", "a\nb.bin"} << R"("a\nb.bin")";
    QTest::newRow("carriage return and tab") << QStringList{"info", "a\r\tb.bin"} << R"("a\r\tb.bin")";
    QTest::newRow("escape sequence") << QStringList{"info", "a\x1b[31mb.bin"} << R"("a\x1b[31mb.bin")";
    QTest::newRow("delete") << QStringList{"info", "a\x7f.bin"} << R"("a\x7f.bin")";
    QTest::newRow("next line, a C1 control") << QStringList{"info", QStringLiteral("a\u0085b.bin")} << R"("a\u0085b.bin")";
    QTest::newRow("line separator") << QStringList{"info", QStringLiteral("a\u2028b.bin")} << R"("a\u2028b.bin")";
    QTest::newRow("letters beyond ASCII stay") << QStringList{"info", QStringLiteral("äöü\nß.bin")} << R"("äöü\nß.bin")";
    QTest::newRow("a folder of the output") << QStringList{"export-days", kCodeName, "new\nfolder/days.gdw"}
                                            << R"("new\nfolder/days.gdw")";
    QTest::newRow("the app folder") << QStringList{"write", "--app-dir", "app\nfolder", "1"} << R"("app\nfolder)";
    QTest::newRow("a value") << QStringList{"patch", kCodeName, "--count", "4\n"} << R"("4\n")";
}

void TestCliOutput::controlCharactersAreShownEscaped()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);

    const TSampleApp app;
    const TCliRun run = RunCli(arguments, app.Dir.path());
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(AreProblemLines(run.Err), qPrintable(run.Err));
    QVERIFY2(run.Err.contains(shown), qPrintable(run.Err));
}

QTEST_GUILESS_MAIN(TestCliOutput)
#include "tst_CliOutput.moc"
