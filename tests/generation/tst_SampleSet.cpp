#include "TemplateFixture.h"
#include "Unwritable.h"
#include "tools/SampleGlyphs.h"
#include "tools/SampleSet.h"
#include "wristapp/FileIo.h"
#include "wristapp/Detection.h"
#include "wristapp/FindMarker.h"
#include "wristapp/Generation.h"
#include "wristapp/WristappFile.h"
#include "wristapp/WriteFiles.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <string_view>

namespace {

const QString kParameterName = QString::fromLatin1(kalivo::kParameterFileName);
const QString kCodeName = QString::fromLatin1(kalivo::kCodeFileName);
const QString kTemplates = QString::fromLatin1(kalivo::kTemplateFolder) + '/';

[[nodiscard]] QByteArray Bytes(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

[[nodiscard]] int Occurrences(const QByteArray& bytes, std::string_view text)
{
    return static_cast<int>(bytes.count(QByteArray(text.data(), static_cast<qsizetype>(text.size()))));
}

template <typename Patterns>
[[nodiscard]] bool AllDistinctAndDrawn(const Patterns& patterns)
{
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        kalivo::TLcdMatrix blank(patterns[i].Columns(), patterns[i].Rows());
        if (patterns[i] == blank)
            return false;
        for (std::size_t j = i + 1; j < patterns.size(); ++j)
            if (patterns[i] == patterns[j])
                return false;
    }
    return true;
}

// Where Write's wristapp stands, and what it is, when Write patches it.
enum class TWristappPlace { NoneFound, Installed, Gone, HoldingNoBlock, InAClosedFolder };

} // namespace

Q_DECLARE_METATYPE(TWristappPlace)
Q_DECLARE_METATYPE(kalivo::TWriteOutcome)

class TestSampleSet : public QObject {
    Q_OBJECT

private slots:
    void installedWristappReadsBack();
    void markersStandOnce_data();
    void markersStandOnce();
    void templateLayout();
    void glyphsAreDistinct();
    void outputIsDeterministic();
    void tool_data();
    void tool();
    void writePatchesTheNewCodeFileByAnyName_data();
    void writePatchesTheNewCodeFileByAnyName();
    void writeTellsWhetherTheWristappWasPatched_data();
    void writeTellsWhetherTheWristappWasPatched();
};

void TestSampleSet::installedWristappReadsBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    kalivo::InstallSampleSet(PathOf(dir.path()));
    const auto code = PathOf(dir.filePath(kCodeName));

    QCOMPARE(kalivo::DetectWristapp(code).Outcome, kalivo::TDetectionOutcome::Accepted);
    const kalivo::TWristappContents contents = kalivo::ReadWristapp(code);
    QVERIFY(contents.Days && *contents.Days == kalivo::SampleDays());
    QVERIFY(contents.Digits && *contents.Digits == kalivo::SampleDigits());
    QVERIFY(contents.Letters);
    QCOMPARE(*contents.Letters, (kalivo::LetterCodes{14, 33}));
    const int version = kalivo::FindMarker(kalivo::ReadFileBytes(code), kalivo::kMarkerVersion);
    QCOMPARE(ReadFixtureFile(dir.filePath(kCodeName)).at(version + 6), char(10));
}

void TestSampleSet::markersStandOnce_data()
{
    QTest::addColumn<QString>("file");

    QTest::newRow("code template") << kTemplates + kCodeName;
    QTest::newRow("installed code file") << kCodeName;
}

void TestSampleSet::markersStandOnce()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    kalivo::InstallSampleSet(PathOf(dir.path()));
    const QByteArray bytes = ReadFixtureFile(dir.filePath(file));

    for (const std::string_view marker :
         {kalivo::kMarkerDays, kalivo::kMarkerDigits, kalivo::kMarkerLetters, kalivo::kMarkerVersion})
        QCOMPARE(Occurrences(bytes, marker), 1);
    // No filler or block byte may start a fifth, stray marker.
    QCOMPARE(Occurrences(bytes, "KV10"), 4);
}

void TestSampleSet::templateLayout()
{
    const QByteArray code = Bytes(kalivo::SampleCodeTemplate());
    const int databaseSize = U16(code, 2);
    QCOMPARE(U16(code, 0), static_cast<int>(code.size()));
    QCOMPARE(code.size(), RoundUp64(databaseSize));
    QCOMPARE(code.at(4), char(2));
    QCOMPARE(U16(code, 5), kRecords);
    QCOMPARE(code.mid(databaseSize), QByteArray(code.size() - databaseSize, '\0'));

    QSet<int> sizes;
    int expectedAddress = 2 * kRecords;
    for (int k = 0; k < kRecords; ++k) {
        QCOMPARE(U16(code, 7 + 2 * k), expectedAddress);
        const int size = U16(code, 7 + expectedAddress);
        sizes.insert(size);
        expectedAddress += size;
    }
    QCOMPARE(sizes.size(), kRecords);
    QCOMPARE(expectedAddress + 7, databaseSize);

    const QByteArray parameters = Bytes(kalivo::SampleParameterTemplate());
    QCOMPARE(parameters.size(), 28);
    QCOMPARE(U16(parameters, 9), static_cast<int>(code.size()));
}

void TestSampleSet::glyphsAreDistinct()
{
    QVERIFY(AllDistinctAndDrawn(kalivo::SampleDays()));
    QVERIFY(AllDistinctAndDrawn(kalivo::SampleDigits()));
}

void TestSampleSet::outputIsDeterministic()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    kalivo::InstallSampleSet(PathOf(first.path()));
    kalivo::InstallSampleSet(PathOf(second.path()));

    for (const QString& file : {kParameterName, kCodeName, kTemplates + kParameterName, kTemplates + kCodeName})
        QCOMPARE(ReadFixtureFile(second.filePath(file)), ReadFixtureFile(first.filePath(file)));
}

