// write: Write's message lines on standard output, the wristapp read before it is regenerated, and
// failures that leave the app folder as it was.
#include "CliFixture.h"
#include "Unwritable.h"
#include "core/PatchInPlace.h"
#include "lcd/Utils.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "wristapp/FileIo.h"
#include "wristapp/WristappFile.h"

#include "PatchLines.h"

#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

const QStringList kAllWatches = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Goes through the library's own reader, so the tests compare decoded days, digits and letters
// rather than raw offsets. The parts of the result can be empty, so the tests check them with
// QVERIFY before dereferencing them.
kalivo::TWristappContents ReadBack(const QString& path)
{
    return kalivo::ReadWristapp(PathOf(path));
}

// Gives the code that a wristapp's letters block holds for a letter.
std::uint8_t Code(char letter)
{
    // CharToCode reports a position that is one higher than the code, hence the 1 taken off below.
    // Its return value is dropped, so call this only with letters the table holds: a position
    // still at 0 would wrap round to code 255.
    int position = 0;
    (void)kalivo::CharToCode(static_cast<std::uint8_t>(letter), position);
    return static_cast<std::uint8_t>(position - 1);
}

// How a failure case spoils the app folder before the run.
enum class TBreak { Nothing, NoParameterTemplate, TemplateRecordCount };

#ifndef _WIN32
// A socket bound at folder/name for as long as it lives.
class TSocketFile {
public:
    TSocketFile(const QString& folder, const QString& name)
    {
        // Bound by a name relative to its folder, as a socket's path must be short.
        const QString before = QDir::currentPath();
        // The working folder belongs to the whole process, so it is changed just for the bind and
        // put back before the result is looked at. Code that resolves relative paths must not run
        // in between.
        QDir::setCurrent(folder);
        descriptor_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Zeroed as a whole, so the name copied into sun_path is followed by a terminating zero.
        // The copy has no length check: the name has to be shorter than sun_path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(name);
        std::copy(native.begin(), native.end(), address.sun_path);
        // The descriptor is tested first, so a failed socket call skips the bind and ends in the
        // same qFatal.
        const bool bound =
            descriptor_ >= 0 && ::bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        QDir::setCurrent(before);
        if (!bound)
            qFatal("cannot bind a socket in %s", qPrintable(folder));
    }
    // A copy would close the same descriptor a second time, perhaps after the system had given
    // that number to something else.
    TSocketFile(const TSocketFile&) = delete;
    TSocketFile& operator=(const TSocketFile&) = delete;
    // Closing ends the socket but does not take its name out of the folder; that goes when the
    // folder is removed. The constructor aborts on failure, so the descriptor is a real one here.
    ~TSocketFile() { ::close(descriptor_); }

private:
    int descriptor_ = -1;
};
#endif

} // namespace

// Columns of test data travel through QVariant, which has to know these two types. The macro must
// stand at global scope, outside the unnamed namespace that holds TBreak.
Q_DECLARE_METATYPE(TBreak)
Q_DECLARE_METATYPE(kalivo::LetterCodes)

class TestCliWrite : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test
    // itself: it fills the rows for the slot named without that ending, so rename the two
    // together.
    void printsTheMessageLinesOfWrite_data();
    void printsTheMessageLinesOfWrite();
    void patchesWhatTheWristappHeldBeforeItWasRegenerated();
    void optionsReplaceWhatWasRead();
    void lettersGivenTakeTheTableCode_data();
    void lettersGivenTakeTheTableCode();
    void aWristappNotAcceptedIsNotPatched_data();
    void aWristappNotAcceptedIsNotPatched();
    void aWristappThatTakesNothingIsNotPatched_data();
    void aWristappThatTakesNothingIsNotPatched();
    void anUnreadableBlockIsReportedAndPatchedBlank();
    void countsOfOneAreSingular_data();
    void countsOfOneAreSingular();
    void failuresLeaveTheAppFolderAsItWas_data();
    void failuresLeaveTheAppFolderAsItWas();
    void aWristappThatIsNoFileChangesNothing_data();
    void aWristappThatIsNoFileChangesNothing();
    void outsideAnAppFolderOneLineSaysSo_data();
    void outsideAnAppFolderOneLineSaysSo();
};

