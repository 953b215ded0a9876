// "-" for standard input and output: the bytes a pipe carries are those the files would hold.
#include "CliFixture.h"
#include "fonts/DayLanguages.h"
#include "fonts/DigitStyles.h"
#include "lcd/ImageFiles.h"
#include "patterns/PreviewLayout.h"
#include "watches/WatchDisplay.h"
#include "wristapp/FileIo.h"

#include <QTest>

namespace {

// Runs the tool with "-" in place of file names and compares what passes through its standard
// streams with bytes the library makes directly. The expected values start from the marked day and
// digit patterns, which the fixture's code.bin must hold for the export rows to match. The tests
// cover output and input that work, piped patterns that reach the wristapp, and pipes that are
// refused with one error line and no file written. The folders they run in come from TSources or
// TSampleApp.
[[nodiscard]] QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    // QByteArray copies the bytes here, so the result outlives the vector, which can be a
    // temporary returned by an encoder.
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// Serves both as the output expected of exports and as the input of rows that read day patterns
// from the pipe.
const QByteArray kDayFile = Bytes(kalivo::FormatDowPatternFile(MarkedDays()));
const QByteArray kDigitFile = Bytes(kalivo::FormatBigPatternFile(MarkedDigits()));

[[nodiscard]] QByteArray CodeFile()
{
    // The nameless TSources lives until the end of this statement, so its folder still exists
    // while the file is read. Each call makes a new fixture, and the tests rely on code.bin having
    // the same bytes in each.
    return FileBytes(TSources().File("code.bin"));
}

} // namespace

class TestCliStreams : public QObject {
    Q_OBJECT
private slots:
    void standardOutputGetsTheFilesBytes_data();
    void standardOutputGetsTheFilesBytes();
    void patternsComeFromStandardInput_data();
    void patternsComeFromStandardInput();
    void infoReadsStandardInputAsAFile();
    void refusedPipesWriteNothing_data();
    void refusedPipesWriteNothing();
    void unreadableStandardInputSaysWhy();
};

// The input column is what the tool gets on standard input, empty in rows that read no pipe;
// expected is its whole standard output.
void TestCliStreams::standardOutputGetsTheFilesBytes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray dayPreview = AsBytes(kalivo::EncodeBmp(kalivo::DrawPreviewLcd(kalivo::DayPreview(MarkedDays()))));
    QTest::newRow("export-days to standard output") << QStringList{"export-days", "code.bin", "-"} << QByteArray() << kDayFile;
    // The first "-" is the code file read, the second the pattern file written.
    QTest::newRow("export-days through both") << QStringList{"export-days", "-", "-"} << CodeFile() << kDayFile;
    // A read as text would stop at the end-of-file byte or drop the CR, and the block would be lost.
    QTest::newRow("export-days of bytes a text read changes") << QStringList{"export-days", "-", "-"}
                                                              << QByteArray("\r\n\x1a\r\n") + CodeFile() << kDayFile;
    QTest::newRow("export-digits through both") << QStringList{"export-digits", "-", "-"} << CodeFile() << kDigitFile;
    // The BMP drawn from the marked days is read back into patterns, so import must undo the
    // preview exactly.
    QTest::newRow("import through both") << QStringList{"import", "days", "-", "-"} << dayPreview << kDayFile;
    QTest::newRow("preview as BMP") << QStringList{"preview", "days", "code.bin", "-", "--format", "bmp"} << QByteArray()
                                    << dayPreview;
    QTest::newRow("preview of a code file from standard input as PNG")
        << QStringList{"preview", "digits", "-", "--format=png", "-"} << CodeFile()
        << AsBytes(kalivo::EncodePng(kalivo::DrawPreviewLcd(kalivo::DigitPreview(MarkedDigits()))));
    // The name "big t" must pick watch 3, the number the expected picture is drawn with. No
    // --digits is given, so the big digits are blank.
    QTest::newRow("watch preview with days from standard input")
        << QStringList{"preview", "watch", "big t", "--days", "-", "--format", "bmp", "-"} << kDayFile
        << AsBytes(kalivo::EncodeBmp(kalivo::DrawWatchPreview(3, MarkedDays(), kalivo::BlankDigits())));
    // Both LabelsFor and DayLabelPatterns take the font, so they must get the same one, and it
    // must be the one that --font 3 selects.
    const kalivo::TLetterFont& font = kalivo::ThreeLetterFont();
    QTest::newRow("make days") << QStringList{"make", "days", "--lang", "sv", "--font", "3", "-"} << QByteArray()
                               << Bytes(kalivo::FormatDowPatternFile(kalivo::DayLabelPatterns(font, kalivo::LabelsFor(*kalivo::FindDayLanguage("sv"), font))));
    // The lookup's result is dereferenced at once, so bold has to remain a known style, as sv has
    // to remain a known language in the row above.
    QTest::newRow("make digits") << QStringList{"make", "digits", "--style", "bold", "-"} << QByteArray()
                                 << Bytes(kalivo::FormatBigPatternFile(kalivo::StyleDigits(*kalivo::FindDigitStyle("bold"))));
}

