// make: day labels and digit styles written as the pattern files saving would write, and --list.
#include "CliFixture.h"
#include "fonts/DayLanguages.h"
#include "fonts/DigitStyles.h"
#include "fonts/Utf8.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// A string_view need not end in a null byte, so its size goes along; with the pointer alone
// fromUtf8 would read on to the next null.
[[nodiscard]] QString Utf8Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Only 3 selects the three-letter font. The 0 that means "no --font given" in the language rows
// therefore falls to the two-letter font.
[[nodiscard]] const kalivo::TLetterFont& FontOf(int letters)
{
    return letters == 3 ? kalivo::ThreeLetterFont() : kalivo::TwoLetterFont();
}

// The expected bytes are computed with the library's own functions, not kept as stored files. When
// a glyph or the file format changes, the expectation changes with it; what the tests pin down is
// which font and which labels the tool settles on.
[[nodiscard]] QByteArray DayFile(const kalivo::TLetterFont& font, const kalivo::TDayLabels& labels)
{
    return Bytes(kalivo::FormatDowPatternFile(kalivo::DayLabelPatterns(font, labels)));
}

// Turns the text given to --labels into the labels that should be drawn. The text must have at
// least as many parts as TDayLabels has entries, because the index is not checked. Empty parts are
// kept by split: ",M,,W,,F," gives blank, M, blank, W, blank, F, blank.
[[nodiscard]] kalivo::TDayLabels Labels(const QString& commaSeparated)
{
    const QStringList parts = commaSeparated.split(u',');
    kalivo::TDayLabels labels;
    // Upper-casing here states the rule that small letters are drawn as capitals: "sö" is expected
    // as "SÖ". It is done on the QString, before the conversion to UTF-32, so that accented
    // letters are raised too.
    for (std::size_t d = 0; d < labels.size(); ++d)
        labels[d] = parts[static_cast<qsizetype>(d)].toUpper().toStdU32String();
    return labels;
}

} // namespace

// Each test starts the tool through RunCli and judges it by its exit code, its two output streams
// and the files it leaves. Qt Test finds the tests as private slots and runs each once for every
// row made by the slot of the same name ending in _data, so the two names must stay paired. Exit
// code 0 means the file was written or the list printed, 2 means the request was refused.
class TestCliMake : public QObject {
    Q_OBJECT
private slots:
    void everyLanguageInEitherFont_data();
    void everyLanguageInEitherFont();
    void labelsOfOnesOwn_data();
    void labelsOfOnesOwn();
    void everyDigitStyle_data();
    void everyDigitStyle();
    void listNamesEveryLanguageAndStyle();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void installedFontNamesItsFaults_data();
    void installedFontNamesItsFaults();
};

// Each language gets three rows: one without --font, one with 2 and one with 3. The row name is
// built with a printf format, which needs a null-terminated string, so the code is first copied
// into a std::string.
void TestCliMake::everyLanguageInEitherFont_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("font"); // 0: none given
    for (const kalivo::TDayLanguage& language : kalivo::DayLanguages())
        for (int font : {0, 2, 3})
            QTest::addRow("%s, font %d", std::string(language.Code).c_str(), font) << Utf8Text(language.Code) << font;
}

void TestCliMake::everyLanguageInEitherFont()
{
    QFETCH(QString, code);
    QFETCH(int, font);
    // A new directory for every row keeps an out.gdw from an earlier row from passing as this
    // row's result.
    QTemporaryDir dir;
    QStringList arguments{"make", "days", "--lang", code};
    // For 0 the option is left out altogether instead of being passed as "--font 0", so that the
    // tool's default is what gets tested.
    if (font)
        arguments << "--font" << QString::number(font);
    const TCliRun run = RunCli(arguments << "out.gdw", dir.path());
    // The error text is compared before the exit code: QCOMPARE leaves the test at the first
    // mismatch, and the tool's own message says more than a wrong number.
    QCOMPARE(run.Err, QString());
    QCOMPARE(run.ExitCode, 0);
    QVERIFY(run.Out.isEmpty());
    // Without --font the labels are those of two letters, as the watch's own.
    const kalivo::TLetterFont& letters = FontOf(font);
    // The result is dereferenced unchecked, which relies on the codes in the rows coming from
    // DayLanguages() itself.
    const kalivo::TDayLanguage& language = *kalivo::FindDayLanguage(code.toStdString());
    QCOMPARE(FileBytes(dir.filePath("out.gdw")), DayFile(letters, kalivo::LabelsFor(language, letters)));
}