void TestCliWrite::printsTheMessageLinesOfWrite_data()
{
    QTest::addColumn<bool>("fromAppFolder");
    QTest::newRow("app folder as the working folder") << true;
    QTest::newRow("app folder by --app-dir") << false;
}

void TestCliWrite::printsTheMessageLinesOfWrite()
{
    QFETCH(bool, fromAppFolder);
    TSampleApp app;
    const QStringList watches{"3", "Analog watch"};
    // Both ways of naming the app folder must give the same output. The second run gets no working
    // folder from the test, so only --app-dir can lead the tool to the sample app.
    const TCliRun run = fromAppFolder ? RunCli(QStringList{"write"} + watches, app.Dir.path())
                                      : RunCli(QStringList{"write", "--app-dir", app.Dir.path()} + watches);
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));
    QCOMPARE(run.Out.mid(0, 3), QStringList({"-- Watch list --", "3 - Big time watch", "1 - Analog watch"}));
    // The last seven lines are the two file lines followed by the whole of kPatchLines. The watch
    // list is checked from the front instead, so lines between the two groups are left open.
    QCOMPARE(run.Out.mid(run.Out.size() - 7),
             QStringList({"[i] Parameters file writed", "[i] Code file writed. 768 bytes."}) + kPatchLines);
    // Two watches give 768 bytes here; the tests that write the single watch 4 expect 576.
    QCOMPARE(FileBytes(app.Code()).size(), 768);
    QCOMPARE(FileBytes(app.File(kParameterName)).size(), 28);
    const QByteArray code = FileBytes(app.Code());
    // The marker takes five characters and the version two bytes, so offset 7 is the byte after
    // the version. Two watches were asked for, and 2 must stand there.
    QCOMPARE(int(code.at(code.indexOf("KV10D") + 7)), 2);
}

// The default wristapp is the file Write regenerates: what it held must be read first.
void TestCliWrite::patchesWhatTheWristappHeldBeforeItWasRegenerated()
{
    TSampleApp app;
    // The marks are patched into the app folder's own code file, which the run then overwrites
    // from the template. If the tool read it after regenerating it, the template's blocks would
    // come back instead of the marks and the comparisons below would fail.
    kalivo::TWristappPatch before;
    before.Days = MarkedDays();
    before.Digits = MarkedDigits();
    before.Letters = kalivo::LetterCodes{72, Code('E')}; // a filler code keeps its code
    // The callback receives the patch's message lines, which do not matter while the test is being
    // set up.
    PatchInPlace(PathOf(app.Code()), before, [](const std::string&) {});

    const TCliRun run = RunCli(QStringList{"write"} + kAllWatches, app.Dir.path());
    QCOMPARE(run.ExitCode, 0);
    const kalivo::TWristappContents after = ReadBack(app.Code());
    QVERIFY(after.Days && after.Digits && after.Letters);
    QVERIFY(*after.Days == MarkedDays());
    QVERIFY(*after.Digits == MarkedDigits());
    // The extra parentheses keep the comma inside the braces from being taken as a separator of
    // macro arguments.
    QCOMPARE(*after.Letters, (kalivo::LetterCodes{72, Code('E')}));
}

void TestCliWrite::optionsReplaceWhatWasRead()
{
    TSampleApp app;
    // The pattern files go into the folder the tool runs in, because the options name them by
    // relative paths.
    WriteFileBytes(app.File("days.gdw"), Bytes(kalivo::FormatDowPatternFile(MarkedDays())));
    WriteFileBytes(app.File("digits.gbd"), Bytes(kalivo::FormatBigPatternFile(MarkedDigits())));
    // Covers both spellings of an option, value as the next argument and value after an equals
    // sign, as well as letters outside ASCII. The first letter code belongs to --jd and the second
    // to --wn, so the codes expected below are 70 for the euro sign and 73 for the umlaut.
    const TCliRun run = RunCli({"write", "--days", "days.gdw", "--digits=digits.gbd", "--jd", "€", "--wn", "Ä",
                                "Big time watch"},
                               app.Dir.path());
    QCOMPARE(run.ExitCode, 0);
    const kalivo::TWristappContents after = ReadBack(app.Code());
    QVERIFY(after.Days && after.Digits && after.Letters);
    QVERIFY(*after.Days == MarkedDays());
    QVERIFY(*after.Digits == MarkedDigits());
    QCOMPARE(*after.Letters, (kalivo::LetterCodes{70, 73}));
}