// Bytes such as CR LF and a PNG's signature reach the pipe as they are, on every system.
void TestCliStreams::standardOutputGetsTheFilesBytes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const TSources sources;
    const TCliRun run = sources.Run(arguments, input);
    // Checked before the status and the bytes, so a failing run shows the tool's own message
    // first.
    QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));
    QCOMPARE(run.ExitCode, 0);
    // Compares the raw bytes, since a list of lines could not show a changed line end.
    QCOMPARE(run.OutBytes, expected);
}

void TestCliStreams::patternsComeFromStandardInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("days"); // else digits
    QTest::newRow("patch --days") << QStringList{"patch", kCodeName, "--days", "-"} << kDayFile << true;
    QTest::newRow("patch --digits") << QStringList{"patch", kCodeName, "--digits=-"} << kDigitFile << false;
    // Every watch, so that the regenerated wristapp holds both blocks.
    const QStringList watches{"1", "2", "3", "4", "5", "6", "7", "8", "dice", "10"};
    QTest::newRow("write --days") << QStringList{"write", "--days", "-"} + watches << kDayFile << true;
    QTest::newRow("write --digits") << QStringList{"write", "--digits", "-"} + watches << kDigitFile << false;
}

void TestCliStreams::patternsComeFromStandardInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(bool, days);
    const TSampleApp app;
    const TCliRun run = RunCli(arguments, app.Dir.path(), input);
    QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));
    QCOMPARE(run.ExitCode, 0);
    const kalivo::TWristappContents after = kalivo::ReadWristapp(PathOf(app.Code()));
    // Both blocks must be present before they are dereferenced below; a failing QVERIFY returns
    // from the test.
    QVERIFY(after.Days && after.Digits);
    // The two comparisons expect opposite results. In a --digits row days is false, so the day
    // block must differ from the marked days while the digit block equals the marked digits. Input
    // that landed in the wrong block, or in both, fails here.
    QCOMPARE(*after.Days == MarkedDays(), days);
    QCOMPARE(*after.Digits == MarkedDigits(), !days);
}

void TestCliStreams::infoReadsStandardInputAsAFile()
{
    const TSources sources;
    for (const QString& json : {QString(), QStringLiteral("--json")}) {
        // An empty string in the list would reach the tool as an argument of its own, so the plain
        // form adds an empty list instead.
        const QStringList options = json.isEmpty() ? QStringList() : QStringList{json};
        const TCliRun fromFile = sources.Run(QStringList{"info"} + options + QStringList{"code.bin"});
        const TCliRun piped = sources.Run(QStringList{"info"} + options + QStringList{"-"}, CodeFile());
        QCOMPARE(piped.ExitCode, 0);
        QVERIFY2(piped.Err.isEmpty(), qPrintable(piped.Err));
        // The name shown is the one difference allowed. Replacing "-" together with its quotes
        // leaves hyphens elsewhere in the output alone.
        QCOMPARE(QString::fromUtf8(piped.OutBytes).replace(QStringLiteral("\"-\""), QStringLiteral("\"code.bin\"")),
                 QString::fromUtf8(fromFile.OutBytes));
    }
}

