#include "CodeFileFixture.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <string>

using kalivo::FindMarker;
using kalivo::kMarkerDays;
using kalivo::kMarkerVersion;

namespace {

// Far into the bytes, where a search that works piece by piece would cross a boundary.
constexpr int kChunk = 65536;

[[nodiscard]] std::span<const std::uint8_t> BytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// The search as every reader of the installed wristapp does it: the file's bytes, none when missing.
[[nodiscard]] int FindInFile(const std::filesystem::path& path, std::string_view marker)
{
    return FindMarker(kalivo::ReadWristappFile(path).value_or(std::vector<std::uint8_t>()), marker);
}

} // namespace

class TestFindMarker : public QObject {
    Q_OBJECT

private slots:
    void findsFirstOccurrence_data();
    void findsFirstOccurrence();
    void absentFileGivesZero_data();
    void absentFileGivesZero();
    void leavesFileUnchanged();
    void readOnlyFileThrows();
};

void TestFindMarker::findsFirstOccurrence_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expected");

    const QByteArray marker = Text(kMarkerVersion);
    QTest::newRow("at the start") << marker + Raw({2, 2}) << 1;
    QTest::newRow("at the very end") << Text("abc") + marker << 4;
    QTest::newRow("after a partial copy of itself") << Text("K") + marker << 2;
    QTest::newRow("after a longer partial copy") << Text("KV1") + marker << 4;
    QTest::newRow("after a copy broken at its last byte") << Text("KV10") + marker << 5;
    QTest::newRow("twice gives the first") << Text("xx") + marker + Text("yy") + marker << 3;
    QTest::newRow("after binary bytes") << Raw({0, 0xFF, 0x80}) + marker << 4;
    QTest::newRow("another marker only") << Text(kMarkerDays) + Raw({2, 2}) << 0;
    QTest::newRow("one byte short") << Text("xKV10") << 0;
    QTest::newRow("empty file") << QByteArray() << 0;
    QTest::newRow("shorter than the marker") << Text("KV1") << 0;
    QTest::newRow("across the chunk boundary") << QByteArray(kChunk - 2, 'x') + marker << kChunk - 1;
    QTest::newRow("right after the first chunk") << QByteArray(kChunk, 'x') + marker << kChunk + 1;
    QTest::newRow("partial copy across the chunk boundary")
        << QByteArray(kChunk - 3, 'x') + Text("K") + marker << kChunk - 1;
}

void TestFindMarker::findsFirstOccurrence()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expected);
    QCOMPARE(FindMarker(BytesOf(bytes), kMarkerVersion), expected);
}

void TestFindMarker::absentFileGivesZero_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing file") << false;
    QTest::newRow("folder of that name") << true;
}

void TestFindMarker::absentFileGivesZero()
{
    QFETCH(bool, folder);
    QTemporaryDir dir;
    const QString name = dir.filePath("KV10D");
    if (folder)
        QVERIFY(QDir().mkdir(name));
    QCOMPARE(FindInFile(PathOf(name), kMarkerVersion), 0);
}

void TestFindMarker::leavesFileUnchanged()
{
    QTemporaryDir dir;
    const QByteArray bytes = Filler(100) + Text(kMarkerVersion) + Filler(100);
    const auto path = WriteCodeFile(dir, bytes);
    QCOMPARE(FindInFile(path, kMarkerVersion), 101);
    QCOMPARE(ReadCodeFile(path), bytes);
}

void TestFindMarker::readOnlyFileThrows()
{
    QTemporaryDir dir;
    const auto path = WriteCodeFile(dir, Text(kMarkerVersion) + Raw({2, 2}));
    if (!MakeReadOnly(path))
        QSKIP("a read-only file is still writable for this user");
    try {
        (void)FindInFile(path, kMarkerVersion);
        QFAIL("no IoError");
    } catch (const kalivo::IoError& error) {
        QVERIFY(std::string(error.what()).find(kalivo::PathText(path)) != std::string::npos);
    }
}

QTEST_APPLESS_MAIN(TestFindMarker)
#include "tst_FindMarker.moc"