void TestCliWrite::lettersGivenTakeTheTableCode_data()
{
    // Separates a letter kept from a letter given again, though both look the same on the watch.
    // With 69 read and no option, 69 is written back; with "$" given, the code becomes 40, the
    // first place of that letter in the table. The other code must stay as it was read, so 90
    // survives in the second row.
    QTest::addColumn<kalivo::LetterCodes>("codesRead");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<kalivo::LetterCodes>("codesWritten");
    // 69 is the table's second "$" (its first is 40); a code past the table shows a blank (10).
    QTest::newRow("none given: both codes read stay") << kalivo::LetterCodes{69, 90} << QStringList{}
                                                      << kalivo::LetterCodes{69, 90};
    QTest::newRow("the letter read given again") << kalivo::LetterCodes{69, 90} << QStringList{"--jd", "$"}
                                                 << kalivo::LetterCodes{40, 90};
    QTest::newRow("the blank read given again") << kalivo::LetterCodes{69, 90} << QStringList{"--wn", " "}
                                                << kalivo::LetterCodes{69, 10};
    // The options come in the opposite order to the codes, so a code must follow its option's name
    // and not its place on the command line.
    QTest::newRow("both given") << kalivo::LetterCodes{69, 90} << QStringList{"--wn= ", "--jd=$"}
                                << kalivo::LetterCodes{40, 10};
}

void TestCliWrite::lettersGivenTakeTheTableCode()
{
    QFETCH(kalivo::LetterCodes, codesRead);
    QFETCH(QStringList, options);
    QFETCH(kalivo::LetterCodes, codesWritten);
    TSampleApp app;
    // Only the letters are set in this patch; the run then has to pick these codes up from the app
    // folder's code file.
    kalivo::TWristappPatch before;
    before.Letters = codesRead;
    PatchInPlace(PathOf(app.Code()), before, [](const std::string&) {});

    const TCliRun run = RunCli(QStringList{"write"} + options + QStringList{"3"}, app.Dir.path());
    QCOMPARE(run.ExitCode, 0);
    const kalivo::TWristappContents after = ReadBack(app.Code());
    QVERIFY(after.Letters);
    QCOMPARE(*after.Letters, codesWritten);
}

void TestCliWrite::aWristappNotAcceptedIsNotPatched_data()
{
    QTest::addColumn<QByteArray>("wristapp"); // empty: no file at all
    QTest::addColumn<QString>("problem");     // PATH stands for the wristapp's path
    // In the tool's words, not the window's, which name a button.
    QTest::newRow("missing") << QByteArray() << "nothing was patched: there is no wristapp at \"PATH\"";
    QTest::newRow("no version block")
        << Filler(200) << "nothing was patched: \"PATH\" is no wristapp, as it holds no version block after \"KV10D\"";
    QTest::newRow("wrong version") << Filler(20) + VersionBlock(2, 3, 5)
                                   << "[!] Wristapp found but it's not the correct version. The wristapp version found is 2.3";
}

// Exit status 1 means that the pair of files in the app folder was written but the separate
// wristapp was not patched. This differs from status 2 in the failure tests below, where the app
// folder keeps its old files.
void TestCliWrite::aWristappNotAcceptedIsNotPatched()
{
    QFETCH(QByteArray, wristapp);
    QFETCH(QString, problem);
    TSampleApp app;
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(kCodeName);
    // An empty value makes no file, which is the "missing" row; the path then names something that
    // does not exist in a folder that does.
    if (!wristapp.isEmpty())
        WriteFileBytes(path, wristapp);
    // Taken before the run so that the end of the test can show that the template was only read,
    // even though it bears the same file name as the code file and the wristapp.
    const QByteArray template_ = FileBytes(app.File("Kalivo/" + kCodeName));

    const TCliRun run = RunCli({"write", "--app-dir", app.Dir.path(), "--wristapp", path, "4"});
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.Err, "kalivo-cli write: " + QString(problem).replace(QStringLiteral("PATH"), path) + u'\n');
    // No line may follow the code file's line, since patch lines would come after it.
    QCOMPARE(run.Out.last(), "[i] Code file writed. 576 bytes.");
    QCOMPARE(FileBytes(app.Code()).size(), 576);
    // For the "missing" row both sides are empty bytes, so a wristapp with contents created by the
    // tool would be noticed as well.
    QCOMPARE(FileBytes(path), wristapp);
    QCOMPARE(FileBytes(app.File("Kalivo/" + kCodeName)), template_);
}