void TestSampleSet::tool_data()
{
    QTest::addColumn<QStringList>("arguments"); // "<dir>" stands for the test's folder
    QTest::addColumn<int>("exitCode");

    QTest::addColumn<bool>("usage"); // the usage on standard output, and nothing made

    QTest::newRow("folder given") << QStringList{"<dir>"} << 0 << false;
    QTest::newRow("no folder") << QStringList{} << 2 << false;
    QTest::newRow("two folders") << QStringList{"<dir>", "<dir>"} << 2 << false;
    QTest::newRow("folder below a file") << QStringList{"<dir>/file/sample"} << 2 << false;
    QTest::newRow("help") << QStringList{"--help"} << 0 << true;
    QTest::newRow("short help") << QStringList{"-h"} << 0 << true;
    QTest::newRow("unknown option") << QStringList{"--force"} << 2 << false;
    QTest::newRow("help beside a folder") << QStringList{"<dir>", "--help"} << 2 << false;
}

void TestSampleSet::tool()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, usage);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFixtureFile(dir.filePath("file"), "not a folder");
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

void TestSampleSet::writePatchesTheNewCodeFileByAnyName_data()
{
    QTest::addColumn<QString>("wristapp"); // relative to the app folder
    QTest::addColumn<bool>("link");

    QTest::newRow("its own name") << kCodeName << false;
    QTest::newRow("through a dot folder") << "./" + kCodeName << false;
    QTest::newRow("through a symbolic link") << QStringLiteral("link.bin") << true;
}

void TestSampleSet::writePatchesTheNewCodeFileByAnyName()
{
    QFETCH(QString, wristapp);
    QFETCH(bool, link);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    kalivo::InstallSampleSet(PathOf(dir.path()));
    if (link)
        std::filesystem::create_symlink(PathOf(dir.filePath(kCodeName)), PathOf(dir.filePath(wristapp)));
    kalivo::DayPatterns days = kalivo::BlankDays();
    days[3].SetDot(4, 2, true);
    kalivo::TWristappPatch patch;
    patch.Days = days;

    QStringList lines;
    const auto outcome = kalivo::WriteWristapp(PathOf(dir.path()), {5, 2}, PathOf(dir.filePath(wristapp)), patch,
                                               [&](const std::string& line) { lines << QString::fromStdString(line); });
    QCOMPARE(outcome, kalivo::TWriteOutcome::Done);
    // Patched once, in the regenerated file, which without the big time watch keeps only the days
    // and the count of the patched blocks.
    QCOMPARE(lines.filter(QStringLiteral(":-)")).size(), 2);
    const kalivo::TWristappContents contents = kalivo::ReadWristapp(PathOf(dir.filePath(kCodeName)));
    QVERIFY(contents.Days && *contents.Days == days);
    QCOMPARE(QFileInfo(dir.filePath(wristapp)).isSymLink(), link);
}

void TestSampleSet::writeTellsWhetherTheWristappWasPatched_data()
{
    QTest::addColumn<TWristappPlace>("place");
    QTest::addColumn<kalivo::TWriteOutcome>("outcome");
    QTest::newRow("none found") << TWristappPlace::NoneFound << kalivo::TWriteOutcome::NotPatched;
    QTest::newRow("installed elsewhere") << TWristappPlace::Installed << kalivo::TWriteOutcome::Done;
    QTest::newRow("gone since it was found") << TWristappPlace::Gone << kalivo::TWriteOutcome::WristappUnchanged;
    QTest::newRow("holding no block to patch") << TWristappPlace::HoldingNoBlock << kalivo::TWriteOutcome::WristappUnchanged;
    QTest::newRow("in a folder that takes no new file") << TWristappPlace::InAClosedFolder
                                                        << kalivo::TWriteOutcome::WristappUnchanged;
}

void TestSampleSet::writeTellsWhetherTheWristappWasPatched()
{
    QFETCH(TWristappPlace, place);
    QFETCH(kalivo::TWriteOutcome, outcome);
    QTemporaryDir app;
    QTemporaryDir elsewhere;
    QVERIFY(app.isValid() && elsewhere.isValid());
    kalivo::InstallSampleSet(PathOf(app.path()));
    const QString wristapp = elsewhere.filePath(kCodeName);
    // Only the version marker, without even the count byte after it.
    const QByteArray before = place == TWristappPlace::HoldingNoBlock ? QByteArray(20, '\x01') + "KV10D\x02\x02"
                                                                       : ReadFixtureFile(app.filePath(kCodeName));
    if (place != TWristappPlace::Gone)
        WriteFixtureFile(wristapp, before);
    std::optional<TUnwritable> closed;
    if (place == TWristappPlace::InAClosedFolder) {
        closed.emplace(elsewhere.path());
        if (!closed->Holds())
            QSKIP("this file system lets the test's user write into any folder");
    }
    kalivo::TWristappPatch patch;
    patch.Days = kalivo::BlankDays();

    const std::optional<std::filesystem::path> given =
        place == TWristappPlace::NoneFound ? std::nullopt : std::optional(PathOf(wristapp));
    const auto written = kalivo::WriteWristapp(PathOf(app.path()), {3}, given, patch, [](const std::string&) {});
    QCOMPARE(written, outcome);
    if (place == TWristappPlace::Gone)
        QVERIFY(!QFileInfo::exists(wristapp));
    else
        QCOMPARE(ReadFixtureFile(wristapp) == before, outcome != kalivo::TWriteOutcome::Done);
}

QTEST_GUILESS_MAIN(TestSampleSet)
#include "tst_SampleSet.moc"
