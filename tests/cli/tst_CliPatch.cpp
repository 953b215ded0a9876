// patch: only the blocks named, only into an accepted wristapp that holds them.
#include "Unwritable.h"
#include "CliFixture.h"
#include "PatchLines.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/WristappFile.h"

#include <QTest>

namespace {

// Builds small code files out of marked blocks, runs the tool's patch command on them and compares
// the whole file afterwards, along with the exit code and the printed lines. TBlocks describes the
// contents of such a file, CodeFile turns it into bytes, and TPatchFolder puts those bytes in a
// temporary folder together with pattern files to patch from. Most expected files are built by
// CodeFile from a changed TBlocks; where blocks overlap, Patched computes them with the library's
// own patch. Exit code 0 means all was patched, 1 that the code file or its folder stood in the
// way, 2 that the arguments or input files were bad.
struct TBlocks {
    kalivo::DayPatterns Days = kalivo::BlankDays();
    // The julian letter's code comes first, the week letter's second. Letters A to Z run from 11
    // to 36, so 14 is D and 33 is W.
    QByteArray Letters = Raw({14, 33});
    int Count = 4;
    kalivo::DigitPatterns Digits = kalivo::BlankDigits();
};

// Filler between the blocks, so a write beside a block shows.
QByteArray CodeFile(const TBlocks& blocks)
{
    // The blocks stand in the order days, letters, version with count, digits. Comparing a whole
    // file built this way also catches a changed byte in the filler or in a block that was not
    // named.
    return Filler(20) + Block("KV10C", AsBytes(kalivo::EncodeDayBlock(blocks.Days))) + Filler(7, 1) +
           Block("KV10S", blocks.Letters) + Filler(3, 2) + VersionBlock(2, 2, blocks.Count) + Filler(11, 3) +
           Block("KV10B", AsBytes(kalivo::EncodeDigitBlock(blocks.Digits))) + Filler(9, 4);
}

// Gives the bytes the library's single patch leaves, for files whose blocks overlap and which
// CodeFile therefore cannot describe.
[[nodiscard]] QByteArray Patched(const QByteArray& code, const kalivo::TWristappPatch& patch)
{
    std::vector<std::uint8_t> bytes(code.begin(), code.end());
    (void)kalivo::PatchWristapp(bytes, patch);
    // This QByteArray constructor copies the bytes, so the result outlives the local vector.
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// A code file in a folder with a day and a digit pattern file beside it.
struct TPatchFolder {
    QTemporaryDir Dir;
    // Must stay below Dir: members are initialised in the order of declaration, and this path is
    // made from Dir.
    QString Code = Dir.filePath(kCodeName);

    explicit TPatchFolder(const QByteArray& code)
    {
        WriteFileBytes(Code, code);
        WriteFileBytes(Dir.filePath("days.gdw"), Bytes(kalivo::FormatDowPatternFile(MarkedDays())));
        WriteFileBytes(Dir.filePath("digits.gbd"), Bytes(kalivo::FormatBigPatternFile(MarkedDigits())));
    }
    // The tool runs inside the folder, so the rows can name days.gdw and digits.gbd without a
    // path, and messages show the short names.
    [[nodiscard]] TCliRun Patch(const QStringList& options) const
    {
        return RunCli(QStringList{"patch", kCodeName} + options, Dir.path());
    }
};

} // namespace

// QTest can only carry TBlocks in a data column once it is a known metatype. The macro has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TBlocks)

class TestCliPatch : public QObject {
    Q_OBJECT
private slots:
    void patchesOnlyTheBlocksNamed_data();
    void patchesOnlyTheBlocksNamed();
    void reportsABlockWhoseMarkerWasWrittenOver_data();
    void reportsABlockWhoseMarkerWasWrittenOver();
    void refusesAFolderThatTakesNoNewFile();
    void refusesAFileItCannotPatch_data();
    void refusesAFileItCannotPatch();
    void badValuesFail_data();
    void badValuesFail();
};

// Each row gives the blocks before, the options, the lines expected and the blocks after. Starting
// from one common set and changing a single member shows that the others stay as they were.
void TestCliPatch::patchesOnlyTheBlocksNamed_data()
{
    QTest::addColumn<TBlocks>("before");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<TBlocks>("after");
    const TBlocks start;
    TBlocks days = start;
    days.Days = MarkedDays();
    TBlocks digits = start;
    digits.Digits = MarkedDigits();
    TBlocks julian = start;
    julian.Letters = Raw({70, 33});
    TBlocks week = start;
    week.Letters = Raw({14, 73});
    TBlocks count = start;
    count.Count = 10;
    // Z is code 36 and the character 0 is code 0, matching --jd Z and --wn 0 in the row that
    // patches everything.
    TBlocks all{MarkedDays(), Raw({36, 0}), 1, MarkedDigits()};
    TBlocks filler = start;
    // Code 72 must survive when only the week letter is given: {72, 33} with --wn A becomes {72,
    // 11}.
    filler.Letters = Raw({72, 33});
    TBlocks fillerKept = start;
    fillerKept.Letters = Raw({72, 11});

    QTest::newRow("days") << start << QStringList{"--days", "days.gdw"} << QStringList{kDaysLine} << days;
    QTest::newRow("digits") << start << QStringList{"--digits=digits.gbd"} << QStringList{kDigitsLine} << digits;
    // The two letters share one block, so naming either prints both lines, although only the byte
    // of the named one changes.
    QTest::newRow("julian letter alone") << start << QStringList{"--jd", "€"} << QStringList{kJulianLine, kWeekLine}
                                         << julian;
    QTest::newRow("week letter alone") << start << QStringList{"--wn=Ä"} << QStringList{kJulianLine, kWeekLine} << week;
    QTest::newRow("count") << start << QStringList{"--count", "10"} << QStringList{kCountLine} << count;
    // The options come in the reverse of the patching order; the lines must still follow the
    // patching order.
    QTest::newRow("everything, in patching order")
        << start << QStringList{"--count", "1", "--digits", "digits.gbd", "--wn", "0", "--jd", "Z", "--days", "days.gdw"}
        << QStringList{kDaysLine, kJulianLine, kWeekLine, kCountLine, kDigitsLine} << all;
    QTest::newRow("a filler code stays") << filler << QStringList{"--wn", "A"} << QStringList{kJulianLine, kWeekLine}
                                         << fillerKept;
    // The other letter's byte is not decoded and encoded again: a code whose character has an
    // earlier code, or one past the table, stays as it is.
    TBlocks sharedCode = start;
    // Codes 40 and 69 both show a dollar sign. Decoding and encoding 69 again would give 40, so
    // the untouched week byte has to be carried over as a number.
    sharedCode.Letters = Raw({14, 69});
    TBlocks sharedCodeKept = start;
    sharedCodeKept.Letters = Raw({11, 69});
    TBlocks pastTable = start;
    pastTable.Letters = Raw({86, 200});
    TBlocks pastTableKept = start;
    pastTableKept.Letters = Raw({86, 11});
    QTest::newRow("the week code sharing its character stays") << sharedCode << QStringList{"--jd", "A"}
                                                               << QStringList{kJulianLine, kWeekLine} << sharedCodeKept;
    QTest::newRow("a julian code past the table stays") << pastTable << QStringList{"--wn", "A"}
                                                        << QStringList{kJulianLine, kWeekLine} << pastTableKept;
    // A letter given is the table's code for it, even where the code read shows that character.
    TBlocks secondDollar = start;
    // The opposite case: here the dollar sign is given, so 69 becomes 40 even though the character
    // shown stays the same.
    secondDollar.Letters = Raw({69, 33});
    TBlocks firstDollar = start;
    firstDollar.Letters = Raw({40, 33});
    TBlocks blankShown = start;
    // Code 200 lies past the table and shows as a blank. A blank given with --wn must still be
    // written as its own code, 10.
    blankShown.Letters = Raw({14, 200});
    TBlocks blankGiven = start;
    blankGiven.Letters = Raw({14, 10});
    QTest::newRow("a letter given over a later code of it") << secondDollar << QStringList{"--jd", "$"}
                                                            << QStringList{kJulianLine, kWeekLine} << firstDollar;
    QTest::newRow("a blank given over a code past the table") << blankShown << QStringList{"--wn", " "}
                                                              << QStringList{kJulianLine, kWeekLine} << blankGiven;
}

// Output, exit code and file are checked together, so a run that reports a block without writing
// it fails, and so does the reverse.
void TestCliPatch::patchesOnlyTheBlocksNamed()
{
    QFETCH(TBlocks, before);
    QFETCH(QStringList, options);
    QFETCH(QStringList, lines);
    QFETCH(TBlocks, after);
    const TPatchFolder folder(CodeFile(before));
    const TCliRun run = folder.Patch(options);
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));
    QCOMPARE(run.Out, lines);
    QCOMPARE(FileBytes(folder.Code), CodeFile(after));
}

