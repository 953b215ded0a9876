// Help, and the command lines the tool refuses before touching any file.
#include "CliFixture.h"
#include "cli/CommandTable.h"

#include <QSet>
#include <QTest>

// The tests run the tool as a process and look at its exit code and at its two outputs apart: help
// goes to standard output with 0, a refusal to standard error with 2. The slots ending in _data
// supply the rows for the test of the same name.
class TestCliUsage : public QObject {
    Q_OBJECT
private slots:
    void helpGoesToStandardOutput_data();
    void helpGoesToStandardOutput();
    void helpCommandShowsTheCommandsHelp_data();
    void helpCommandShowsTheCommandsHelp();
    void noHelpLineIsWiderThanEightyColumns_data();
    void noHelpLineIsWiderThanEightyColumns();
    void versionNamesTheToolAndTheWristapp();
    void badCommandLinesFailWithOneLine_data();
    void badCommandLinesFailWithOneLine();
    void argumentsAfterTheEndOfOptionsAreFiles_data();
    void argumentsAfterTheEndOfOptionsAreFiles();
    void choicesTakeAnyCase_data();
    void choicesTakeAnyCase();
};

// Only the first line is given, as the usage text may go on below it: for write and patch the line
// stops before the options are complete.
void TestCliUsage::helpGoesToStandardOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("tool") << QStringList{"--help"} << "Usage: kalivo-cli COMMAND [ARGUMENTS]";
    QTest::newRow("tool short") << QStringList{"-h"} << "Usage: kalivo-cli COMMAND [ARGUMENTS]";
    QTest::newRow("info") << QStringList{"info", "--help"} << "Usage: kalivo-cli info CODEFILE";
    QTest::newRow("write") << QStringList{"write", "--help"} << "Usage: kalivo-cli write [--app-dir DIR] [--wristapp PATH] [--days FILE]";
    QTest::newRow("patch") << QStringList{"patch", "-h"} << "Usage: kalivo-cli patch CODEFILE [--days FILE] [--digits FILE] [--jd C] [--wn C]";
    QTest::newRow("export-days") << QStringList{"export-days", "--help"} << "Usage: kalivo-cli export-days CODEFILE OUT";
    QTest::newRow("export-digits") << QStringList{"export-digits", "--help"} << "Usage: kalivo-cli export-digits CODEFILE OUT";
    QTest::newRow("preview") << QStringList{"preview", "--help"} << "Usage: kalivo-cli preview days|digits SOURCE OUT";
    QTest::newRow("make") << QStringList{"make", "--help"} << "Usage: kalivo-cli make days (--lang CODE | --labels LIST) [--font 2|3] OUT";
    // Help wins over everything else on the line, even arguments that would fail.
    QTest::newRow("help among bad arguments") << QStringList{"write", "no-such-watch", "--help"} << "Usage: kalivo-cli write [--app-dir DIR] [--wristapp PATH] [--days FILE]";
    // Here --help stands where --jd expects its value. It must still count as a request for help
    // and not be taken as that value.
    QTest::newRow("help where a value belongs") << QStringList{"write", "1", "--jd", "--help"} << "Usage: kalivo-cli write [--app-dir DIR] [--wristapp PATH] [--days FILE]";
    QTest::newRow("help among unknown options") << QStringList{"patch", "--bogus", "-h", "--count"} << "Usage: kalivo-cli patch CODEFILE [--days FILE] [--digits FILE] [--jd C] [--wn C]";
    // No command's help fits an unknown name, so the tool's own usage is shown, with success and
    // no complaint about "burn".
    QTest::newRow("help after an unknown command") << QStringList{"burn", "--help"} << "Usage: kalivo-cli COMMAND [ARGUMENTS]";
    QTest::newRow("help command") << QStringList{"help"} << "Usage: kalivo-cli COMMAND [ARGUMENTS]";
    QTest::newRow("help command for a command") << QStringList{"help", "import"} << "Usage: kalivo-cli import days|digits PICTURE OUT";
    QTest::newRow("help of the help command") << QStringList{"help", "--help"} << "Usage: kalivo-cli help [COMMAND]";
}

