#include "TemplateFixture.h"
#include "wristapp/FileIo.h"
#include "wristapp/Generation.h"
#include "wristapp/WriteFiles.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>
#include <stdexcept>
#include <vector>

using WatchOrder = std::vector<int>;
Q_DECLARE_METATYPE(WatchOrder)

namespace {

const QString kParameterName = QString::fromLatin1(kalivo::kParameterFileName);
const QString kCodeName = QString::fromLatin1(kalivo::kCodeFileName);
const QByteArray kOldParameters = "old parameter file";
const QByteArray kOldCode = "old code file";

[[nodiscard]] WatchOrder AllWatches()
{
    WatchOrder order(10);
    std::iota(order.begin(), order.end(), 1);
    return order;
}

// The path as an IoError names it.
[[nodiscard]] QString ErrorPath(const std::filesystem::path& path)
{
    return QString::fromStdString(kalivo::PathText(path));
}

[[nodiscard]] int CountPrefixed(const QStringList& lines, const QString& prefix)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const QString& line) { return line.startsWith(prefix); }));
}

} // namespace

class TestGeneration : public QObject {
    Q_OBJECT

private slots:
    void init();

    void workedExample();
    void allocationRounding_data();
    void allocationRounding();
    void watchSelections_data();
    void watchSelections();
    void reorderingKeepsTheSize();
    void parameterRecord_data();
    void parameterRecord();
    void templateLengthLimits_data();
    void templateLengthLimits();

    void noWatch();
    void invalidWatchOrder_data();
    void invalidWatchOrder();
    void badCodeTemplate_data();
    void badCodeTemplate();
    void unreadableTemplate_data();
    void unreadableTemplate();
    void unwritableOutput_data();
    void unwritableOutput();
    void failedSecondCommitRestoresFirst_data();
    void failedSecondCommitRestoresFirst();

private:
    [[nodiscard]] QString AppFile(const QString& name) const { return dir_->filePath(name); }
    [[nodiscard]] QString TemplateFile(const QString& name) const
    {
        return dir_->filePath(QString::fromLatin1(kalivo::kTemplateFolder) + '/' + name);
    }
    void InstallTemplates(const QByteArray& code, const QByteArray& parameters = ParameterTemplate(28)) const
    {
        WriteFixtureFile(TemplateFile(kCodeName), code);
        WriteFixtureFile(TemplateFile(kParameterName), parameters);
    }
    void SeedOldFiles() const
    {
        WriteFixtureFile(AppFile(kParameterName), kOldParameters);
        WriteFixtureFile(AppFile(kCodeName), kOldCode);
    }
    [[nodiscard]] bool OldFilesUntouched() const
    {
        return ReadFixtureFile(AppFile(kParameterName)) == kOldParameters &&
               ReadFixtureFile(AppFile(kCodeName)) == kOldCode;
    }
    // Everything in appDir but the template folder; a stray temporary file shows here.
    [[nodiscard]] QStringList AppDirEntries() const
    {
        QStringList entries = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        entries.removeAll(QString::fromLatin1(kalivo::kTemplateFolder));
        entries.sort();
        return entries;
    }
    [[nodiscard]] bool Generate(const WatchOrder& order)
    {
        lines_.clear();
        return kalivo::WriteWristapp(PathOf(dir_->path()), order, std::nullopt, {}, [this](const std::string& line) {
                   lines_ << QString::fromStdString(line);
               }) != kalivo::TWriteOutcome::Stopped;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    QStringList lines_;
};

void TestGeneration::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir(dir_->path()).mkdir(QString::fromLatin1(kalivo::kTemplateFolder)));
}