// The column "font" is what the command line asks for, empty for no option, and "drawnIn" is the
// font the result must be drawn in. Without --font the longest label decides for all seven: a
// single "MON" among two-letter labels moves the whole set to the three-letter font.
void TestCliMake::labelsOfOnesOwn_data()
{
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("drawnIn");
    QTest::newRow("two letters each") << "SO,MO,DI,MI,DO,FR,SA" << "" << 2;
    QTest::newRow("one of three letters") << "SO,MON,DI,MI,DO,FR,SA" << "" << 3;
    QTest::newRow("small and accented letters") << "sö,må,ti,on,to,fr,lö" << "" << 2;
    // The same two-letter labels as in the first row, but the option overrides the choice by
    // length.
    QTest::newRow("three-letter font asked for") << "SO,MO,DI,MI,DO,FR,SA" << "3" << 3;
    QTest::newRow("accented three letters") << "NED,PON,ÚTE,STŘ,ČTV,PÁT,SOB" << "3" << 3;
    QTest::newRow("blank and single labels") << ",M,,W,,F," << "2" << 2;
}

void TestCliMake::labelsOfOnesOwn()
{
    QFETCH(QString, labels);
    QFETCH(QString, font);
    QFETCH(int, drawnIn);
    QTemporaryDir dir;
    // The output file exists beforehand with other content, so the comparison at the end also
    // shows that it is replaced completely, with nothing of the old bytes left over.
    WriteFileBytes(dir.filePath("out.gdw"), kOldContent);
    QStringList arguments{"make", "days", "--labels", labels};
    // The value is joined with "=" here, while the language test passes it as a separate argument,
    // so both spellings are exercised.
    if (!font.isEmpty())
        arguments << "--font=" + font;
    const TCliRun run = RunCli(arguments << "out.gdw", dir.path());
    QCOMPARE(run.Err, QString());
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(FileBytes(dir.filePath("out.gdw")), DayFile(FontOf(drawnIn), Labels(labels)));
}

void TestCliMake::everyDigitStyle_data()
{
    QTest::addColumn<QString>("style");
    for (const kalivo::TDigitStyle& style : kalivo::DigitStyles())
        QTest::newRow(std::string(style.Name).c_str()) << Utf8Text(style.Name);
}

// The expected file is made by looking the style up under the same name that the tool is given.
// The lookup is dereferenced unchecked, so the rows may hold only names from DigitStyles().
void TestCliMake::everyDigitStyle()
{
    QFETCH(QString, style);
    QTemporaryDir dir;
    const TCliRun run = RunCli({"make", "digits", "--style", style, "out.gbd"}, dir.path());
    QCOMPARE(run.Err, QString());
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(FileBytes(dir.filePath("out.gbd")),
             Bytes(kalivo::FormatBigPatternFile(kalivo::StyleDigits(*kalivo::FindDigitStyle(style.toStdString())))));
}

void TestCliMake::listNamesEveryLanguageAndStyle()
{
    const TCliRun run = RunCli({"make", "--list"});
    QCOMPARE(run.Err, QString());
    QCOMPARE(run.ExitCode, 0);
    // Joins the labels with single spaces, the form in which a listed language shows each of its
    // two sets.
    const auto joined = [](const auto& labels) {
        QStringList texts;
        for (const auto& label : labels)
            texts << Utf8Text(kalivo::ToUtf8(label));
        return texts.join(u' ');
    };
    for (const kalivo::TDayLanguage& language : kalivo::DayLanguages()) {
        // One or more spaces are accepted before each label column, so the padding may vary with
        // the length of the name. The arg() overload with several arguments fills all the places
        // in one pass, so a percent sign in a name is not taken for another place.
        const QRegularExpression line(QStringLiteral("^  %1  %2 +%3 +%4$")
                                          .arg(Utf8Text(language.Code), Utf8Text(language.Name), joined(language.TwoLetters),
                                               joined(language.ThreeLetters)));
        QVERIFY2(run.Out.indexOf(line) >= 0, qPrintable(line.pattern()));
    }
    for (const kalivo::TDigitStyle& style : kalivo::DigitStyles())
        QVERIFY2(run.Out.contains(QStringLiteral("  ") + Utf8Text(style.Name)), style.Name.data());
}