void TestCliWrite::aWristappThatTakesNothingIsNotPatched_data()
{
    QTest::addColumn<bool>("closedFolder"); // else the wristapp holds no block to patch
    QTest::newRow("in a folder that takes no new file") << true;
    QTest::newRow("holding only the version marker") << false;
}

// Accepted, yet not patched: the exit status says so as for a wristapp not accepted; a wristapp
// that cannot be replaced refuses the whole Write, the pair included (all files or none).
void TestCliWrite::aWristappThatTakesNothingIsNotPatched()
{
    QFETCH(bool, closedFolder);
    TSampleApp app;
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(kCodeName);
    // The closed folder gets a copy of a complete wristapp, so only the folder can stop the patch.
    // The other row has the marker and version 2.2 and then ends, which is enough to be accepted
    // but leaves nothing to patch.
    const QByteArray wristapp = closedFolder ? FileBytes(app.Code()) : Filler(20) + Block("KV10D", Raw({2, 2}));
    WriteFileBytes(path, wristapp);
    // Filled only after the wristapp has been written, as the folder takes no new file from then
    // on. Being declared after the temporary folder, it is destroyed before that folder is
    // removed.
    std::optional<TUnwritable> closed;
    if (closedFolder) {
        closed.emplace(elsewhere.path());
        // A user with wide rights can write even into a closed folder; the row would then prove
        // nothing, so it is skipped.
        if (!closed->Holds())
            QSKIP("this file system lets the test's user write into any folder");
    }

    const QByteArray codeBefore = FileBytes(app.Code());
    const TCliRun run = RunCli({"write", "--app-dir", app.Dir.path(), "--wristapp", path, "4"});
    // The closed folder refuses everything with 2, while the wristapp without blocks leaves a
    // finished pair and gives 1.
    QCOMPARE(run.ExitCode, closedFolder ? 2 : 1);
    // The folder is compared in the form in which the tool prints it, which can differ from the
    // path known to the test.
    const QString folder = ToolAbsolutePath(QFileInfo(elsewhere.path()).absoluteFilePath());
    if (closedFolder)
        QVERIFY2(IsClosedFolderLine(run.Out.last(), folder, *closed), qPrintable(run.Out.last()));
    else
        QCOMPARE(run.Out.last(), QStringLiteral("[i] Code file writed. 576 bytes."));
    if (closedFolder) {
        // The text after the colon is the system's reason and is left open; the count of line ends
        // ensures that nothing else was reported.
        QVERIFY2(run.Err.startsWith("kalivo-cli write: Unable to create \"" + path + "\": ") &&
                     run.Err.count(u'\n') == 1,
                 qPrintable(run.Err));
        // The app folder itself could be written to, so unchanged bytes here show that the tool
        // held the pair back because of the wristapp.
        QCOMPARE(FileBytes(app.Code()), codeBefore);
    } else {
        QVERIFY2(run.Err.endsWith("kalivo-cli write: nothing was patched in \"" + path + "\"\n"), qPrintable(run.Err));
        QCOMPARE(FileBytes(app.Code()).size(), 576);
    }
    QCOMPARE(FileBytes(path), wristapp);
}

void TestCliWrite::anUnreadableBlockIsReportedAndPatchedBlank()
{
    TSampleApp app;
    // An accepted wristapp elsewhere that holds only letters and the version block.
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(kCodeName);
    // The days and digits blocks are left out on purpose, and the filler on both sides shows
    // whether the patch strays beyond its blocks. The 9 stands where the patch has to put its own
    // value.
    const QByteArray wristapp = Filler(30) + Block("KV10S", Raw({11, 12})) + VersionBlock(2, 2, 9) + Filler(4);
    WriteFileBytes(path, wristapp);

    const TCliRun run = RunCli({"write", "--app-dir", app.Dir.path(), "--wristapp", path, "5", "3"});
    // Blocks that cannot be read are reported on the error output but do not make the run fail,
    // unlike a wristapp that is not accepted.
    QCOMPARE(run.ExitCode, 0);
    const QString prefix = "kalivo-cli write: Unable to open the wristapp or wrong file. \"" + path + "\" holds ";
    QCOMPARE(run.Err, prefix + "no complete day-of-week block after \"KV10C\"; blank days are patched\n" + prefix +
                          "no complete big-digit block after \"KV10B\"; blank digits are patched\n");
    // Only the second to fourth of the patch lines are expected at the end, not the whole list as
    // in printsTheMessageLinesOfWrite.
    QCOMPARE(run.Out.mid(run.Out.size() - 3), kPatchLines.mid(1, 3));
    QByteArray expected = wristapp;
    // The sole byte that may change is the one after the version, from 9 to 2 for the two watches
    // given. The letters 11 and 12 were read and are written back as they were.
    expected[expected.indexOf("KV10D") + 7] = 2;
    QCOMPARE(FileBytes(path), expected);
    // The regenerated file in the app folder is not the wristapp here: it keeps the template's blocks.
    QVERIFY(ReadBack(app.Code()).Days == ReadBack(app.File("Kalivo/" + kCodeName)).Days);
}

