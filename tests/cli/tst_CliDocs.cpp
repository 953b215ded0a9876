// The manual page and the bash completion made at build time: what they say is what the tool says.
#include "CliFixture.h"
#include "cli/CommandTable.h"
#include "watches/WatchNames.h"

#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

namespace {

// The page as man shows it at a width, in plain ASCII.
[[nodiscard]] QStringList RenderedManPage(int width)
{
    // findExecutable searches PATH and gives an empty string when there is no man, so a machine
    // without it stops the whole test program instead of passing with the page unread.
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (man.isEmpty())
        qFatal("man is not installed (scripts/install-deps installs it)");
    QProcess process;
    // The two settings go into a copy of the test's own environment, so man still finds PATH and
    // the rest. LC_ALL=C makes it write plain ASCII hyphens and quotes, without which the text
    // could not be compared with the tool's help character by character.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QString::number(width));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    // `-l` takes a path to a page instead of the name of an installed one, and `-P cat` replaces
    // the pager, which might otherwise wait for a key.
    process.start(man, {QStringLiteral("-l"), QStringLiteral("-P"), QStringLiteral("cat"), QStringLiteral(KALIVO_CLI_MANPAGE)});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("man -l failed: %s", process.readAllStandardError().constData());
    // The newline that ends the output leaves an empty last entry; it vanishes in Words and
    // matches none of the heading patterns.
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
}

// The words of lines, one space apart.
[[nodiscard]] QString Words(const QStringList& lines)
{
    // simplified turns each run of white space into one space and trims the ends, so indentation
    // and the places where man breaks its lines no longer matter: "  a file" and "   to read"
    // become "a file to read". A word that was itself split between lines would stay split.
    return lines.join(u' ').simplified();
}

[[nodiscard]] QString Utf8(std::string_view text)
{
    // A string_view need not end in a zero byte, so its size is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// In the page's markup, in plain text and in order: each subsection's heading and the tag of each
// tagged paragraph.
[[nodiscard]] QStringList ManPageTags()
{
    const QStringList lines = QString::fromUtf8(FileBytes(QStringLiteral(KALIVO_CLI_MANPAGE))).split(u'\n');
    // Takes out the font changes \fB, \fI and \fR and turns the escaped hyphen into a plain one,
    // so `\fB\-\-days\fR` reads "--days".
    const auto plain = [](QString text) {
        return text.remove(QRegularExpression(QStringLiteral(R"(\\f[BIR])"))).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    };
    QStringList tags;
    // Stops one line before the end because a .TP reads the line after it.
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        // The ".SS " stays in front of a heading, so callers can tell where a subsection starts
        // from the tags that belong to it.
        if (lines[k].startsWith(QStringLiteral(".SS ")))
            tags << plain(lines[k]);
        // .TP stands alone or with an indent after a space; either way its tag is the following
        // line.
        if (lines[k] == QStringLiteral(".TP") || lines[k].startsWith(QStringLiteral(".TP ")))
            tags << plain(lines[k + 1]);
    }
    return tags;
}

// What bash offers for the words, the last one being the word being completed.
[[nodiscard]] QStringList Completions(const QStringList& words, const QString& workingDir)
{
    QProcess process;
    process.setWorkingDirectory(workingDir);
    // With `bash -c`, the first argument after the script becomes $0, here the completion file,
    // and the words become "$@". COMP_WORDS counts from 0, so the last word has the index $# - 1:
    // for kalivo-cli, patch and "" that is 2. The exit status checked below is that of printf, not
    // what _kalivo_cli returns.
    const QString script = QStringLiteral(R"(source "$0"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _kalivo_cli;
                                              printf '%s\n' "${COMPREPLY[@]}")");
    process.start(QStringLiteral("bash"), QStringList{"-c", script, QStringLiteral(KALIVO_CLI_COMPLETION)} + words);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("bash failed: %s", process.readAllStandardError().constData());
    // For an empty COMPREPLY printf still writes one newline, and skipping empty parts makes that
    // an empty list. One offer per line keeps a file name with spaces whole.
    QStringList offered = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Sorted by character code, capitals before small letters and a space before a dot, so the
    // expected lists must be written in that order. Repeated offers are kept and would fail the
    // comparison.
    offered.sort();
    return offered;
}

} // namespace

