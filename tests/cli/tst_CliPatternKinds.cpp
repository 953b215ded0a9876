// A pattern file is known by what it holds, never by its name, wherever the tool reads one; and
// inputs come from any stream a shell hands over as a path.
#include "CliFixture.h"
#include "lcd/ImageFiles.h"
#include "patterns/PreviewLayout.h"
#include "wristapp/WristappFile.h"

#include <QTest>

namespace {

using TLines = QList<QByteArray>;

[[nodiscard]] QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// Patterns unlike those of TSources' code file, so that a patch that takes them shows.
[[nodiscard]] kalivo::DayPatterns OtherDays()
{
    // Day 0 gets one dot in the last column of the last row, day 1 the dot one column to the left,
    // and so on. No two days are alike, so days stored in the wrong order show too. There must be
    // at least as many columns as days, or the index falls below 0.
    kalivo::DayPatterns days = kalivo::BlankDays();
    for (int d = 0; d < kalivo::kDayCount; ++d)
        days[static_cast<std::size_t>(d)].SetDot(kalivo::kDayColumns - 1 - d, kalivo::kDayRows - 1, true);
    return days;
}

[[nodiscard]] kalivo::DigitPatterns OtherDigits()
{
    // Digit k gets one dot in the last column at row k, so a swap of two digits shows. This needs
    // at least kDigitCount rows.
    kalivo::DigitPatterns digits = kalivo::BlankDigits();
    for (int k = 0; k < kalivo::kDigitCount; ++k)
        digits[static_cast<std::size_t>(k)].SetDot(kalivo::kDigitColumns - 1, k, true);
    return digits;
}

// These constants are built at start-up in the order of their definitions. The variants further
// down cut their lines out of kDayFile and kDigitFile, so those two must stay above them.
const QByteArray kDayFile = Bytes(kalivo::FormatDowPatternFile(OtherDays()));
const QByteArray kDigitFile = Bytes(kalivo::FormatBigPatternFile(OtherDigits()));

// The lines of a saved file, CR LF ends dropped.
[[nodiscard]] TLines LinesOf(const QByteArray& file)
{
    // Splitting at LF leaves an empty piece after the last line end and a CR on each real line:
    // "a\r\nb\r\n" gives "a\r", "b\r" and "", which become "a" and "b". The file must end in CR
    // LF, or removeLast would drop a real line.
    TLines lines = file.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

// Puts back the CR LF that LinesOf took off, after the last line too. The variants below are made
// by dropping or replacing lines between the two calls.
[[nodiscard]] QByteArray Joined(const TLines& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

// Version 1 of the day file: no header, the seven pattern lines alone.
const QByteArray kDaysOfVersion1 = Joined(LinesOf(kDayFile).mid(1, kalivo::kDayCount));
// A big-digit file whose first line is not the header: any first line is one.
const QByteArray kDigitsUnderAnyLine = Joined(TLines{"my digits"} + LinesOf(kDigitFile).mid(1));
// "#"/"." art with no first line of its own.
const QByteArray kDotArt = Joined(LinesOf(kDigitFile).mid(1));
const QByteArray kPlainText = "Monday\r\nTuesday\r\n";

// The temporary TSources lives until the end of the return statement, so it still exists while its
// file is read. Tests compare with this to show that a refused command changed nothing.
[[nodiscard]] QByteArray CodeFile()
{
    return FileBytes(TSources().File("code.bin"));
}

// TSources' code file as patch leaves it with these patterns.
[[nodiscard]] QByteArray Patched(const kalivo::TWristappPatch& patch)
{
    const QByteArray code = CodeFile();
    // PatchWristapp works in place on a vector, hence the copy. The expected bytes come from the
    // library called directly, and the rows check that the tool's command line leads to the same
    // file.
    std::vector<std::uint8_t> bytes(code.begin(), code.end());
    (void)kalivo::PatchWristapp(bytes, patch);
    return AsBytes(bytes);
}

[[nodiscard]] QByteArray PatchedDays()
{
    kalivo::TWristappPatch patch;
    patch.Days = OtherDays();
    return Patched(patch);
}

[[nodiscard]] QByteArray PatchedDigits()
{
    kalivo::TWristappPatch patch;
    patch.Digits = OtherDigits();
    return Patched(patch);
}

// Drawn straight from the patterns, with no pattern file in between. The pictures serve both ways:
// as what preview must write and as what import is given.
const QByteArray kDayPicture = AsBytes(kalivo::EncodeBmp(kalivo::DrawPreviewLcd(kalivo::DayPreview(OtherDays()))));
const QByteArray kDigitPicture =
    AsBytes(kalivo::EncodeBmp(kalivo::DrawPreviewLcd(kalivo::DigitPreview(OtherDigits()))));

// The three message builders leave out the command's prefix, such as "kalivo-cli patch: ", which
// the rows add, and the final newline, which the tests add. The file is quoted as it was typed, so
// standard input appears as "-".
[[nodiscard]] QString Neither(const QString& file)
{
    return "\"" + file + "\" is neither a day-of-week pattern file nor a big-digit pattern file";
}

[[nodiscard]] QString DigitsNotDays(const QString& file)
{
    return "\"" + file + "\" is a big-digit pattern file, not a day-of-week pattern file";
}

[[nodiscard]] QString DaysNotDigits(const QString& file)
{
    return "\"" + file + "\" is a day-of-week pattern file, not a big-digit pattern file";
}

// The last item is looked at because CliCommand may put a launcher before the program, as when
// wine runs a Windows build. Without a launcher the program is both first and last.
[[nodiscard]] bool RunsTheWindowsTool()
{
    return CliCommand().constLast().endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
}

} // namespace

// Qt Test calls a _data slot before the test of the same name and then runs that test once per
// row. The class has no fields and each test run builds its own TSources, so no row depends on
// what another one left behind.
class TestCliPatternKinds : public QObject {
    Q_OBJECT
private slots:
    void readersTakeTheKindTheContentShows_data();
    void readersTakeTheKindTheContentShows();
    void readersRefuseAnotherKindOrNone_data();
    void readersRefuseAnotherKindOrNone();
    void patternFilesAreNotWrittenUnderTheOtherKindsName_data();
    void patternFilesAreNotWrittenUnderTheOtherKindsName();
    void streamsGivenAsPathsAreReadAsStandardInput_data();
    void streamsGivenAsPathsAreReadAsStandardInput();
};

// The values of a row must follow the order and types of the columns. A row gives its patterns
// either as content, in a file called name, or as input; the one not used stays empty.
void TestCliPatternKinds::readersTakeTheKindTheContentShows_data()
{
    QTest::addColumn<QStringList>("arguments"); // FILE stands for the pattern file
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("result"); // the file written
    QTest::addColumn<QByteArray>("bytes");
    const QStringList days{"patch", "code.bin", "--days", "FILE"};
    const QStringList digits{"patch", "code.bin", "--digits", "FILE"};
    QTest::newRow("days named as digits") << days << "d.gbd" << kDayFile << QByteArray() << "code.bin" << PatchedDays();
    QTest::newRow("days named as text") << days << "d.txt" << kDayFile << QByteArray() << "code.bin" << PatchedDays();
    QTest::newRow("days of version 1") << days << "d.gdw" << kDaysOfVersion1 << QByteArray() << "code.bin" << PatchedDays();
    // The arguments hold "-" and no FILE, so the name isn't put in. The test still writes an empty
    // file called "unused", which the command doesn't mention.
    QTest::newRow("days from standard input") << QStringList{"patch", "code.bin", "--days", "-"} << "unused"
                                              << QByteArray() << kDayFile << "code.bin" << PatchedDays();
    QTest::newRow("digits named as days") << digits << "d.gdw" << kDigitFile << QByteArray() << "code.bin" << PatchedDigits();
    QTest::newRow("digits without a name's end") << digits << "digits" << kDigitFile << QByteArray() << "code.bin"
                                                 << PatchedDigits();
    QTest::newRow("digits under any first line") << digits << "d.gbd" << kDigitsUnderAnyLine << QByteArray() << "code.bin"
                                                 << PatchedDigits();
    QTest::newRow("preview of days named as digits") << QStringList{"preview", "days", "FILE", "out.bmp"} << "d.gbd"
                                                     << kDayFile << QByteArray() << "out.bmp" << kDayPicture;
    QTest::newRow("preview of digits named as text") << QStringList{"preview", "digits", "FILE", "out.bmp"} << "d.txt"
                                                     << kDigitFile << QByteArray() << "out.bmp" << kDigitPicture;
    QTest::newRow("preview of days from standard input") << QStringList{"preview", "days", "-", "out.bmp"} << "unused"
                                                         << QByteArray() << kDayFile << "out.bmp" << kDayPicture;
}

void TestCliPatternKinds::readersTakeTheKindTheContentShows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, input);
    QFETCH(QString, result);
    QFETCH(QByteArray, bytes);
    const TSources sources;
    WriteFileBytes(sources.File(name), content);
    // This replaces the text wherever it occurs in an argument, so no row may use FILE in another
    // sense. With the name "d.gbd", "--days FILE" becomes "--days d.gbd".
    arguments.replaceInStrings(QStringLiteral("FILE"), name);
    const TCliRun run = sources.Run(arguments, input);
    // Standard error is checked before the exit code, so that a failing row reports what the tool
    // said and not just a number.
    QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(FileBytes(sources.File(result)), bytes);
}