void TestCliWrite::failuresLeaveTheAppFolderAsItWas_data()
{
    // Messages are compared from their beginning, so a row may give just the first words, as those
    // for the numbers 0 and 11 do. These two lie right outside the valid range of 1 to 10.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TBreak>("spoil");
    QTest::addColumn<QString>("message");
    QTest::newRow("start of several names") << QStringList{"big"} << TBreak::Nothing
                                            << "\"big\" names more than one watch: Big time watch, Big binary watch, Big analog watch; see kalivo-cli write --help";
    QTest::newRow("more than a name") << QStringList{"Big time watches"} << TBreak::Nothing
                                      << "\"Big time watches\" is no watch: give a number from 1 to 10 or the start of a watch's name; see kalivo-cli write --help";
    QTest::newRow("number 0") << QStringList{"0"} << TBreak::Nothing << "\"0\" is no watch";
    QTest::newRow("number 11") << QStringList{"11"} << TBreak::Nothing << "\"11\" is no watch";
    // Duplicates are found by the watch meant and not by the text typed: "3" and "Big time watch"
    // differ as arguments but name the same watch.
    QTest::newRow("same watch by number and name") << QStringList{"3", "Big time watch"} << TBreak::Nothing
                                                   << "the watch 3 (Big time watch) is given twice";
    QTest::newRow("small letter") << QStringList{"--jd", "d", "1"} << TBreak::Nothing
                                  << "the watch cannot show \"d\" given to --jd";
    QTest::newRow("two letters") << QStringList{"--wn", "WK", "1"} << TBreak::Nothing
                                 << "the option --wn takes exactly one character, not \"WK\"";
    QTest::newRow("empty letter") << QStringList{"--wn=", "1"} << TBreak::Nothing
                                  << "the option --wn takes exactly one character, not \"\"";
    QTest::newRow("filler byte") << QStringList{"--jd", "²", "1"} << TBreak::Nothing
                                 << "the watch cannot show \"²\" given to --jd";
    QTest::newRow("pattern file missing") << QStringList{"--days", "absent.gdw", "1"} << TBreak::Nothing
                                          << "Unable to open \"absent.gdw\"";
    // These two rows swap the kinds of pattern file. Both files exist and are well formed, so the
    // refusal must come from their contents being of the other kind.
    QTest::newRow("days from a big-digit file") << QStringList{"--days", "patterns/digits.gbd", "1"} << TBreak::Nothing
                                                << "\"patterns/digits.gbd\" is a big-digit pattern file, not a day-of-week pattern file";
    QTest::newRow("digits from a day file") << QStringList{"--digits", "patterns/days.GDW", "3"} << TBreak::Nothing
                                            << "\"patterns/days.GDW\" is a day-of-week pattern file, not a big-digit pattern file";
    QTest::newRow("no parameter template") << QStringList{"1"} << TBreak::NoParameterTemplate
                                           << "Unable to open \"" + ToolPath("./Kalivo/" + kParameterName) + "\"";
    QTest::newRow("template of 17 records") << QStringList{"1"} << TBreak::TemplateRecordCount
                                            << "the wristapp generation stopped; nothing was written";
}