// This list is written out by hand and not taken from the tool's table, so a new command has to be
// added here to be covered. The command's name doubles as the row's name.
void TestCliUsage::helpCommandShowsTheCommandsHelp_data()
{
    QTest::addColumn<QString>("command");
    for (const char* command : {"info", "write", "patch", "export-days", "export-digits", "preview", "import", "make", "help"})
        QTest::newRow(command) << command;
}

void TestCliUsage::helpCommandShowsTheCommandsHelp()
{
    QFETCH(QString, command);
    const TCliRun help = RunCli({"help", command});
    const TCliRun option = RunCli({command, "--help"});
    QCOMPARE(help.ExitCode, 0);
    QVERIFY(help.Err.isEmpty());
    // Equal outputs alone would also pass if both runs printed nothing, so the text must have at
    // least three lines before the two are compared.
    QVERIFY(help.Out.size() > 2);
    QCOMPARE(help.OutBytes, option.OutBytes);
}

void TestCliUsage::noHelpLineIsWiderThanEightyColumns_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("tool") << QStringList{"--help"};
    // The rows come from the tool's own table, so a new command is covered without a change here.
    // Name is turned into a std::string because newRow needs a terminated string; that temporary
    // lasts until the statement ends. The QString is built from pointer and length for the same
    // reason.
    for (const kalivo::cli::TCommand& command : kalivo::cli::Commands())
        QTest::newRow(std::string(command.Name).c_str()) << QStringList{QString::fromUtf8(command.Name.data(), qsizetype(command.Name.size())), "--help"};
    QTest::newRow("make's list") << QStringList{"make", "--list"};
}

// A terminal of 80 columns shows every line whole; the entries of a list still line up.
void TestCliUsage::noHelpLineIsWiderThanEightyColumns()
{
    QFETCH(QStringList, arguments);
    const TCliRun run = RunCli(arguments);
    QCOMPARE(run.ExitCode, 0);
    // A line of exactly 80 characters passes and one of 81 fails; the message gives the length
    // along with the line.
    for (const QString& line : run.Out)
        QVERIFY2(line.size() <= 80, qPrintable(QString::number(line.size()) + ": " + line));
    // Every option whose description shares its line starts that description in one column.
    const QRegularExpression entry(QStringLiteral("^  --[a-z-]+( [^ ]+)?  +(?=[^ ])"));
    // The match runs from the line's start up to the description, so its length is the column
    // where the description begins. For "  --jd C    text" that is 6 for the indented option, 2
    // for its value and 4 spaces: 12. At least two spaces must follow the option, so an option
    // that stands alone on its line doesn't match and isn't counted. A set keeps equal columns
    // once.
    QSet<qsizetype> columns;
    for (const QString& line : run.Out)
        if (const QRegularExpressionMatch match = entry.match(line); match.hasMatch())
            columns.insert(match.capturedLength());
    // One column means that the entries line up. None is fine as well: a help text may have no
    // option that shares its line with a description.
    QVERIFY2(columns.size() <= 1, qPrintable(run.Out.join(u'\n')));
}

void TestCliUsage::versionNamesTheToolAndTheWristapp()
{
    const TCliRun run = RunCli({"--version"});
    QCOMPARE(run.ExitCode, 0);
    QVERIFY(run.Err.isEmpty());
    // The whole list is compared, so a second line of output would fail too.
    QCOMPARE(run.Out, QStringList{"kalivo-cli 2.20, for the wristapp version 2.2"});
}

void TestCliUsage::helpGoesToStandardOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const TCliRun run = RunCli(arguments);
    QCOMPARE(run.ExitCode, 0);
    // value(0) gives an empty string when there is no output, so the row then fails with a
    // readable difference, where indexing an empty list would break off the program.
    QCOMPARE(run.Out.value(0), firstLine);
    QVERIFY(run.Err.isEmpty());
}