void TestCliPatch::reportsABlockWhoseMarkerWasWrittenOver_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("after"); // what the window's one patch of them all writes
    const QByteArray days = AsBytes(kalivo::EncodeDayBlock(kalivo::BlankDays()));
    const QByteArray digits = AsBytes(kalivo::EncodeDigitBlock(kalivo::BlankDigits()));
    // A marker inside the bytes of a block patched before it: that block's patch writes over it.
    const QByteArray lettersInDays = Filler(20) + Block("KV10C", Block("KV10S", Raw({14, 33})) + Filler(77)) +
                                     VersionBlock(2, 2, 4) + Block("KV10B", digits);
    // The same with the version block: 5 bytes of marker, 2 of version and 1 of count, plus 76 of
    // filler, make 84. The version can still be read before the days are patched.
    const QByteArray versionInDays = Filler(20) + Block("KV10C", VersionBlock(2, 2, 4) + Filler(76)) +
                                     Block("KV10S", Raw({14, 33})) + Block("KV10B", digits);
    // The two letter bytes are the K and V that begin the digit marker, so patching a letter
    // destroys that marker.
    const QByteArray digitsInLetters = Filler(20) + Block("KV10C", days) + VersionBlock(2, 2, 4) +
                                       Block("KV10S", Block("KV10B", digits));
    const auto skipped = [](const QString& block) {
        return "[!] The " + block + " is not patched: a block patched before it wrote over its marker";
    };
    kalivo::TWristappPatch daysAndJulian;
    daysAndJulian.Days = MarkedDays();
    // A patch carries both letter codes at once: 15 is the E from --jd, 33 the W already in the
    // file.
    daysAndJulian.Letters = kalivo::LetterCodes{15, 33};
    kalivo::TWristappPatch daysCountAndWeek;
    daysCountAndWeek.Days = MarkedDays();
    daysCountAndWeek.Letters = kalivo::LetterCodes{14, 33};
    // The count is part of the expected patch although its marker will be gone by then, since the
    // expected bytes come from one patch of all the blocks named.
    daysCountAndWeek.Count = 9;
    kalivo::TWristappPatch julianAndDigits;
    // --jd 0 puts code 0 over the K. The week code stays what the file holds there, the V of the
    // digit marker.
    julianAndDigits.Letters = kalivo::LetterCodes{0, 'V'};
    julianAndDigits.Digits = MarkedDigits();
    QTest::newRow("letters inside the days") << lettersInDays << QStringList{"--jd", "E", "--days", "days.gdw"}
                                             << QStringList{kDaysLine, skipped("letters block after \"KV10S\"")}
                                             << Patched(lettersInDays, daysAndJulian);
    // The letters block lies outside the days here, so it is still patched after them, and only
    // the count is reported as skipped.
    QTest::newRow("the count inside the days")
        << versionInDays << QStringList{"--days", "days.gdw", "--count", "9", "--wn", "W"}
        << QStringList{kDaysLine, kJulianLine, kWeekLine, skipped("count byte after \"KV10D\"")}
        << Patched(versionInDays, daysCountAndWeek);
    QTest::newRow("digits inside the letters")
        << digitsInLetters << QStringList{"--digits", "digits.gbd", "--jd", "0"}
        << QStringList{kJulianLine, kWeekLine, skipped("big-digit block after \"KV10B\"")}
        << Patched(digitsInLetters, julianAndDigits);
}