void TestGeneration::workedExample()
{
    const QByteArray code = CodeTemplate(WorkedSizes());
    QCOMPARE(code.size(), 512);
    InstallTemplates(code);

    QVERIFY(Generate({3, 1}));

    const QStringList expected = {
        "-- Watch list --",
        "3 - Big time watch",
        "1 - Analog watch",
        "[i] Parameters file readed",
        "[i] Code file readed. 512 bytes.",
        "Allocation_size =512",
        "Database size   =473",
        "Header size     =2",
        "Nb records      =18",
        "Common addr=36",
        "Common size=100",
        "State 0 addr=136",
        "State 0 size=10",
        "State 1 addr=146",
        "State 1 size=10",
        "State 2 addr=156",
        "State 2 size=10",
        "State 3 addr=166",
        "State 3 size=10",
        "State 4 addr=176",
        "State 4 size=10",
        "State 5 addr=186",
        "State 5 size=10",
        "State 6 addr=196",
        "State 6 size=10",
        "State 7 addr=206",
        "State 7 size=30",
        "State 8 addr=236",
        "State 8 size=40",
        "State 9 addr=276",
        "State 9 size=50",
        "State 10 addr=326",
        "State 10 size=20",
        "State 11 addr=346",
        "State 11 size=20",
        "State 12 addr=366",
        "State 12 size=20",
        "State 13 addr=386",
        "State 13 size=20",
        "State 14 addr=406",
        "State 14 size=20",
        "State 15 addr=426",
        "State 15 size=20",
        "State 16 addr=446",
        "State 16 size=20",
        "9",
        "Common: Num=255 Addr=   20 Size=100",
        "State  0: Num= 0 Addr=  120 Size=10",
        "State  1: Num= 1 Addr=  130 Size=10",
        "State  2: Num= 2 Addr=  140 Size=10",
        "State  3: Num= 3 Addr=  150 Size=10",
        "State  4: Num= 4 Addr=  160 Size=10",
        "State  5: Num= 5 Addr=  170 Size=10",
        "State  6: Num= 6 Addr=  180 Size=10",
        "State  7: Num= 9 Addr=  190 Size=50",
        "State  8: Num= 7 Addr=  240 Size=30",
        "Database size=277",
        "Allocation Size =320",
        "Copy of the common state done - Pos_Start:43 Size:100",
        "Copy of the state 0 done - Pos_Start:143 Size:10",
        "Copy of the state 1 done - Pos_Start:153 Size:10",
        "Copy of the state 2 done - Pos_Start:163 Size:10",
        "Copy of the state 3 done - Pos_Start:173 Size:10",
        "Copy of the state 4 done - Pos_Start:183 Size:10",
        "Copy of the state 5 done - Pos_Start:193 Size:10",
        "Copy of the state 6 done - Pos_Start:203 Size:10",
        "Copy of the state 7 done - Pos_Start:283 Size:50",
        "Copy of the state 8 done - Pos_Start:213 Size:30",
        "size =278",
        "[i] Parameters file writed",
        "[i] Code file writed. 320 bytes.",
    };
    QCOMPARE(lines_, expected);

    QByteArray database(27, 0);
    PutU16(database, 0, 320);
    PutU16(database, 2, 277);
    database[4] = 2;
    PutU16(database, 5, 10);
    const int addresses[] = {20, 120, 130, 140, 150, 160, 170, 180, 190, 240};
    for (int e = 0; e < 10; ++e)
        PutU16(database, 7 + 2 * e, addresses[e]);
    database += RecordBytes(0, 100);
    for (int k = 1; k <= 7; ++k)
        database += RecordBytes(k, 10);
    database += RecordBytes(10, 50) + RecordBytes(8, 30);
    QCOMPARE(database.size(), 277);
    database.append(320 - 277, '\0');
    QCOMPARE(ReadFixtureFile(AppFile(kCodeName)), database);

    QByteArray parameters = ParameterTemplate(28);
    parameters[9] = 0x40;
    parameters[10] = 0x01;
    QCOMPARE(ReadFixtureFile(AppFile(kParameterName)), parameters);

    // The new files go next to the template folder, which stays as it was.
    QCOMPARE(AppDirEntries(), QStringList({kCodeName, kParameterName}));
    QCOMPARE(ReadFixtureFile(TemplateFile(kCodeName)), code);
    QCOMPARE(ReadFixtureFile(TemplateFile(kParameterName)), ParameterTemplate(28));
}