// A message has three parts: who complains, the reason, and where to find help. Once the command
// is known it is named in the first and last part, as in "kalivo-cli info: ...; see kalivo-cli
// info --help"; before that the tool speaks for itself.
void TestCliUsage::badCommandLinesFailWithOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no command") << QStringList{} << "kalivo-cli: missing command; see kalivo-cli --help";
    QTest::newRow("unknown command") << QStringList{"burn"} << "kalivo-cli: unknown command \"burn\"; see kalivo-cli --help";
    QTest::newRow("flag of another command") << QStringList{"info", "--list", "x"} << "kalivo-cli info: unknown option \"--list\"; see kalivo-cli info --help";
    QTest::newRow("unknown option") << QStringList{"info", "--verbose", "x"} << "kalivo-cli info: unknown option \"--verbose\"; see kalivo-cli info --help";
    QTest::newRow("option of another command") << QStringList{"patch", "x.bin", "--app-dir", "."} << "kalivo-cli patch: unknown option \"--app-dir\"; see kalivo-cli patch --help";
    QTest::newRow("option without value") << QStringList{"write", "1", "--jd"} << "kalivo-cli write: the option --jd needs a value; see kalivo-cli write --help";
    // "--jd=E" and "--jd F" are two spellings of one option, so the second counts as a repeat even
    // though it is written differently.
    QTest::newRow("option twice") << QStringList{"write", "--jd=E", "--jd", "F", "1"} << "kalivo-cli write: the option --jd is given twice; see kalivo-cli write --help";
    QTest::newRow("info without file") << QStringList{"info"} << "kalivo-cli info: missing CODEFILE; see kalivo-cli info --help";
    QTest::newRow("info with two files") << QStringList{"info", "a", "b"} << "kalivo-cli info: unexpected argument \"b\"; see kalivo-cli info --help";
    // One operand is given and one is lacking, yet the message lists both: it states what the
    // command needs, not which one is absent.
    QTest::newRow("export without out") << QStringList{"export-days", "a"} << "kalivo-cli export-days: missing CODEFILE and OUT; see kalivo-cli export-days --help";
    QTest::newRow("preview of nothing") << QStringList{"preview", "days", "a"} << "kalivo-cli preview: missing days|digits, SOURCE and OUT; see kalivo-cli preview --help";
    QTest::newRow("preview of a watch and nothing") << QStringList{"preview", "watch", "3"} << "kalivo-cli preview: missing N, SOURCE and OUT; see kalivo-cli preview --help";
    // After the watch number come one SOURCE and one OUT. So b.bin is taken as OUT, and c.png is
    // the argument left over.
    QTest::newRow("preview of a watch from two sources") << QStringList{"preview", "watch", "3", "a.bin", "b.bin", "c.png"} << "kalivo-cli preview: unexpected argument \"c.png\"; see kalivo-cli preview --help";
    QTest::newRow("write without watch") << QStringList{"write", "--jd", "E"} << "kalivo-cli write: missing WATCH: give at least one watch; see kalivo-cli write --help";
    QTest::newRow("patch of nothing") << QStringList{"patch", "x.bin"} << "kalivo-cli patch: nothing to patch: name at least one of --days, --digits, --jd, --wn and --count; see kalivo-cli patch --help";
    QTest::newRow("unknown short option") << QStringList{"info", "-x", "a"} << "kalivo-cli info: unknown option \"-x\"; see kalivo-cli info --help";
    QTest::newRow("unknown option with its value") << QStringList{"patch", "x.bin", "--dayz=a.gdw"} << "kalivo-cli patch: unknown option \"--dayz\"; see kalivo-cli patch --help";
    QTest::newRow("flag with a value") << QStringList{"info", "--json=false", "x.bin"} << "kalivo-cli info: the option --json takes no value; see kalivo-cli info --help";
    QTest::newRow("flag of another command") << QStringList{"patch", "x.bin", "--json"} << "kalivo-cli patch: unknown option \"--json\"; see kalivo-cli patch --help";
    QTest::newRow("option of the tool after a command") << QStringList{"info", "--version", "x"} << "kalivo-cli info: unknown option \"--version\"; see kalivo-cli info --help";
    // An empty text after "=" is a value that was given. It is refused as a number, and the parser
    // must not go on and take "--jd" as the value of --count.
    QTest::newRow("empty value before the next argument") << QStringList{"patch", "x.bin", "--count=", "--jd", "E"} << "kalivo-cli patch: the option --count takes a number from 1 to 10, not \"\"; see kalivo-cli patch --help";
    // A command's name later on the line is an argument of the first command, not a second command.
    QTest::newRow("command name as an argument") << QStringList{"export-days", "info"} << "kalivo-cli export-days: missing CODEFILE and OUT; see kalivo-cli export-days --help";
    QTest::newRow("unknown command before a command") << QStringList{"burn", "info", "x"} << "kalivo-cli: unknown command \"burn\"; see kalivo-cli --help";
    QTest::newRow("version with a command") << QStringList{"--version", "info", "x"} << "kalivo-cli: the option --version takes no command; see kalivo-cli --help";
    QTest::newRow("help of an unknown command") << QStringList{"help", "burn"} << "kalivo-cli help: unknown command \"burn\"; see kalivo-cli help --help";
    QTest::newRow("help of two commands") << QStringList{"help", "info", "write"} << "kalivo-cli help: unexpected argument \"write\"; see kalivo-cli help --help";
}