void TestCliWrite::failuresLeaveTheAppFolderAsItWas()
{
    QFETCH(QStringList, arguments);
    QFETCH(TBreak, spoil);
    QFETCH(QString, message);
    TSampleApp app;
    // Pattern files of both kinds, in a folder of their own so the app folder holds only its two files.
    QVERIFY(QDir(app.Dir.path()).mkdir("patterns"));
    WriteFileBytes(app.File("patterns/days.GDW"), Bytes(kalivo::FormatDowPatternFile(MarkedDays())));
    WriteFileBytes(app.File("patterns/digits.gbd"), Bytes(kalivo::FormatBigPatternFile(MarkedDigits())));
    if (spoil == TBreak::NoParameterTemplate)
        QVERIFY(QFile::remove(app.File("Kalivo/" + kParameterName)));
    if (spoil == TBreak::TemplateRecordCount) {
        QByteArray code = FileBytes(app.File("Kalivo/" + kCodeName));
        // Byte 5 of the template is where the record count is read from: with 17 there, the tool
        // must report 17 records instead of 18. The rest of the template stays whole, so the count
        // alone causes the stop.
        code[5] = 17;
        WriteFileBytes(app.File("Kalivo/" + kCodeName), code);
    }
    // Both snapshots are taken after the spoiling, which touches only the Kalivo folder of
    // templates.
    const QByteArray code = FileBytes(app.Code());
    const QByteArray parameters = FileBytes(app.File(kParameterName));

    const TCliRun run = RunCli(QStringList{"write"} + arguments, app.Dir.path());
    QCOMPARE(run.ExitCode, 2);
    // One line end in all means exactly one line of error, with no second message behind the
    // expected one.
    QVERIFY2(run.Err.startsWith("kalivo-cli write: " + message) && run.Err.count(u'\n') == 1, qPrintable(run.Err));
    // Bad arguments stop the tool before Write; a bad template stops Write after its first lines.
    QCOMPARE(run.Out.isEmpty(), spoil == TBreak::Nothing);
    if (spoil == TBreak::TemplateRecordCount)
        QCOMPARE(run.Out.last(), "[!] The code template holds 17 records instead of 18");
    QCOMPARE(FileBytes(app.Code()), code);
    QCOMPARE(FileBytes(app.File(kParameterName)), parameters);
    // Counts plain files directly in the app folder: the code and the parameter file. The folders
    // of templates and patterns do not count, so a temporary file left behind would make it three.
    QCOMPARE(QDir(app.Dir.path()).entryList(QDir::Files).size(), 2);
}

void TestCliWrite::countsOfOneAreSingular_data()
{
    // The singular has to be right in two places, "1 byte" and "1 record", and for both templates.
    // The lines are compared whole, so "1 bytes" would not pass.
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("code template of one byte") << kCodeName << 1
        << QStringList{"[i] Code file readed. 1 byte.", "[!] The code template is 1 byte, too short for a database header"};
    QTest::newRow("code template of one record") << kCodeName << 0 << QStringList{"[!] The code template holds 1 record instead of 18"};
    QTest::newRow("parameter template of one byte") << kParameterName << 1
        << QStringList{"kalivo-cli write: Unable to read the 28-byte parameter record of \"" + ToolPath("./Kalivo/" + kParameterName) + "\": the file has 1 byte"};
}

// A size of 0 keeps the template whole but gives it a count of one record.
void TestCliWrite::countsOfOneAreSingular()
{
    QFETCH(QString, templateName);
    QFETCH(int, size);
    QFETCH(QStringList, lines);
    TSampleApp app;
    QByteArray bytes = FileBytes(app.File("Kalivo/" + templateName));
    // Sizes above 0 cut the template down to that many bytes; otherwise the count in byte 5 is set
    // to 1 and the length is kept, which gets the tool past its check for a file that is too
    // short.
    if (size > 0)
        bytes.truncate(size);
    else
        bytes[5] = 1;
    WriteFileBytes(app.File("Kalivo/" + templateName), bytes);
    const TCliRun run = RunCli({"write", "1"}, app.Dir.path());
    QCOMPARE(run.ExitCode, 2);
    // The code template's complaints come on standard output and the parameter template's on the
    // error output, so both are searched as one list.
    const QStringList shown = run.Out + run.Err.split(u'\n');
    for (const QString& line : lines)
        QVERIFY2(shown.contains(line), qPrintable(shown.join(u'\n')));
}