[[nodiscard]] QStringList AllWatches()
{
    QStringList watches{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (const std::string_view name : kalivo::WatchNames)
        watches << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // Sorted as Completions sorts, which puts "10" between "1" and "2".
    watches.sort();
    return watches;
}

// Qt Test runs the private slots as tests, in the order declared here. A slot whose name ends in
// _data fills the table for the test of the same name, which then runs once per row; the two tests
// without such a slot run once.
class TestCliDocs : public QObject {
    Q_OBJECT
private slots:
    void manPageHoldsEveryHelpText_data();
    void manPageHoldsEveryHelpText();
    void manPageIsReadableAtEightyColumns();
    void manPageTagsEveryCommandAndOption();
    void completionOffersWhatTheToolTakes_data();
    void completionOffersWhatTheToolTakes();
};

void TestCliDocs::manPageHoldsEveryHelpText_data()
{
    QTest::addColumn<QStringList>("help");
    QTest::newRow("tool") << QStringList{"--help"};
    // These names are written out by hand, so a new command needs its name here before its help is
    // compared with the page.
    for (const char* command : {"info", "write", "patch", "export-days", "export-digits", "preview", "import", "make", "help"})
        QTest::newRow(command) << QStringList{command, "--help"};
}

// Every line of the help, as the page shows it, filled anew: its words in the same order. A usage
// line may lose its "Usage: ", the exit statuses their "Exit status:", as the page's sections name them.
void TestCliDocs::manPageHoldsEveryHelpText()
{
    QFETCH(QStringList, help);
    const TCliRun run = RunCli(help);
    QCOMPARE(run.ExitCode, 0);
    const QString page = Words(RenderedManPage(80));
    for (const QString& line : run.Out) {
        // White space goes first, so that ^ meets the first word even of an indented line. "Usage:
        // kalivo-cli info" leaves "kalivo-cli info"; a blank line or a lone "Exit status:" leaves
        // an empty string, which any page contains. Lines are looked for one by one, so their
        // order in the page is not checked here.
        const QString expected =
            line.simplified().remove(QRegularExpression(QStringLiteral("^(Usage|Exit status):( |$)")));
        QVERIFY2(page.contains(expected), qPrintable(expected));
    }
}

// A terminal of 80 columns shows the page in man's sections, no line wider.
void TestCliDocs::manPageIsReadableAtEightyColumns()
{
    const QStringList page = RenderedManPage(80);
    for (const QString& line : page)
        QVERIFY2(line.size() <= 80, qPrintable(QString::number(line.size()) + ": " + line));
    QStringList sections;
    // A section's heading starts in the first column and has nothing but capitals and spaces,
    // which keeps out man's title line with its parentheses and digit.
    for (const QString& line : page)
        if (QRegularExpression(QStringLiteral("^[A-Z][A-Z ]+$")).match(line).hasMatch())
            sections << line;
    // The parentheses around the list keep the macro from taking its commas as separators between
    // arguments. The comparison is exact, so an added or moved section has to be entered here.
    QCOMPARE(sections, (QStringList{"NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS", "EXIT STATUS"}));
    QStringList subsections;
    // Exactly three spaces and then a single word in small letters or hyphens: a subsection's
    // heading. Body text is indented further and does not match.
    for (const QString& line : page)
        if (QRegularExpression(QStringLiteral("^   [a-z-]+$")).match(line).hasMatch())
            subsections << line.trimmed();
    QStringList commands;
    for (const kalivo::cli::TCommand& command : kalivo::cli::Commands())
        commands << Utf8(command.Name);
    // The command table sets both the names and their order, so the page has to list its
    // subsections in the table's order.
    QCOMPARE(subsections, commands);
}

// The list of commands tags each command, and each command's subsection each of its options.
void TestCliDocs::manPageTagsEveryCommandAndOption()
{
    const QStringList tags = ManPageTags();
    // indexOf with a regular expression matches whole entries, hence the `.*`. The tags before the
    // first subsection are the list of commands; an index of 0 would mean that list is empty, and
    // -1 that there are no subsections.
    const qsizetype firstSubsection = tags.indexOf(QRegularExpression(QStringLiteral("\\.SS .*")));
    QVERIFY(firstSubsection > 0);
    const QStringList commandTags = tags.mid(0, firstSubsection);
    for (const kalivo::cli::TCommand& command : kalivo::cli::Commands()) {
        // The name must be followed by a space or the end, so a tag with arguments counts but a
        // longer name does not: "--days" cannot stand in for "--day" in the same check on options
        // below.
        QVERIFY2(!commandTags.filter(QRegularExpression("^" + Utf8(command.Name) + "( |$)")).isEmpty(), command.Name.data());
        const qsizetype section = tags.indexOf(".SS " + Utf8(command.Name));
        QVERIFY2(section >= 0, command.Name.data());
        const qsizetype next = tags.indexOf(QRegularExpression(QStringLiteral("\\.SS .*")), section + 1);
        // The tags strictly between two headings: with headings at 12 and 17, mid(13, 4) gives
        // entries 13 to 16. The last subsection has no next heading, and a length of -1 takes
        // everything to the end.
        const QStringList optionTags = tags.mid(section + 1, next < 0 ? -1 : next - section - 1);
        for (const auto* names : {&command.Options, &command.Flags})
            for (const std::string_view option : *names)
                QVERIFY2(!optionTags.filter(QRegularExpression("^" + Utf8(option) + "( |$)")).isEmpty(),
                         qPrintable(Utf8(command.Name) + " " + Utf8(option)));
    }
}

// A row's words start with the command's name, as COMP_WORDS does, and end with the word being
// completed, "" when nothing of it is typed yet. File names offered are those TSources puts in its
// folder.
void TestCliDocs::completionOffersWhatTheToolTakes_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("commands") << QStringList{"kalivo-cli", ""}
                              << QStringList{"--help", "--version", "export-days", "export-digits", "help", "import", "info", "make", "patch", "preview", "write"};
    QTest::newRow("start of a command") << QStringList{"kalivo-cli", "ex"} << QStringList{"export-days", "export-digits"};
    QTest::newRow("options of patch") << QStringList{"kalivo-cli", "patch", "code.bin", "--"}
                                      << QStringList{"--count", "--days", "--digits", "--help", "--jd", "--wn"};
    QTest::newRow("flag of info") << QStringList{"kalivo-cli", "info", "--j"} << QStringList{"--json"};
    QTest::newRow("kinds of preview") << QStringList{"kalivo-cli", "preview", ""} << QStringList{"days", "digits", "watch"};
    QTest::newRow("options of preview") << QStringList{"kalivo-cli", "preview", "watch", "5", "code.bin", "--d"}
                                        << QStringList{"--day", "--days", "--digits"};
    QTest::newRow("days") << QStringList{"kalivo-cli", "preview", "watch", "5", "code.bin", "--day", "S"}
                          << QStringList{"Saturday", "Sunday"};
    QTest::newRow("day numbers") << QStringList{"kalivo-cli", "preview", "watch", "5", "--day", "3"} << QStringList{"3"};
    // The folder does hold files, so an empty list shows that a free value does not fall back to
    // file names. The rows for a font family, labels and a letter check the same.
    QTest::newRow("no file for a time") << QStringList{"kalivo-cli", "preview", "watch", "5", "--time", ""} << QStringList{};
    QTest::newRow("formats") << QStringList{"kalivo-cli", "preview", "days", "code.bin", "--format", ""} << QStringList{"bmp", "png"};
    QTest::newRow("options of make") << QStringList{"kalivo-cli", "make", "days", "--"}
                                     << QStringList{"--align", "--font", "--font-family", "--font-style", "--help",
                                                    "--labels", "--lang", "--list", "--size", "--style"};
    QTest::newRow("kinds of make") << QStringList{"kalivo-cli", "make", ""} << QStringList{"days", "digits"};
    QTest::newRow("languages") << QStringList{"kalivo-cli", "make", "days", "--lang", "d"} << QStringList{"da", "de"};
    QTest::newRow("fonts") << QStringList{"kalivo-cli", "make", "days", "--lang", "de", "--font", ""} << QStringList{"2", "3"};
    QTest::newRow("styles") << QStringList{"kalivo-cli", "make", "digits", "--style", ""} << QStringList{"bold", "plain", "seven-segment"};
    QTest::newRow("alignments") << QStringList{"kalivo-cli", "make", "digits", "--align", ""}
                                << QStringList{"centre", "left", "right"};
    QTest::newRow("no file for a font family") << QStringList{"kalivo-cli", "make", "digits", "--font-family", ""}
                                               << QStringList{};
    QTest::newRow("no file for labels") << QStringList{"kalivo-cli", "make", "days", "--labels", ""} << QStringList{};
    QTest::newRow("counts") << QStringList{"kalivo-cli", "patch", "code.bin", "--count", "1"} << QStringList{"1", "10"};
    QTest::newRow("no file for a letter") << QStringList{"kalivo-cli", "write", "--jd", ""} << QStringList{};
    QTest::newRow("commands to help with") << QStringList{"kalivo-cli", "help", "p"} << QStringList{"patch", "preview"};
    QTest::newRow("files, one with a space") << QStringList{"kalivo-cli", "export-days", "code.bin", "d"} << QStringList{"days only.bin", "days.GDW", "digits.gbd"};
    QTest::newRow("watches after a watch") << QStringList{"kalivo-cli", "write", "1", ""} << AllWatches();
    // Neither the value "E" nor the option with its value attached counts as a watch, so the full
    // list is still offered.
    QTest::newRow("watches after write's options") << QStringList{"kalivo-cli", "write", "--jd", "E", "--days=days.GDW", ""} << AllWatches();
    QTest::newRow("watch of a preview") << QStringList{"kalivo-cli", "preview", "watch", ""} << AllWatches();
    QTest::newRow("watch names in any case") << QStringList{"kalivo-cli", "write", "3", "big"} << QStringList{"Big analog watch", "Big binary watch", "Big time watch"};
    // The word arrives as typed, with its backslash, while the offer holds a plain space; the next
    // row does the same with an opening quote that is not closed yet.
    QTest::newRow("a name with an escaped space") << QStringList{"kalivo-cli", "preview", "watch", "big\\ t"} << QStringList{"Big time watch"};
    QTest::newRow("a quoted name") << QStringList{"kalivo-cli", "write", "\"dual"} << QStringList{"Dual time zone watch"};
    QTest::newRow("numbers and a name of a start") << QStringList{"kalivo-cli", "write", "1"} << QStringList{"1", "10", "100th minute watch"};
    QTest::newRow("files after a watch's source") << QStringList{"kalivo-cli", "preview", "watch", "3", "co"} << QStringList{"code.bin"};
    QTest::newRow("files of preview days") << QStringList{"kalivo-cli", "preview", "days", "co"} << QStringList{"code.bin"};
    QTest::newRow("languages after --lang=") << QStringList{"kalivo-cli", "make", "days", "--lang=d"} << QStringList{"da", "de"};
    // Bash by default breaks words at "=", so at a prompt `--lang=d` arrives as three words. The
    // row before passes it as one, and both must give the same offers; the next row has the "="
    // itself as the word being completed.
    QTest::newRow("languages after --lang= as bash parts it") << QStringList{"kalivo-cli", "make", "days", "--lang", "=", "d"} << QStringList{"da", "de"};
    QTest::newRow("fonts on the = itself") << QStringList{"kalivo-cli", "make", "days", "--font", "="} << QStringList{"2", "3"};
    QTest::newRow("language in capitals") << QStringList{"kalivo-cli", "make", "days", "--lang", "DE"} << QStringList{"de"};
    QTest::newRow("formats after --format=") << QStringList{"kalivo-cli", "preview", "days", "code.bin", "--format="} << QStringList{"bmp", "png"};
    QTest::newRow("format in capitals") << QStringList{"kalivo-cli", "preview", "days", "code.bin", "--format=P"} << QStringList{"png"};
    QTest::newRow("styles after --style=") << QStringList{"kalivo-cli", "make", "digits", "--style=Se"} << QStringList{"seven-segment"};
    QTest::newRow("days after --day=") << QStringList{"kalivo-cli", "preview", "watch", "3", "code.bin", "--day=t"} << QStringList{"Thursday", "Tuesday"};
    QTest::newRow("days in capitals") << QStringList{"kalivo-cli", "preview", "watch", "3", "--day", "WE"} << QStringList{"Wednesday"};
    QTest::newRow("days in small letters after =") << QStringList{"kalivo-cli", "preview", "watch", "3", "--day", "=", "sa"} << QStringList{"Saturday"};
    QTest::newRow("counts after --count=") << QStringList{"kalivo-cli", "patch", "code.bin", "--count=1"} << QStringList{"1", "10"};
    // A flag takes no value, so there is nothing to offer, not even files.
    QTest::newRow("nothing after a flag's =") << QStringList{"kalivo-cli", "info", "--json="} << QStringList{};
    QTest::newRow("options for a lone -") << QStringList{"kalivo-cli", "info", "-"} << QStringList{"--help", "--json"};
    QTest::newRow("no option after --") << QStringList{"kalivo-cli", "patch", "code.bin", "--", "--d"} << QStringList{};
    QTest::newRow("files after --") << QStringList{"kalivo-cli", "info", "--", "co"} << QStringList{"code.bin"};
    // After "--" the word "--count" is an ordinary argument, so the empty word gets all six files
    // of the folder and not the counts.
    QTest::newRow("an option's name after -- takes no value") << QStringList{"kalivo-cli", "patch", "--", "--count", ""}
                                                              << QStringList{"bare.bin", "code.bin", "days only.bin", "days.GDW", "digits.gbd", "existing.out"};
    // Here "--jd" does not take the "9" as its value, which is therefore completed as a watch.
    QTest::newRow("watches after --") << QStringList{"kalivo-cli", "write", "--", "--jd", "9"} << QStringList{"9"};
    QTest::newRow("pattern file of an option") << QStringList{"kalivo-cli", "patch", "code.bin", "--digits", "di"} << QStringList{"digits.gbd"};
}

void TestCliDocs::completionOffersWhatTheToolTakes()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    // A new folder for each row, which must outlive the call below because QTemporaryDir removes
    // it when it goes out of scope.
    const TSources sources;
    QCOMPARE(Completions(words, sources.Dir.path()), offered);
}

// The guiless main sets up a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestCliDocs)
#include "tst_CliDocs.moc"