// Each row holds the arguments after "make" and the full message without its final newline.
// Mistakes in how the options are used end with the pointer to --help; an unknown name or a label
// that cannot be drawn does not.
void TestCliMake::refusalsWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString make = QStringLiteral("kalivo-cli make: ");
    const QString seeHelp = QStringLiteral("; see kalivo-cli make --help");
    QTest::newRow("unknown language") << QStringList{"days", "--lang", "xx"}
        << make + "unknown language \"xx\"; kalivo-cli make --list lists them";
    QTest::newRow("unknown language in capitals") << QStringList{"days", "--lang", "XX"}
        << make + "unknown language \"XX\"; kalivo-cli make --list lists them";
    QTest::newRow("unknown style") << QStringList{"digits", "--style", "italic"}
        << make + "unknown digit style \"italic\"; kalivo-cli make --list lists them";
    // No font is asked for, yet the message names the three-letter one: "SAß" has three letters
    // and so decides the font for the set.
    QTest::newRow("unknown letter") << QStringList{"days", "--labels", "SO,MO,DI,MI,DO,FR,SAß"}
        << make + "the three-letter font has no letter \"ß\" (in the label \"SAß\")";
    // All labels have two letters, so the two-letter font is the one reported, although the
    // missing letter is what stops it. The choice goes by length, not by which letters a font has.
    QTest::newRow("letter beyond a font") << QStringList{"days", "--labels", "DO,LU,MA,MI,JU,VI,SÑ"}
        << make + "the two-letter font has no letter \"Ñ\" (in the label \"SÑ\")";
    QTest::newRow("too wide for the font asked for") << QStringList{"days", "--labels", "SUN,MO,TU,WE,TH,FR,SA", "--font", "2"}
        << make + "the label \"SUN\" is too wide for the two-letter font, which takes at most 2 letters";
    // Four letters fit neither font; the message then gives the limit of the wider one.
    QTest::newRow("too wide for any font") << QStringList{"days", "--labels", "SUND,MO,TU,WE,TH,FR,SA"}
        << make + "the label \"SUND\" is too wide for the three-letter font, which takes at most 3 letters";
    QTest::newRow("six labels") << QStringList{"days", "--labels", "SO,MO,DI,MI,DO,FR"}
        << make + "--labels takes seven labels separated by commas, Sunday first, not \"SO,MO,DI,MI,DO,FR\"" + seeHelp;
    // The trailing comma counts as the start of an eighth, empty label, just as blank labels count
    // towards the seven in an accepted list.
    QTest::newRow("eight labels") << QStringList{"days", "--labels", "SO,MO,DI,MI,DO,FR,SA,"}
        << make + "--labels takes seven labels separated by commas, Sunday first, not \"SO,MO,DI,MI,DO,FR,SA,\"" + seeHelp;
    QTest::newRow("both sources") << QStringList{"days", "--lang", "de", "--labels", "SO,MO,DI,MI,DO,FR,SA"}
        << make + "give --lang or --labels, not both" + seeHelp;
    QTest::newRow("no source") << QStringList{"days"} << make + "missing --lang or --labels" + seeHelp;
    QTest::newRow("no font four") << QStringList{"days", "--lang", "de", "--font", "4"}
        << make + "--font takes 2 or 3, not \"4\"" + seeHelp;
    QTest::newRow("no style") << QStringList{"digits"} << make + "missing --style" + seeHelp;
    QTest::newRow("style for days") << QStringList{"days", "--lang", "de", "--style", "bold"}
        << make + "make days takes no --style" + seeHelp;
    QTest::newRow("font for digits") << QStringList{"digits", "--style", "bold", "--font", "2"}
        << make + "make digits takes no --font" + seeHelp;
    QTest::newRow("size without a family") << QStringList{"digits", "--size", "12"}
        << make + "--size needs --font-family" + seeHelp;
    QTest::newRow("style of a font without a family") << QStringList{"days", "--lang", "de", "--font-style", "Bold"}
        << make + "--font-style needs --font-family" + seeHelp;
    // 3 lies just below the lower limit of 4.
    QTest::newRow("size too small") << QStringList{"digits", "--font-family", "DejaVu Sans", "--size", "3"}
        << make + "--size takes a size in pixels from 4 to 64, not \"3\"" + seeHelp;
    // The leading 11 would be within the range, so this row shows that the whole value has to be a
    // number.
    QTest::newRow("size not a number") << QStringList{"digits", "--font-family", "DejaVu Sans", "--size", "11px"}
        << make + "--size takes a size in pixels from 4 to 64, not \"11px\"" + seeHelp;
    QTest::newRow("unknown alignment") << QStringList{"digits", "--font-family", "DejaVu Sans", "--align", "middle"}
        << make + "--align takes centre, left or right, not \"middle\"" + seeHelp;
    QTest::newRow("pixel font and installed font") << QStringList{"days", "--lang", "de", "--font", "2", "--font-family", "DejaVu Sans"}
        << make + "give --font or --font-family, not both" + seeHelp;
    QTest::newRow("digit style and installed font") << QStringList{"digits", "--style", "bold", "--font-family", "DejaVu Sans"}
        << make + "give --style or --font-family, not both" + seeHelp;
    QTest::newRow("list twice") << QStringList{"--list", "--list"}
        << make + "the option --list is given twice" + seeHelp;
    QTest::newRow("list and a kind") << QStringList{"--list", "days"} << make + "unexpected argument \"days\"" + seeHelp;
    QTest::newRow("list with a value") << QStringList{"--list=all"} << make + "the option --list takes no value" + seeHelp;
    QTest::newRow("other kind") << QStringList{"weeks", "--style", "bold"}
        << make + "make takes days, digits or --list, not \"weeks\"" + seeHelp;
}