// The rows cross request and content: the other kind, or neither. They go through patch, write and
// preview, as the message must begin with the command that was run.
void TestCliPatternKinds::readersRefuseAnotherKindOrNone_data()
{
    QTest::addColumn<QStringList>("arguments"); // FILE stands for the pattern file
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    const QStringList days{"patch", "code.bin", "--days", "FILE"};
    const QStringList digits{"patch", "code.bin", "--digits", "FILE"};
    QTest::newRow("digits from standard input as days")
        << QStringList{"patch", "code.bin", "--days", "-"} << "unused" << QByteArray() << kDigitFile
        << "kalivo-cli patch: " + DigitsNotDays("-");
    QTest::newRow("digits named as text, as days") << days << "d.txt" << kDigitFile << QByteArray()
                                                   << "kalivo-cli patch: " + DigitsNotDays("d.txt");
    QTest::newRow("digits named as days, as days") << days << "d.gdw" << kDigitFile << QByteArray()
                                                   << "kalivo-cli patch: " + DigitsNotDays("d.gdw");
    // Art without a header still counts as big digits, so the message names that kind and doesn't
    // say "neither".
    QTest::newRow("dot art as days") << days << "art.txt" << kDotArt << QByteArray()
                                     << "kalivo-cli patch: " + DigitsNotDays("art.txt");
    QTest::newRow("days named as digits, as digits") << digits << "d.gbd" << kDayFile << QByteArray()
                                                     << "kalivo-cli patch: " + DaysNotDigits("d.gbd");
    QTest::newRow("days of version 1 as digits") << digits << "d.txt" << kDaysOfVersion1 << QByteArray()
                                                 << "kalivo-cli patch: " + DaysNotDigits("d.txt");
    QTest::newRow("text as days") << days << "notes.gdw" << kPlainText << QByteArray()
                                  << "kalivo-cli patch: " + Neither("notes.gdw");
    QTest::newRow("an empty file as digits") << digits << "empty.gbd" << QByteArray() << QByteArray()
                                             << "kalivo-cli patch: " + Neither("empty.gbd");
    QTest::newRow("digits given to write as days")
        << QStringList{"write", "--days", "FILE", "1"} << "d.gdw" << kDigitFile << QByteArray()
        << "kalivo-cli write: " + DigitsNotDays("d.gdw");
    QTest::newRow("days given to preview watch as digits")
        << QStringList{"preview", "watch", "3", "--digits", "FILE", "out.bmp"} << "d.gbd" << kDayFile << QByteArray()
        << "kalivo-cli preview: " + DaysNotDigits("d.gbd");
    QTest::newRow("text given to preview watch as days")
        << QStringList{"preview", "watch", "1", "--days", "FILE", "out.bmp"} << "d.gdw" << kPlainText << QByteArray()
        << "kalivo-cli preview: " + Neither("d.gdw");
    QTest::newRow("a source of digits for preview days") << QStringList{"preview", "days", "FILE", "out.bmp"} << "d.gdw"
                                                         << kDigitFile << QByteArray()
                                                         << "kalivo-cli preview: " + DigitsNotDays("d.gdw");
    QTest::newRow("a source of days for preview digits") << QStringList{"preview", "digits", "-", "out.bmp"} << "unused"
                                                         << QByteArray() << kDaysOfVersion1
                                                         << "kalivo-cli preview: " + DaysNotDigits("-");
}

