#pragma once

#include "CodeFileFixture.h"
#include "Unwritable.h"
#include "lcd/LcdMatrix.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "wristapp/CodeBlocks.h"
#include "tools/SampleSet.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <string>

// Runs the real kalivo-cli as a process, in folders that the tests fill themselves. The folders lie
// under a temporary folder whose name holds spaces and letters beyond ASCII (see CMakeLists.txt).

struct TCliRun {
    int ExitCode = -1;
    QStringList Out; // one entry per line
    QByteArray OutBytes; // the same, as written
    QString Err;
};

inline const QString kCodeName = QStringLiteral("kalivo_code_018.bin");
inline const QString kParameterName = QStringLiteral("kalivo_par_018.bin");

// The tool under test: the kalivo-cli built beside the tests, or the command line that
// KALIVO_CLI_COMMAND gives (the Windows build through wine), so that both meet the same cases.
[[nodiscard]] inline QStringList CliCommand()
{
    const QString command = qEnvironmentVariable("KALIVO_CLI_COMMAND");
    return command.isEmpty() ? QStringList{QStringLiteral(KALIVO_CLI)} : QProcess::splitCommand(command);
}

// Whether the tool under test is the Windows build, run through wine.
[[nodiscard]] inline bool ToolIsWindowsProgram()
{
    return CliCommand().constLast().endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
}

// A path the tool makes itself from a folder and a name, as it shows it: with backslashes when the
// tool under test is a Windows program.
[[nodiscard]] inline QString ToolPath(QString path)
{
    return ToolIsWindowsProgram() ? path.replace(u'/', u'\\') : path;
}

// An absolute path as the tool shows it: under wine the root of the file system is drive Z:.
[[nodiscard]] inline QString ToolAbsolutePath(const QString& path)
{
    const QString shown = ToolPath(path);
    return shown == path ? path : QStringLiteral("Z:") + shown;
}

// Standard input is a pipe that gives `input` and then ends.
[[nodiscard]] inline TCliRun RunCli(const QStringList& arguments, const QString& workingDir = {},
                                    const QByteArray& input = {})
{
    const QStringList command = CliCommand();
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1) + arguments);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start();
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("kalivo-cli did not finish: %s", qPrintable(arguments.join(u' ')));
    TCliRun run;
    run.ExitCode = process.exitCode();
    run.OutBytes = process.readAllStandardOutput();
    const QString out = QString::fromUtf8(run.OutBytes);
    run.Out = out.split(u'\n');
    if (run.Out.last().isEmpty())
        run.Out.removeLast();
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

[[nodiscard]] inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

// The line of a wristapp whose folder takes no new file, with the system's reason: the one the
// folder's lock gives, or, where the tool under test sees no difference (wine), "no permission".
[[nodiscard]] inline bool IsClosedFolderLine(const QString& line, const QString& folder, const TUnwritable& closed)
{
    const QString start = "[!] The wristapp is not patched: its folder " + folder + " allows no new file beside it: ";
    return line == start + QString::fromStdString(closed.Reason()) || line == start + QString::fromLocal8Bit(std::strerror(EACCES));
}

// An app folder with the sample templates and the wristapp generated from them.
struct TSampleApp {
    QTemporaryDir Dir;

    TSampleApp() { kalivo::InstallSampleSet(PathOf(Dir.path())); }
    [[nodiscard]] QString File(const QString& name) const { return Dir.filePath(name); }
    [[nodiscard]] QString Code() const { return File(kCodeName); }
};

// Patterns unlike the sample's and unlike each other, so a pattern taken from the wrong place shows.
[[nodiscard]] inline kalivo::DayPatterns MarkedDays()
{
    kalivo::DayPatterns days = kalivo::BlankDays();
    for (int d = 0; d < kalivo::kDayCount; ++d) {
        days[static_cast<std::size_t>(d)].SetDot(d, d % kalivo::kDayRows, true);
        days[static_cast<std::size_t>(d)].SetDot(kalivo::kDayColumns - 1, 0, true);
    }
    return days;
}

[[nodiscard]] inline kalivo::DigitPatterns MarkedDigits()
{
    kalivo::DigitPatterns digits = kalivo::BlankDigits();
    for (int k = 0; k < kalivo::kDigitCount; ++k) {
        digits[static_cast<std::size_t>(k)].SetDot(k % kalivo::kDigitColumns, k, true);
        digits[static_cast<std::size_t>(k)].SetDot(0, kalivo::kDigitRows - 1, true);
    }
    return digits;
}

[[nodiscard]] inline QByteArray Bytes(const std::string& text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

template <std::size_t Size> [[nodiscard]] QByteArray AsBytes(const std::array<std::uint8_t, Size>& block)
{
    return {reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(Size)};
}

inline const QByteArray kOldContent = "old content\r\n";

// A code file with the marked patterns, one with the marked days alone, one without pattern
// blocks, and a pattern file of each kind, all in one folder.
struct TSources {
    QTemporaryDir Dir;

    TSources()
    {
        WriteFileBytes(Dir.filePath("code.bin"), Filler(12) + Block("KV10C", AsBytes(kalivo::EncodeDayBlock(MarkedDays()))) +
                                                     VersionBlock(2, 2, 3) +
                                                     Block("KV10B", AsBytes(kalivo::EncodeDigitBlock(MarkedDigits()))));
        WriteFileBytes(Dir.filePath("bare.bin"), Filler(12) + VersionBlock(2, 2, 3));
        WriteFileBytes(Dir.filePath("days only.bin"), Filler(12) + Block("KV10C", AsBytes(kalivo::EncodeDayBlock(MarkedDays()))) +
                                                          VersionBlock(2, 2, 3));
        WriteFileBytes(Dir.filePath("days.GDW"), Bytes(kalivo::FormatDowPatternFile(MarkedDays())));
        WriteFileBytes(Dir.filePath("digits.gbd"), Bytes(kalivo::FormatBigPatternFile(MarkedDigits())));
        WriteFileBytes(Dir.filePath("existing.out"), kOldContent);
    }
    [[nodiscard]] TCliRun Run(const QStringList& arguments, const QByteArray& input = {}) const
    {
        return RunCli(arguments, Dir.path(), input);
    }
    [[nodiscard]] QString File(const QString& name) const { return Dir.filePath(name); }
};