void TestCliMake::refusalsWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Every refusal is tried against a name that does not exist and one that does: the first must
    // not be created, the second must keep its content.
    for (const QString& out : {QStringLiteral("new.out"), QStringLiteral("existing.out")}) {
        // The file is written in both passes, so the directory listing has the same expected
        // result whichever name the tool was given.
        WriteFileBytes(dir.filePath("existing.out"), kOldContent);
        const TCliRun run = RunCli(QStringList{"make"} + arguments + QStringList{out}, dir.path());
        QCOMPARE(run.ExitCode, 2);
        QVERIFY(run.Out.isEmpty());
        // The whole error stream is compared, so a second message or a missing newline fails the
        // row as well.
        QCOMPARE(run.Err, message + u'\n');
        // Listing the directory, rather than asking only for new.out, also catches a file left
        // under some other name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"existing.out"});
        QCOMPARE(FileBytes(dir.filePath("existing.out")), kOldContent);
    }
}

// Faults in the drawing are reported one line per label or digit on the error stream, yet they go
// with exit code 0. Only an unknown family or style is a refusal with 2.
void TestCliMake::installedFontNamesItsFaults_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err"); // on Linux
    const QString make = QStringLiteral("kalivo-cli make: ");
    QTest::newRow("fitted, no fault") << QStringList{"digits", "--font-family", "Liberation Sans"} << 0
        << make + "\"4\": touches the left edge, touches the right edge\n";
    // One pixel too large: every label cut at the top, and still written.
    QTest::newRow("too large") << QStringList{"days", "--lang", "en", "--font-family", "Liberation Sans", "--size", "8"}
        << 0
        << make + "\"SU\": touches the left edge, is cut at the top\n" + make +
               "\"MO\": touches the left edge, touches the right edge, is cut at the top\n" + make +
               "\"TU\": is cut at the top\n" + make +
               "\"WE\": touches the left edge, touches the right edge, is cut at the top\n" + make +
               "\"TH\": is cut at the top\n" + make + "\"FR\": is cut at the top\n" + make +
               "\"SA\": is cut at the top\n";
    QTest::newRow("unknown family") << QStringList{"days", "--lang", "en", "--font-family", "No Such Family"} << 2
        << make + "no installed font family \"No Such Family\"\n";
    QTest::newRow("unknown style") << QStringList{"days", "--lang", "en", "--font-family", "DejaVu Sans", "--font-style", "Wobbly"}
        << 2 << make + "the font family \"DejaVu Sans\" has no style \"Wobbly\"\n";
}

void TestCliMake::installedFontNamesItsFaults()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    // ToolPath serves as a probe: if it rewrites "a/b", the tool under test is taken to be the one
    // built for Windows.
    const bool windows = ToolPath(QStringLiteral("a/b")) != QStringLiteral("a/b");
    QTemporaryDir dir;
    const TCliRun run = RunCli(QStringList{"make"} + arguments + QStringList{"out"}, dir.path());
    if (windows) {
        // Built without FreeType, the tool says so and writes nothing.
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(run.Err.contains(QStringLiteral("--font-family needs FreeType and fontconfig")), qPrintable(run.Err));
        QVERIFY(!QFile::exists(dir.filePath("out")));
        // The expected texts in the rows hold only where the tool can draw installed fonts, so the
        // row ends here.
        return;
    }
    // Every row must contain --font-family; without it indexOf gives -1 and this would pick the
    // first argument.
    const QString family = arguments[arguments.indexOf("--font-family") + 1];
    // A missing font skips only the rows that expect success. The row for the unknown family
    // expects 2 and goes on, because this very message is what it checks.
    if (exitCode == 0 && run.Err.contains(QStringLiteral("no installed font family")))
        QSKIP(qPrintable(family + QStringLiteral(" is not installed")));
    QCOMPARE(run.Err, err);
    QCOMPARE(run.ExitCode, exitCode);
    // The file must exist exactly when the exit code is 0, so faults that are merely reported may
    // not keep it from being written.
    QCOMPARE(QFile::exists(dir.filePath("out")), exitCode == 0);
}

// No GUI application is needed, as all drawing happens in the process of the tool.
QTEST_GUILESS_MAIN(TestCliMake)
#include "tst_CliMake.moc"