void TestCliPatternKinds::readersRefuseAnotherKindOrNone()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    const TSources sources;
    // An APP folder, so that write gets as far as its pattern files.
    QVERIFY(QDir(sources.Dir.path()).mkdir(QStringLiteral("Kalivo")));
    WriteFileBytes(sources.File(name), content);
    // Taken after the pattern file is written, so that file is in both lists. QDir::Files leaves
    // folders out, so Kalivo doesn't appear.
    const QStringList before = QDir(sources.Dir.path()).entryList(QDir::Files);
    arguments.replaceInStrings(QStringLiteral("FILE"), name);
    const TCliRun run = sources.Run(arguments, input);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.OutBytes.isEmpty());
    QCOMPARE(run.Err, message + u'\n');
    QCOMPARE(QDir(sources.Dir.path()).entryList(QDir::Files), before);
    QCOMPARE(FileBytes(sources.File("code.bin")), CodeFile());
}

void TestCliPatternKinds::patternFilesAreNotWrittenUnderTheOtherKindsName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString daysAsDigits = "\"%1\" is named as a big-digit pattern file (.gbd) but would be a day-of-week "
                                 "pattern file: name it .gdw";
    const QString digitsAsDays = "\"%1\" is named as a day-of-week pattern file (.gdw) but would be a big-digit "
                                 "pattern file: name it .gbd";
    QTest::newRow("make days") << QStringList{"make", "days", "--lang", "de", "out.gbd"}
                               << "kalivo-cli make: " + daysAsDigits.arg("out.gbd");
    // Endings in capitals are refused too, here .GDW and below .GBD, so case doesn't matter in the
    // check; the message quotes the name as typed.
    QTest::newRow("make digits") << QStringList{"make", "digits", "--style", "bold", "out.GDW"}
                                 << "kalivo-cli make: " + digitsAsDays.arg("out.GDW");
    QTest::newRow("export-days") << QStringList{"export-days", "code.bin", "out.GBD"}
                                 << "kalivo-cli export-days: " + daysAsDigits.arg("out.GBD");
    QTest::newRow("export-digits") << QStringList{"export-digits", "code.bin", "out.gdw"}
                                   << "kalivo-cli export-digits: " + digitsAsDays.arg("out.gdw");
    // The test writes days.bmp and digits.bmp as pictures of the kind asked for, so the output
    // name is what must stop the command.
    QTest::newRow("import days") << QStringList{"import", "days", "days.bmp", "out.gbd"}
                                 << "kalivo-cli import: " + daysAsDigits.arg("out.gbd");
    QTest::newRow("import digits") << QStringList{"import", "digits", "digits.bmp", "out.gdw"}
                                   << "kalivo-cli import: " + digitsAsDays.arg("out.gdw");
}