void TestGeneration::allocationRounding_data()
{
    QTest::addColumn<int>("commonSize");
    QTest::addColumn<int>("databaseSize");
    QTest::addColumn<int>("allocationSize");

    // One watch of 2 bytes and fixed states of 2 bytes leave 7 + 18 + 16 = 41 bytes beside the common record.
    QTest::newRow("exactly 64") << 23 << 64 << 64;
    QTest::newRow("65") << 24 << 65 << 128;
    QTest::newRow("127") << 86 << 127 << 128;
    QTest::newRow("128") << 87 << 128 << 128;
}

void TestGeneration::allocationRounding()
{
    QFETCH(int, commonSize);
    QFETCH(int, databaseSize);
    QFETCH(int, allocationSize);
    RecordSizes sizes{};
    sizes.fill(2);
    sizes[0] = commonSize;
    InstallTemplates(CodeTemplate(sizes));

    QVERIFY(Generate({1}));

    QVERIFY(lines_.contains("Database size=" + QString::number(databaseSize)));
    QVERIFY(lines_.contains("Allocation Size =" + QString::number(allocationSize)));
    QVERIFY(lines_.contains("size =" + QString::number(databaseSize + 1)));
    const QByteArray code = ReadFixtureFile(AppFile(kCodeName));
    QCOMPARE(code.size(), allocationSize);
    QCOMPARE(U16(code, 0), allocationSize);
    QCOMPARE(U16(code, 2), databaseSize);
    QCOMPARE(code.mid(databaseSize), QByteArray(allocationSize - databaseSize, '\0'));
    QCOMPARE(lines_.last(), "[i] Code file writed. " + QString::number(allocationSize) + " bytes.");
    QCOMPARE(U16(ReadFixtureFile(AppFile(kParameterName)), 9), allocationSize);
}