void TestCliStreams::refusedPipesWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    QTest::newRow("picture without a format") << QStringList{"preview", "days", "code.bin", "-"} << QByteArray()
                                              << "kalivo-cli preview: a picture written to standard output needs --format png or bmp; see kalivo-cli preview --help";
    // The name out.png is usable, yet a wrong --format is refused and not passed over.
    QTest::newRow("format of another kind") << QStringList{"preview", "days", "code.bin", "out.png", "--format", "gif"} << QByteArray()
                                            << "kalivo-cli preview: the option --format takes png or bmp, not \"gif\"; see kalivo-cli preview --help";
    // The letter is valid and a whole code file is piped in, so the "-" alone causes the refusal.
    QTest::newRow("patch of standard input") << QStringList{"patch", "-", "--jd", "E"} << CodeFile()
                                             << "kalivo-cli patch: CODEFILE is patched in place, so it cannot be standard input (\"-\"); see kalivo-cli patch --help";
    QTest::newRow("write of standard input") << QStringList{"write", "--wristapp", "-", "1"} << CodeFile()
                                             << "kalivo-cli write: the wristapp is patched in place, so it cannot be standard input (\"-\"); see kalivo-cli write --help";
    // Both the code file and the day patterns are asked from the pipe, and the first reader would
    // leave nothing for the second.
    QTest::newRow("standard input twice") << QStringList{"preview", "watch", "3", "-", "--days", "-", "--format", "png", "out.png"} << CodeFile()
                                          << "kalivo-cli preview: standard input (\"-\") can be read only once; see kalivo-cli preview --help";
    // This input is read before it is refused, as the missing block can only be found in the
    // bytes; out.gdw must still not appear.
    QTest::newRow("a code file without the block") << QStringList{"export-days", "-", "out.gdw"} << Filler(50)
                                                   << "kalivo-cli export-days: \"-\" holds no complete day-of-week block after \"KV10C\"";
    // 1 << 20 is 1048576, the largest size taken. One byte more, 1048577, is refused and not cut
    // off.
    QTest::newRow("more than a code file can be") << QStringList{"export-digits", "-", "out.gbd"} << QByteArray((1 << 20) + 1, 'K')
                                                  << "kalivo-cli export-digits: Unable to read standard input: it is larger than 1048576 bytes";
}

void TestCliStreams::refusedPipesWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    const TSources sources;
    const QStringList before = QDir(sources.Dir.path()).entryList(QDir::Files);
    const TCliRun run = sources.Run(arguments, input);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.OutBytes.isEmpty());
    QCOMPARE(run.Err, message + u'\n');
    // entryList sorts by name unless told otherwise, so the lists before and after can be compared
    // directly.
    QCOMPARE(QDir(sources.Dir.path()).entryList(QDir::Files), before);
    // A folder listing cannot show changed content, so code.bin is also compared with the copy
    // from a new fixture.
    QCOMPARE(FileBytes(sources.File("code.bin")), CodeFile());
}

// A folder can be opened as standard input on Linux, but reading it fails, and the system's reason
// must reach the message.
void TestCliStreams::unreadableStandardInputSaysWhy()
{
    if (CliCommand().constLast().endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        QSKIP("the Windows runtime under wine does not give a folder as standard input");
    const TSources sources;
    // QProcess is used directly because sources.Run takes the input as bytes and cannot put a
    // folder there.
    QProcess process;
    process.setProgram(CliCommand().first());
    // The command can hold more than the program, so its remaining entries go before the tool's
    // own arguments.
    process.setArguments(CliCommand().mid(1) + QStringList{"info", "-"});
    process.setStandardInputFile(sources.Dir.path());
    process.start();
    // The exit code is valid only once the process has ended; the 30 seconds keep a hanging tool
    // from blocking the test.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("kalivo-cli info: Unable to read standard input: Is a directory\n"));
}

QTEST_GUILESS_MAIN(TestCliStreams)
#include "tst_CliStreams.moc"