void TestCliPatternKinds::patternFilesAreNotWrittenUnderTheOtherKindsName()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const TSources sources;
    WriteFileBytes(sources.File("days.bmp"), kDayPicture);
    WriteFileBytes(sources.File("digits.bmp"), kDigitPicture);
    // An old file of that name stays as it is.
    WriteFileBytes(sources.File("out.gdw"), kOldContent);
    // The old out.gdw is in this list already, so names alone can't show whether it was
    // overwritten; its bytes are compared at the end. The rows for export-digits and import digits
    // aim at this very file.
    const QStringList before = QDir(sources.Dir.path()).entryList(QDir::Files);
    const TCliRun run = sources.Run(arguments);
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Err, message + u'\n');
    QCOMPARE(QDir(sources.Dir.path()).entryList(QDir::Files), before);
    QCOMPARE(FileBytes(sources.File("out.gdw")), kOldContent);
}

// The scripts are raw strings, so their quotes and dollar signs reach bash unchanged. Rows with
// exit code 0 fill in result and bytes; rows with 2 leave both empty, as the test then looks at
// code.bin.
void TestCliPatternKinds::streamsGivenAsPathsAreReadAsStandardInput_data()
{
    QTest::addColumn<QString>("script"); // run by bash in the folder, "$K" the tool
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("result"); // the file written, when the run succeeds
    QTest::addColumn<QByteArray>("bytes");
    // bash replaces <(cat days.txt) with a path to a pipe that carries the output of cat, so the
    // tool gets a file it can't rewind.
    QTest::newRow("days from a process substitution")
        << R"("$K" patch code.bin --days <(cat days.txt))" << QByteArray() << 0 << QString() << "code.bin" << PatchedDays();
    QTest::newRow("digits from /dev/stdin") << R"("$K" patch code.bin --digits /dev/stdin)" << kDigitFile << 0 << QString()
                                            << "code.bin" << PatchedDigits();
    // The cat must run in the background: opening a named pipe for writing waits until someone
    // opens it for reading, so in the foreground the tool would not be started. The braces keep
    // the & to the cat, and && then goes on to the tool.
    QTest::newRow("days from a named pipe")
        << R"(mkfifo pipe.gdw && { cat days.txt > pipe.gdw & } && "$K" patch code.bin --days pipe.gdw)" << QByteArray()
        << 0 << QString() << "code.bin" << PatchedDays();
    QTest::newRow("a code file from a process substitution")
        << R"("$K" export-days <(cat code.bin) out.gdw)" << QByteArray() << 0 << QString() << "out.gdw"
        << Bytes(kalivo::FormatDowPatternFile(MarkedDays()));
    QTest::newRow("a source the tool writes itself") << R"("$K" preview days <("$K" export-days code.bin -) out.bmp)"
                                                     << QByteArray() << 0 << QString() << "out.bmp"
                                                     << AsBytes(kalivo::EncodeBmp(kalivo::DrawPreviewLcd(kalivo::DayPreview(MarkedDays()))));
    QTest::newRow("a picture from /dev/stdin") << R"("$K" import digits /dev/stdin out.gbd)" << kDigitPicture << 0
                                               << QString() << "out.gbd" << kDigitFile;
    // Reading /dev/zero doesn't come to an end, so the tool has to stop at its own limit, 1048576
    // bytes or 1 << 20.
    QTest::newRow("a device without end") << R"("$K" info /dev/zero)" << QByteArray() << 2
                                          << "kalivo-cli info: Unable to read \"/dev/zero\": it is larger than 1048576 bytes"
                                          << QString() << QByteArray();
    // The input is 1048577 bytes, one more than the limit, so it is the shortest that must be
    // refused for its size.
    QTest::newRow("a pipe longer than a code file")
        << R"("$K" export-digits /dev/stdin out.gbd)" << QByteArray((1 << 20) + 1, 'K') << 2
        << "kalivo-cli export-digits: Unable to read \"/dev/stdin\": it is larger than 1048576 bytes" << QString()
        << QByteArray();
    QTest::newRow("an empty device as days") << R"("$K" patch code.bin --days /dev/null)" << QByteArray() << 2
                                             << "kalivo-cli patch: " + Neither("/dev/null") << QString() << QByteArray();
    // What is replaced must be a regular file.
    QTest::newRow("patch of a pipe") << R"("$K" patch /dev/stdin --jd E)" << CodeFile() << 2
                                     << "kalivo-cli patch: Unable to open \"/dev/stdin\": it is a named pipe, not a regular file"
                                     << QString() << QByteArray();
    // Nobody reads pipe.bmp. Opening it for plain writing would wait for a reader, so the tool
    // must see that the target is a pipe first, or the run would reach the test's time limit.
    QTest::newRow("a picture written into a pipe")
        << R"(mkfifo pipe.bmp && "$K" preview days code.bin pipe.bmp)" << QByteArray() << 2
        << "kalivo-cli preview: Unable to replace \"pipe.bmp\": it is a named pipe, not a regular file" << QString()
        << QByteArray();
}