void TestCliWrite::aWristappThatIsNoFileChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "pipe" << "it is a named pipe, not a regular file";
    // The system's own text for the error is expected, so it is fetched at run time instead of
    // being spelled out.
    QTest::newRow("folder") << "folder" << QString::fromLocal8Bit(std::strerror(EISDIR));
    QTest::newRow("dangling link") << "link" << "it is a link to \"nowhere\", which does not exist";
    QTest::newRow("device") << "device" << "it is a device, not a regular file";
    QTest::newRow("socket") << "socket" << "it is a socket, not a regular file";
}

void TestCliWrite::aWristappThatIsNoFileChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
#ifdef _WIN32
    const bool windows = true;
#else
    // A test built for another system may still drive a Windows program, so the end of the command
    // decides and not only the platform of the test.
    const bool windows = CliCommand().constLast().endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
#endif
    // The folder row needs nothing special from the system and runs everywhere.
    if (kind != "folder" && windows)
        QSKIP("pipes, devices, sockets and links are the Linux system's");
    TSampleApp app;
    QVERIFY(QDir(app.Dir.path()).mkdir("elsewhere"));
    // Relative to the app folder, where the tool runs, and expected in the message just as it was
    // given.
    QString path = "elsewhere/" + kCodeName;
    if (kind == "folder")
        QVERIFY(QDir(app.Dir.path()).mkdir(path));
    if (kind == "device")
        path = QStringLiteral("/dev/null");
#ifndef _WIN32
    const QByteArray native = QFile::encodeName(app.File(path));
    // Nobody opens the other end of this pipe, so a tool that simply opened it for reading would
    // wait without end. It has to look at the kind of file first.
    if (kind == "pipe")
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    // A link's target counts from the link's own folder, where nothing of that name exists.
    if (kind == "link")
        QCOMPARE(::symlink("nowhere", native.constData()), 0);
    // Declared outside the condition so that the socket is still open while the tool runs.
    std::optional<TSocketFile> socket;
    if (kind == "socket")
        socket.emplace(app.File("elsewhere"), kCodeName);
#endif
    const QByteArray code = FileBytes(app.Code());
    const QByteArray parameters = FileBytes(app.File(kParameterName));

    const TCliRun run = RunCli({"write", "--wristapp", path, "1"}, app.Dir.path());
    QCOMPARE(run.ExitCode, 2);
    // Empty output shows that the wristapp is refused before Write prints its first line, unlike a
    // bad template, which is noticed later.
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(run.Err, "kalivo-cli write: Unable to open \"" + path + "\": " + reason + u'\n');
    QCOMPARE(FileBytes(app.Code()), code);
    QCOMPARE(FileBytes(app.File(kParameterName)), parameters);
}

void TestCliWrite::outsideAnAppFolderOneLineSaysSo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The placeholder takes the folder as it was given: a dot when the working folder is meant,
    // otherwise the argument of --app-dir, not an absolute path.
    const QString noAppFolder = "kalivo-cli write: \"%1\" is no APP folder: it holds no Kalivo folder of templates; "
                                "run write in the APP folder or name it with --app-dir";
    QTest::newRow("in an empty folder") << QStringList{"write", "1"} << noAppFolder.arg(".");
    QTest::newRow("an APP folder that is not there") << QStringList{"write", "--app-dir", "nowhere", "1"}
                                                     << noAppFolder.arg("nowhere");
    // A good wristapp named by option does not make up for the lack of templates.
    QTest::newRow("with a wristapp elsewhere") << QStringList{"write", "--wristapp", "watch.bin", "3"}
                                               << noAppFolder.arg(".");
}

void TestCliWrite::outsideAnAppFolderOneLineSaysSo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QTemporaryDir folder;
    const TSampleApp app;
    // Put there for all the rows, with the bytes of a complete wristapp, so that the last row
    // cannot fail because of the wristapp itself.
    WriteFileBytes(folder.filePath("watch.bin"), FileBytes(app.Code()));
    const TCliRun run = RunCli(arguments, folder.path());
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(run.Err, message + u'\n');
    // The list must hold just the file the test put there, so neither a code or parameter file nor
    // a new folder may appear. The System flag also lists special files and broken links.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"watch.bin"});
    QCOMPARE(FileBytes(folder.filePath("watch.bin")), FileBytes(app.Code()));
}

// Supplies a main with a QCoreApplication, so the test runs without a display. The moc file is
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestCliWrite)
#include "tst_CliWrite.moc"
