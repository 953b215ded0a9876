// The manual page and the bash completion made at build time: what they say is what the tool says.
#include "CliFixture.h"

#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

namespace {

// The page as man shows it, wide enough that no line wraps, in plain ASCII.
[[nodiscard]] QStringList RenderedManPage()
{
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (man.isEmpty())
        qFatal("man is not installed (scripts/install-deps installs it)");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(man, {QStringLiteral("-l"), QStringLiteral("-P"), QStringLiteral("cat"), QStringLiteral(KALIVO_CLI_MANPAGE)});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("man -l failed: %s", process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
}

// What bash offers for the words, the last one being the word being completed.
[[nodiscard]] QStringList Completions(const QStringList& words, const QString& workingDir)
{
    QProcess process;
    process.setWorkingDirectory(workingDir);
    const QString script = QStringLiteral(R"(source "$0"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _kalivo_cli;
                                              printf '%s\n' "${COMPREPLY[@]}")");
    process.start(QStringLiteral("bash"), QStringList{"-c", script, QStringLiteral(KALIVO_CLI_COMPLETION)} + words);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("bash failed: %s", process.readAllStandardError().constData());
    QStringList offered = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    offered.sort();
    return offered;
}

} // namespace

class TestCliDocs : public QObject {
    Q_OBJECT
private slots:
    void manPageHoldsEveryHelpText_data();
    void manPageHoldsEveryHelpText();
    void completionOffersWhatTheToolTakes_data();
    void completionOffersWhatTheToolTakes();
};

void TestCliDocs::manPageHoldsEveryHelpText_data()
{
    QTest::addColumn<QStringList>("help");
    QTest::newRow("tool") << QStringList{"--help"};
    for (const char* command : {"info", "write", "patch", "export-days", "export-digits", "preview", "import", "make", "help"})
        QTest::newRow(command) << QStringList{command, "--help"};
}

// Every line of the help, as the page shows it: a usage line may lose its "Usage: ".
void TestCliDocs::manPageHoldsEveryHelpText()
{
    QFETCH(QStringList, help);
    const TCliRun run = RunCli(help);
    QCOMPARE(run.ExitCode, 0);
    QSet<QString> shown;
    for (const QString& line : RenderedManPage())
        shown.insert(line.trimmed());
    for (const QString& line : run.Out) {
        const QString expected = line.trimmed();
        const QString usage = QString(expected).remove(QRegularExpression(QStringLiteral("^Usage: ")));
        QVERIFY2(expected.isEmpty() || shown.contains(expected) || shown.contains(usage), qPrintable(expected));
    }
}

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
    QTest::newRow("pattern file of an option") << QStringList{"kalivo-cli", "patch", "code.bin", "--digits", "di"} << QStringList{"digits.gbd"};
}

void TestCliDocs::completionOffersWhatTheToolTakes()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    const TSources sources;
    QCOMPARE(Completions(words, sources.Dir.path()), offered);
}

QTEST_GUILESS_MAIN(TestCliDocs)
#include "tst_CliDocs.moc"