void TestGeneration::watchSelections_data()
{
    QTest::addColumn<WatchOrder>("order");

    QTest::newRow("one watch") << WatchOrder{5};
    QTest::newRow("all ten in template order") << AllWatches();
    QTest::newRow("three reordered") << WatchOrder{10, 3, 7};
    QTest::newRow("all ten reversed") << WatchOrder{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
}

void TestGeneration::watchSelections()
{
    QFETCH(WatchOrder, order);
    const RecordSizes sizes = DistinctSizes();
    const QByteArray code = CodeTemplate(sizes);
    InstallTemplates(code);

    QVERIFY(Generate(order));

    std::vector<int> templateRecords = {0, 1, 2, 3, 4, 5, 6, 7};
    for (const int watch : order)
        templateRecords.push_back(watch + 7);
    const int count = static_cast<int>(templateRecords.size());

    const QByteArray database = ReadFixtureFile(AppFile(kCodeName));
    QCOMPARE(database.at(4), char(2));
    QCOMPARE(U16(database, 5), count);
    QCOMPARE(U16(database, 7), 2 * count); // the records follow the address table directly
    int expectedAddress = 2 * count;
    for (int e = 0; e < count; ++e) {
        const int record = templateRecords[static_cast<std::size_t>(e)];
        const int size = sizes[static_cast<std::size_t>(record)];
        QCOMPARE(U16(database, 7 + 2 * e), expectedAddress);
        QCOMPARE(database.mid(7 + expectedAddress, size), RecordBytes(record, size));
        expectedAddress += size;
    }
    QCOMPARE(U16(database, 2), expectedAddress + 7);
    QCOMPARE(database.size(), RoundUp64(expectedAddress + 7));

    QStringList copies;
    for (const QString& line : lines_)
        if (line.startsWith("Copy of the state "))
            copies << line;
    QCOMPARE(copies.size(), count - 1);
    for (int e = 1; e < count; ++e) {
        const int record = templateRecords[static_cast<std::size_t>(e)];
        QCOMPARE(copies[e - 1], QString("Copy of the state %1 done - Pos_Start:%2 Size:%3")
                                    .arg(e - 1)
                                    .arg(7 + U16(code, 7 + 2 * record))
                                    .arg(sizes[static_cast<std::size_t>(record)]));
    }
    QVERIFY(lines_.contains(QString::number(count - 1)));
}

void TestGeneration::reorderingKeepsTheSize()
{
    InstallTemplates(CodeTemplate(DistinctSizes()));
    QVERIFY(Generate({2, 9, 4}));
    const QByteArray first = ReadFixtureFile(AppFile(kCodeName));
    const QString firstSize = lines_.filter("Database size=").value(0);
    QVERIFY(Generate({9, 4, 2}));
    const QByteArray second = ReadFixtureFile(AppFile(kCodeName));

    QCOMPARE(lines_.filter("Database size=").value(0), firstSize);
    QCOMPARE(second.size(), first.size());
    QCOMPARE(second.left(7), first.left(7));
    QVERIFY(second != first);
}

void TestGeneration::parameterRecord_data()
{
    QTest::addColumn<int>("templateLength");

    QTest::newRow("28 bytes") << 28;
    QTest::newRow("longer template") << 40;
}

void TestGeneration::parameterRecord()
{
    QFETCH(int, templateLength);
    InstallTemplates(CodeTemplate(WorkedSizes()), ParameterTemplate(templateLength));
    SeedOldFiles();

    QVERIFY(Generate({3, 1}));

    const QByteArray written = ReadFixtureFile(AppFile(kParameterName));
    QCOMPARE(written.size(), 28);
    const QByteArray original = ParameterTemplate(templateLength).left(28);
    for (int i = 0; i < 28; ++i)
        if (i != 9 && i != 10)
            QCOMPARE(written.at(i), original.at(i));
    QCOMPARE(U16(written, 9), 320);
}

void TestGeneration::templateLengthLimits_data()
{
    QTest::addColumn<int>("length");

    QTest::newRow("ends with its last record") << 473;
    QTest::newRow("exactly 32768 bytes") << 32768;
}

void TestGeneration::templateLengthLimits()
{
    QFETCH(int, length);
    QByteArray code = CodeTemplate(WorkedSizes()).left(length);
    code.append(length - code.size(), '\0');
    InstallTemplates(code);

    QVERIFY(Generate({3, 1}));
    QCOMPARE(lines_.at(4), "[i] Code file readed. " + QString::number(length) + " bytes.");
    QCOMPARE(ReadFixtureFile(AppFile(kCodeName)).size(), 320);
}

void TestGeneration::noWatch()
{
    SeedOldFiles(); // and no templates: nothing may be read

    QVERIFY(!Generate({}));

    QCOMPARE(lines_, QStringList({"-- Watch list --", "[i] No watch selected! The wristapp generation is stopped"}));
    QVERIFY(OldFilesUntouched());
    QCOMPARE(AppDirEntries(), QStringList({kCodeName, kParameterName}));
}

void TestGeneration::invalidWatchOrder_data()
{
    QTest::addColumn<WatchOrder>("order");

    QTest::newRow("zero") << WatchOrder{0};
    QTest::newRow("eleven") << WatchOrder{3, 11};
    QTest::newRow("twice the same") << WatchOrder{3, 1, 3};
}

void TestGeneration::invalidWatchOrder()
{
    QFETCH(WatchOrder, order);
    InstallTemplates(CodeTemplate(WorkedSizes()));

    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)Generate(order));
    QVERIFY(lines_.isEmpty());
    QVERIFY(AppDirEntries().isEmpty());
}