// The blocks that can be patched are, as the window's Write patches them; the exit status tells
// that one named was not.
void TestCliPatch::reportsABlockWhoseMarkerWasWrittenOver()
{
    QFETCH(QByteArray, code);
    QFETCH(QStringList, options);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, after);
    const TPatchFolder folder(code);
    const TCliRun run = folder.Patch(options);
    // A skipped block gives 1 even though other blocks were written. The notice belongs to the
    // normal output, so standard error stays empty.
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));
    QCOMPARE(run.Out, lines);
    QCOMPARE(FileBytes(folder.Code), after);
}

void TestCliPatch::refusesAFolderThatTakesNoNewFile()
{
    const TPatchFolder folder(CodeFile({}));
    const QByteArray before = FileBytes(folder.Code);
    // Declared after the folder and so destroyed before it, ahead of the removal of the temporary
    // directory.
    const TUnwritable unwritable(folder.Dir.path());
    // Some users and file systems can write regardless; the refusal cannot be provoked there, so
    // the test is skipped.
    if (!unwritable.Holds())
        QSKIP("this file system lets the test's user write into any folder");
    const TCliRun run = folder.Patch({"--count", "7"});
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.Out.size(), 1);
    QVERIFY2(IsClosedFolderLine(run.Out.first(), ToolAbsolutePath(QFileInfo(folder.Dir.path()).absoluteFilePath()),
                                unwritable),
             qPrintable(run.Out.first()));
    // The refusal must come before any byte of the code file changes.
    QCOMPARE(FileBytes(folder.Code), before);
}