void TestCliPatternKinds::streamsGivenAsPathsAreReadAsStandardInput()
{
    QFETCH(QString, script);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QFETCH(QString, result);
    QFETCH(QByteArray, bytes);
    if (RunsTheWindowsTool())
        QSKIP("process substitution, /dev/stdin and named pipes are the shell's and the system's of Linux");
    const TSources sources;
    WriteFileBytes(sources.File("days.txt"), kDayFile);
    QProcess shell;
    shell.setWorkingDirectory(sources.Dir.path());
    // After the script, bash takes the next argument as $0 and the one after it as $1, so the
    // tool's path arrives in $1 and is kept in K. Passed this way and not pasted into the script,
    // the path may hold spaces or quotes.
    shell.start(QStringLiteral("bash"), {"-c", "K=\"$1\"; " + script, "bash", CliCommand().constFirst()});
    shell.write(input);
    // QProcess closes the channel once the buffered input is sent. Without this, a tool reading
    // /dev/stdin would wait for more and the run wouldn't end.
    shell.closeWriteChannel();
    QVERIFY(shell.waitForFinished(30000));
    // An expected message gets its newline added, while an empty one stays empty. Whatever bash
    // itself prints is compared too, so a broken script shows here.
    QCOMPARE(QString::fromUtf8(shell.readAllStandardError()), err.isEmpty() ? err : err + u'\n');
    QCOMPARE(shell.exitCode(), exitCode);
    if (exitCode == 0)
        QCOMPARE(FileBytes(sources.File(result)), bytes);
    else
        QCOMPARE(FileBytes(sources.File("code.bin")), CodeFile());
}

QTEST_GUILESS_MAIN(TestCliPatternKinds)
#include "tst_CliPatternKinds.moc"