void TestGeneration::badCodeTemplate_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("problem");

    const QByteArray valid = CodeTemplate(WorkedSizes());

    QTest::newRow("over 32768 bytes") << valid + QByteArray(32769 - valid.size(), '\0')
                                      << "The code template is 32769 bytes, more than the 32768 bytes a code "
                                         "database can hold";
    QTest::newRow("empty") << QByteArray() << "The code template is 0 bytes, too short for a database header";
    QTest::newRow("header cut") << valid.left(6) << "The code template is 6 bytes, too short for a database header";

    QByteArray seventeen = valid;
    PutU16(seventeen, 5, 17);
    QTest::newRow("17 records") << seventeen << "The code template holds 17 records instead of 18";

    QTest::newRow("record table cut") << valid.left(42) << "The record table of the code template runs past its end";

    QByteArray farAddress = valid;
    PutU16(farAddress, 7 + 2 * 12, 0xFFF0);
    QTest::newRow("address far beyond the end")
        << farAddress << "Record 12 of the code template starts past the end of the template";

    QByteArray sizeWordCut = valid;
    PutU16(sizeWordCut, 7 + 2 * 3, static_cast<int>(valid.size()) - 7 - 1);
    QTest::newRow("size word cut by the end")
        << sizeWordCut << "Record 3 of the code template starts past the end of the template";

    QByteArray tinySize = valid;
    PutU16(tinySize, 7 + U16(valid, 7 + 2 * 4), 1);
    QTest::newRow("size below its own word")
        << tinySize << "Record 4 of the code template has the size 1, less than its own size word";

    QByteArray zeroSize = valid;
    PutU16(zeroSize, 7 + U16(valid, 7), 0);
    QTest::newRow("size 0") << zeroSize << "Record 0 of the code template has the size 0, less than its own size word";

    QByteArray pastEnd = valid;
    const int lastOffset = 7 + U16(valid, 7 + 2 * 17);
    PutU16(pastEnd, lastOffset, static_cast<int>(valid.size()) - lastOffset + 1);
    QTest::newRow("record runs past the end")
        << pastEnd << "Record 17 of the code template runs past the end of the template";

    // Every watch record names the same large record, so the template fits but the new database does not.
    RecordSizes sizes{};
    sizes.fill(2);
    sizes[8] = 3300;
    QByteArray shared = CodeTemplate(sizes);
    for (int k = 9; k < kRecords; ++k)
        PutU16(shared, 7 + 2 * k, U16(shared, 7 + 2 * 8));
    QTest::newRow("new database over 32768 bytes")
        << shared << "The new code database would be 33059 bytes, more than the 32768 bytes it can hold";
}

void TestGeneration::badCodeTemplate()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, problem);
    InstallTemplates(code);
    SeedOldFiles();

    QVERIFY(!Generate(AllWatches()));

    QCOMPARE(lines_.last(), "[!] " + problem);
    QCOMPARE(CountPrefixed(lines_, "[!] "), 1);
    QVERIFY(lines_.contains("[i] Code file readed. " + QString::number(code.size()) + " bytes."));
    QVERIFY(OldFilesUntouched());
    QCOMPARE(AppDirEntries(), QStringList({kCodeName, kParameterName}));
}

void TestGeneration::unreadableTemplate_data()
{
    QTest::addColumn<bool>("parameterIsBad");
    QTest::addColumn<QByteArray>("parameters"); // null: no such file
    QTest::addColumn<bool>("codeExists");

    QTest::newRow("parameter template of 27 bytes") << true << ParameterTemplate(27) << true;
    QTest::newRow("empty parameter template") << true << QByteArray("") << true;
    QTest::newRow("parameter template missing") << true << QByteArray() << true;
    QTest::newRow("code template missing") << false << ParameterTemplate(28) << false;
}