void TestCliPatch::refusesAFileItCannotPatch_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("problem");
    const QByteArray full = CodeFile({});
    // The day block is complete, so the version 1.7 alone is the reason to refuse.
    QTest::newRow("wrong version") << Filler(20) + Block("KV10C", Filler(84)) + VersionBlock(1, 7)
                                   << QStringList{"--days", "days.gdw"}
                                   << "[!] Wristapp found but it's not the correct version. The wristapp version found is 1.7; nothing was patched";
    QTest::newRow("no version block") << Filler(20) + Block("KV10C", Filler(84)) << QStringList{"--days", "days.gdw"}
                                      << "nothing was patched: \"kalivo_code_018.bin\" is no wristapp, as it holds no version block after \"KV10D\"";
    QTest::newRow("empty file") << QByteArray() << QStringList{"--count", "3"}
                                << "nothing was patched: \"kalivo_code_018.bin\" is no wristapp, as it holds no version block after \"KV10D\"";
    // The letters could be patched, but one missing block among those named stops the whole patch.
    QTest::newRow("day block missing, letters present")
        << Filler(20) + Block("KV10S", Raw({14, 33})) + VersionBlock(2, 2) << QStringList{"--jd", "E", "--days", "days.gdw"}
        << "\"kalivo_code_018.bin\" holds no complete day-of-week block after \"KV10C\"; nothing was patched";
    // All the missing blocks that were named are listed in one message. The day block is missing
    // too, but no option asks for it, so it is not mentioned.
    QTest::newRow("letters and digits missing")
        << Filler(20) + VersionBlock(2, 2) << QStringList{"--digits", "digits.gbd", "--wn", "E"}
        << "\"kalivo_code_018.bin\" holds no complete letters block after \"KV10S\", no complete big-digit block after \"KV10B\"; nothing was patched";
    // The two version bytes are there, so the version is accepted; only the count byte that should
    // follow them is missing.
    QTest::newRow("count byte cut off") << Block("KV10C", Filler(84)) + Block("KV10D", Raw({2, 2}))
                                        << QStringList{"--count", "3", "--days", "days.gdw"}
                                        << "\"kalivo_code_018.bin\" holds no count byte after \"KV10D\"; nothing was patched";
    // The file ends in 9 bytes of filler, so cutting 10 takes just the last byte of the digit
    // block.
    QTest::newRow("digit block cut short") << full.left(full.size() - 10) << QStringList{"--digits", "digits.gbd"}
                                           << "\"kalivo_code_018.bin\" holds no complete big-digit block after \"KV10B\"; nothing was patched";
}

