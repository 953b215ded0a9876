// kalivo-make-sample run as a process: its arguments, exit codes and usage, and nothing made when
// it refuses.
#include "wristapp/Generation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kParameterName = QString::fromLatin1(kalivo::kParameterFileName);
const QString kCodeName = QString::fromLatin1(kalivo::kCodeFileName);
const QString kTemplates = QString::fromLatin1(kalivo::kTemplateFolder) + '/';

} // namespace

// Qt Test pairs the two slots by name and runs tool() once for each row that tool_data() adds.
class TestMakeSampleTool : public QObject {
    Q_OBJECT

private slots:
    void tool_data();
    void tool();
};

void TestMakeSampleTool::tool_data()
{
    QTest::addColumn<QStringList>("arguments"); // "<dir>" stands for the test's folder
    QTest::addColumn<int>("exitCode");

    QTest::addColumn<bool>("usage"); // the usage on standard output, and nothing made

    QTest::newRow("folder given") << QStringList{"<dir>"} << 0 << false;
    QTest::newRow("no folder") << QStringList{} << 2 << false;
    QTest::newRow("two folders") << QStringList{"<dir>", "<dir>"} << 2 << false;
    // "file" is a regular file made by tool(), so no folder can be created below it.
    QTest::newRow("folder below a file") << QStringList{"<dir>/file/sample"} << 2 << false;
    QTest::newRow("help") << QStringList{"--help"} << 0 << true;
    QTest::newRow("short help") << QStringList{"-h"} << 0 << true;
    QTest::newRow("unknown option") << QStringList{"--force"} << 2 << false;
    // Help is accepted only as the sole argument.
    QTest::newRow("help beside a folder") << QStringList{"<dir>", "--help"} << 2 << false;
}

void TestMakeSampleTool::tool()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, usage);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // Every folder the tool is given holds spaces and letters beyond ASCII.
    const QDir dir(temporary.filePath(QStringLiteral("sample set äöü ß")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    QFile file(dir.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a folder") == 12);
    file.close();
    arguments.replaceInStrings("<dir>", dir.path());

    // Run in the test's folder, so that an option taken for a folder's name shows there.
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(KALIVO_MAKE_SAMPLE), arguments);
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QByteArray out = process.readAllStandardOutput();
    QCOMPARE(out.startsWith("Usage: kalivo-make-sample DIR\n"), usage);
    QCOMPARE(out.isEmpty(), !usage);
    QCOMPARE(process.readAllStandardError().isEmpty(), exitCode == 0);
    const bool made = exitCode == 0 && !usage;
    QCOMPARE(QFileInfo::exists(dir.filePath(kCodeName)), made);
    QCOMPARE(QFileInfo::exists(dir.filePath(kTemplates + kParameterName)), made);
    if (!made)
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"file"});
}

// Starts a QCoreApplication without a GUI. The .moc file included below it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestMakeSampleTool)
#include "tst_MakeSampleTool.moc"