void TestGeneration::unreadableTemplate()
{
    QFETCH(bool, parameterIsBad);
    QFETCH(QByteArray, parameters);
    QFETCH(bool, codeExists);
    if (codeExists)
        WriteFixtureFile(TemplateFile(kCodeName), CodeTemplate(WorkedSizes()));
    if (!parameters.isNull())
        WriteFixtureFile(TemplateFile(kParameterName), parameters);
    SeedOldFiles();

    const QString badFile = ErrorPath(PathOf(dir_->path()) / kalivo::kTemplateFolder /
                                      (parameterIsBad ? kalivo::kParameterFileName : kalivo::kCodeFileName));
    try {
        (void)Generate({3, 1});
        QFAIL("no IoError");
    } catch (const kalivo::IoError& error) {
        QVERIFY2(QString::fromStdString(error.what()).contains(badFile), error.what());
    }
    QCOMPARE(lines_.contains("[i] Parameters file readed"), !parameterIsBad);
    QCOMPARE(CountPrefixed(lines_, "[i] Code file"), 0);
    QVERIFY(OldFilesUntouched());
    QCOMPARE(AppDirEntries(), QStringList({kCodeName, kParameterName}));
}

void TestGeneration::unwritableOutput_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("other");

    QTest::newRow("code file") << kCodeName << kParameterName;
    QTest::newRow("parameter file") << kParameterName << kCodeName;
}

void TestGeneration::unwritableOutput()
{
    QFETCH(QString, blocked);
    QFETCH(QString, other);
    InstallTemplates(CodeTemplate(WorkedSizes()));
    // A folder in the way cannot be replaced by a file, even for root.
    QVERIFY(QDir(dir_->path()).mkdir(blocked));
    const QByteArray otherOld = "old file";
    WriteFixtureFile(AppFile(other), otherOld);

    try {
        (void)Generate({3, 1});
        QFAIL("no IoError");
    } catch (const kalivo::IoError& error) {
        QVERIFY2(QString::fromStdString(error.what()).contains(ErrorPath(PathOf(AppFile(blocked)))),
                 error.what());
    }
    QCOMPARE(CountPrefixed(lines_, "[i] Parameters file writed"), 0);
    QCOMPARE(CountPrefixed(lines_, "[i] Code file writed"), 0);
    QCOMPARE(ReadFixtureFile(AppFile(other)), otherOld);
    QStringList entries{blocked, other};
    entries.sort();
    QCOMPARE(AppDirEntries(), entries);
}

void TestGeneration::failedSecondCommitRestoresFirst_data()
{
    QTest::addColumn<QByteArray>("firstOld"); // null: the first target did not exist

    QTest::newRow("first replaced an old file") << kOldParameters;
    QTest::newRow("first was new") << QByteArray();
}

void TestGeneration::failedSecondCommitRestoresFirst()
{
    QFETCH(QByteArray, firstOld);
    const QString first = AppFile(kParameterName);
    const QString second = AppFile(kCodeName);
    std::optional<std::vector<std::uint8_t>> oldBytes;
    if (!firstOld.isNull()) {
        WriteFixtureFile(first, firstOld);
        oldBytes.emplace(firstOld.begin(), firstOld.end());
    }
    const std::vector<std::uint8_t> newBytes = {1, 2, 3};
    kalivo::TPendingFile firstFile(PathOf(first), newBytes);
    kalivo::TPendingFile secondFile(PathOf(second), newBytes);
    // Appearing only after both files were prepared, the folder makes the second rename fail.
    QVERIFY(QDir(dir_->path()).mkdir(kCodeName));

    QVERIFY_THROWS_EXCEPTION(kalivo::IoError, kalivo::CommitPair(firstFile, secondFile, oldBytes));

    QCOMPARE(QFileInfo::exists(first), !firstOld.isNull());
    if (!firstOld.isNull())
        QCOMPARE(ReadFixtureFile(first), firstOld);
    QVERIFY(QFileInfo(second).isDir());
}

QTEST_GUILESS_MAIN(TestGeneration)
#include "tst_Generation.moc"