void TestCliPatch::refusesAFileItCannotPatch()
{
    QFETCH(QByteArray, code);
    QFETCH(QStringList, options);
    QFETCH(QString, problem);
    const TPatchFolder folder(code);
    const TCliRun run = folder.Patch(options);
    QCOMPARE(run.ExitCode, 1);
    QVERIFY(run.Out.isEmpty());
    // The whole of standard error is compared, so a second line or a different wording fails.
    QCOMPARE(run.Err, "kalivo-cli patch: " + problem + u'\n');
    QCOMPARE(FileBytes(folder.Code), code);
}

void TestCliPatch::badValuesFail_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The accepted range is 1 to 10, and 0 and 11 are the nearest values outside it. This row also
    // spells out the hint that ends the message; the others give only its beginning.
    QTest::newRow("count 0") << QStringList{kCodeName, "--count", "0"}
                             << "the option --count takes a number from 1 to 10, not \"0\"; see kalivo-cli patch --help";
    QTest::newRow("count 11") << QStringList{kCodeName, "--count=11"} << "the option --count takes a number from 1 to 10, not \"11\"";
    QTest::newRow("count with a unit") << QStringList{kCodeName, "--count", "3x"} << "the option --count takes a number from 1 to 10, not \"3x\"";
    QTest::newRow("letter outside the table") << QStringList{kCodeName, "--jd", "é"} << "the watch cannot show \"é\" given to --jd";
    QTest::newRow("pattern file missing") << QStringList{kCodeName, "--digits", "absent.gbd"} << "Unable to open \"absent.gbd\"";
    // The count is valid here, yet it must not be written when the pattern file beside it is
    // refused.
    QTest::newRow("days from a big-digit file") << QStringList{kCodeName, "--count", "2", "--days", "digits.gbd"}
                                                << "\"digits.gbd\" is a big-digit pattern file, not a day-of-week pattern file";
    QTest::newRow("digits from a day file") << QStringList{kCodeName, "--digits=days.gdw"}
                                            << "\"days.gdw\" is a day-of-week pattern file, not a big-digit pattern file";
    // The code file named is absent, so the final comparison shows that the one present in the
    // folder was left alone.
    QTest::newRow("code file missing") << QStringList{"absent.bin", "--count", "2"} << "Unable to open \"absent.bin\"";
    QTest::newRow("two code files") << QStringList{kCodeName, "other.bin", "--count", "2"} << "unexpected argument \"other.bin\"";
}

void TestCliPatch::badValuesFail()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QByteArray code = CodeFile({});
    const TPatchFolder folder(code);
    const TCliRun run = RunCli(QStringList{"patch"} + arguments, folder.Dir.path());
    // Bad arguments and unreadable input give 2, which tells them apart from a code file that
    // cannot be patched, which gives 1.
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.Out.isEmpty());
    // Rows may hold just the start of the message, so the count of line feeds is what makes sure
    // that a single problem is reported.
    QVERIFY2(run.Err.startsWith("kalivo-cli patch: " + message) && run.Err.count(u'\n') == 1, qPrintable(run.Err));
    QCOMPARE(FileBytes(folder.Code), code);
}

// No window is made here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestCliPatch)
#include "tst_CliPatch.moc"