// Checked before any file is looked at, so the files named need not exist.
void TestCliUsage::badCommandLinesFailWithOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const TCliRun run = RunCli(arguments);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(run.Err, message + u'\n');
}

// After "--" an argument with a leading dash is an ordinary file name. The rows prove it through
// the failure: a message that the file can't be opened means the tool took the name as CODEFILE,
// not as a flag or a request for help.
void TestCliUsage::argumentsAfterTheEndOfOptionsAreFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("a flag's name") << QStringList{"info", "--", "--json"} << "kalivo-cli info: Unable to open \"--json\": No such file or directory";
    QTest::newRow("help") << QStringList{"info", "--", "-h"} << "kalivo-cli info: Unable to open \"-h\": No such file or directory";
}

void TestCliUsage::argumentsAfterTheEndOfOptionsAreFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // The run takes place in a new, empty folder, so that no file called "--json" or "-h" can be
    // there by chance.
    QTemporaryDir dir;
    const TCliRun run = RunCli(arguments, dir.path());
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(run.Err, message + u'\n');
}

// The two lists of a row differ in nothing but the case of the choices. Their output goes to "-",
// standard output, so that the results can be compared without reading files back.
void TestCliUsage::choicesTakeAnyCase_data()
{
    QTest::addColumn<QStringList>("capitals");
    QTest::addColumn<QStringList>("small");
    QTest::newRow("language") << QStringList{"make", "days", "--lang", "DE", "-"} << QStringList{"make", "days", "--lang", "de", "-"};
    QTest::newRow("language, mixed") << QStringList{"make", "days", "--lang=Sv", "--font", "3", "-"} << QStringList{"make", "days", "--lang=sv", "--font", "3", "-"};
    QTest::newRow("style") << QStringList{"make", "digits", "--style", "Seven-Segment", "-"} << QStringList{"make", "digits", "--style", "seven-segment", "-"};
    QTest::newRow("style, all capitals") << QStringList{"make", "digits", "--style=BOLD", "-"} << QStringList{"make", "digits", "--style=bold", "-"};
    QTest::newRow("format") << QStringList{"preview", "days", "code.bin", "--format", "PNG", "-"} << QStringList{"preview", "days", "code.bin", "--format", "png", "-"};
    // Three choices change case at once here: the watch's name, the day and the format.
    QTest::newRow("format, a watch and its day") << QStringList{"preview", "watch", "BIG TIME", "code.bin", "--day", "MONDAY", "--format=Bmp", "-"}
                                                 << QStringList{"preview", "watch", "big time", "code.bin", "--day", "monday", "--format=bmp", "-"};
}

// A choice of the tool's tables is found in any case, as watch and day names are.
void TestCliUsage::choicesTakeAnyCase()
{
    QFETCH(QStringList, capitals);
    QFETCH(QStringList, small);
    const TSources sources;
    const TCliRun expected = sources.Run(small);
    // The run in small letters must succeed first. Otherwise two runs that fail alike, with
    // equally empty output, could look like agreement.
    QCOMPARE(expected.ExitCode, 0);
    const TCliRun run = sources.Run(capitals);
    QCOMPARE(run.Err, QString());
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.OutBytes, expected.OutBytes);
}

QTEST_GUILESS_MAIN(TestCliUsage)
#include "tst_CliUsage.moc"
