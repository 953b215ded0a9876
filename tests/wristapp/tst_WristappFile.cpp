#include "CodeFileFixture.h"
#include "PatchLines.h"
#include "lcd/LcdMatrix.h"
#include "lcd/Utils.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"
#include "wristapp/WristappFile.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <optional>
#include <string>

using kalivo::kDayBlockSize;
using kalivo::kDigitBlockSize;
using kalivo::kLetterBlockSize;
using kalivo::kMarkerDays;
using kalivo::kMarkerDigits;
using kalivo::kMarkerLetters;
using kalivo::kMarkerVersion;
using kalivo::TWristappPatch;

namespace {

constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 2;
constexpr int kOldCount = 4;
constexpr int kLowerHalf = kalivo::kDigitCount * kalivo::kDigitColumns;

struct TBlock {
    std::string_view Marker;
    QByteArray Bytes;
};

// Every block between filler bytes, in an order unlike both the reading and the patching order.
[[nodiscard]] QByteArray CodeFile(const QList<TBlock>& blocks)
{
    QByteArray file = Filler(40);
    int seed = 1;
    for (const TBlock& block : blocks)
        file += Text(block.Marker) + block.Bytes + Filler(17, seed++);
    return file;
}

[[nodiscard]] QByteArray DayBlock()
{
    QByteArray block(kDayBlockSize, 0);
    for (int i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i % 32);
    return block;
}

[[nodiscard]] QByteArray DigitBlock()
{
    QByteArray block(kDigitBlockSize, 0);
    for (int i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>((i * 7) % (i < kLowerHalf ? 32 : 64));
    return block;
}

// Block contents use only the bits a block keeps, so a read block encodes back to the same bytes.
template <std::size_t Size>
[[nodiscard]] QByteArray AsBytes(const std::array<std::uint8_t, Size>& block)
{
    return {reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(Size)};
}

[[nodiscard]] QList<TBlock> AllBlocks()
{
    return {{kMarkerVersion, Raw({kVersionMajor, kVersionMinor, kOldCount})},
            {kMarkerDigits, DigitBlock()},
            {kMarkerLetters, Raw({0x0E, 0x21})},
            {kMarkerDays, DayBlock()}};
}

// The patch that turns every dot on: its blocks are known without the encoders.
[[nodiscard]] TWristappPatch FullPatch(std::uint8_t count)
{
    TWristappPatch patch;
    patch.Days = kalivo::BlankDays();
    for (auto& day : *patch.Days)
        for (int c = 0; c < day.Columns(); ++c)
            kalivo::SetColLCD(day, c, 0x1F);
    patch.Digits = kalivo::BlankDigits();
    for (auto& digit : *patch.Digits)
        for (int c = 0; c < digit.Columns(); ++c)
            for (int r = 0; r < digit.Rows(); ++r)
                digit.SetDot(c, r, true);
    patch.Letters = kalivo::LetterCodes{11, 12};
    patch.Count = count;
    return patch;
}

void Overwrite(QByteArray& file, std::string_view marker, int blockOffset, const QByteArray& bytes)
{
    const qsizetype start = file.indexOf(Text(marker)) + static_cast<qsizetype>(marker.size()) + blockOffset;
    file.replace(start, bytes.size(), bytes);
}

[[nodiscard]] QStringList Patch(const std::filesystem::path& path, const TWristappPatch& patch)
{
    QStringList lines;
    kalivo::PatchWristapp(path, patch, [&](const std::string& line) { lines += QString::fromStdString(line); });
    return lines;
}

[[nodiscard]] std::optional<std::uint8_t> FirstChar(int ch)
{
    return ch < 0 ? std::nullopt : std::optional<std::uint8_t>(static_cast<std::uint8_t>(ch));
}

} // namespace

class TestWristappFile : public QObject {
    Q_OBJECT

private slots:
    void readsEveryBlock();
    void readsDaysAlone();
    void readsNothingFromMissingFile();
    void cutBlockReadsAsMissing_data();
    void cutBlockReadsAsMissing();
    void patchWritesOnlyTheBlocks();
    void patchSkipsMissingMarkers_data();
    void patchSkipsMissingMarkers();
    void patchSkipsCutBlocks_data();
    void patchSkipsCutBlocks();
    void patchOfReadOnlyFileThrows();
    void patchSearchesEachMarkerInThePatchedBytes();
    void patchKeepsThePermissions();
    void letterRoundTrip_data();
    void letterRoundTrip();
    void letterFieldCode_data();
    void letterFieldCode();
    void typedLetterCode_data();
    void typedLetterCode();
};

void TestWristappFile::readsEveryBlock()
{
    QTemporaryDir dir;
    QList<TBlock> blocks = AllBlocks();
    blocks[2].Bytes = Raw({72, 85}); // a filler code comes back raw
    const auto contents = kalivo::ReadWristapp(WriteCodeFile(dir, CodeFile(blocks)));

    QVERIFY(contents.Days);
    QCOMPARE(AsBytes(kalivo::EncodeDayBlock(*contents.Days)), DayBlock());
    QVERIFY(contents.Digits);
    QCOMPARE(AsBytes(kalivo::EncodeDigitBlock(*contents.Digits)), DigitBlock());
    QCOMPARE(contents.Letters, (kalivo::LetterCodes{72, 85}));
}

void TestWristappFile::readsDaysAlone()
{
    QTemporaryDir dir;
    const auto contents = kalivo::ReadWristapp(WriteCodeFile(dir, CodeFile({{kMarkerDays, DayBlock()}})));
    QVERIFY(contents.Days);
    QCOMPARE(AsBytes(kalivo::EncodeDayBlock(*contents.Days)), DayBlock());
    QVERIFY(!contents.Digits);
    QVERIFY(!contents.Letters);
}

void TestWristappFile::readsNothingFromMissingFile()
{
    QTemporaryDir dir;
    const auto contents = kalivo::ReadWristapp(PathOf(dir.filePath("kalivo_code_018.bin")));
    QVERIFY(!contents.Days);
    QVERIFY(!contents.Digits);
    QVERIFY(!contents.Letters);
}

void TestWristappFile::cutBlockReadsAsMissing_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("bytesLeft");
    QTest::addColumn<bool>("read");

    QTest::newRow("days one byte short") << "KV10C" << int(kDayBlockSize) - 1 << false;
    QTest::newRow("days to the last byte") << "KV10C" << int(kDayBlockSize) << true;
    QTest::newRow("digits one byte short") << "KV10B" << int(kDigitBlockSize) - 1 << false;
    QTest::newRow("digits to the last byte") << "KV10B" << int(kDigitBlockSize) << true;
    QTest::newRow("letters one byte short") << "KV10S" << int(kLetterBlockSize) - 1 << false;
    QTest::newRow("letters to the last byte") << "KV10S" << int(kLetterBlockSize) << true;
    QTest::newRow("letters, nothing after the marker") << "KV10S" << 0 << false;
}

void TestWristappFile::cutBlockReadsAsMissing()
{
    QFETCH(QString, marker);
    QFETCH(int, bytesLeft);
    QFETCH(bool, read);

    QTemporaryDir dir;
    const QByteArray file = Filler(20) + marker.toLatin1() + Filler(bytesLeft);
    const auto contents = kalivo::ReadWristapp(WriteCodeFile(dir, file));
    const bool found = contents.Days.has_value() || contents.Digits.has_value() || contents.Letters.has_value();
    QCOMPARE(found, read);
}

void TestWristappFile::patchWritesOnlyTheBlocks()
{
    QTemporaryDir dir;
    const QByteArray original = CodeFile(AllBlocks());
    const auto path = WriteCodeFile(dir, original);

    const QStringList lines = Patch(path, FullPatch(9));

    QByteArray expected = original;
    Overwrite(expected, kMarkerDays, 0, QByteArray(kDayBlockSize, 0x1F));
    Overwrite(expected, kMarkerLetters, 0, Raw({11, 12}));
    Overwrite(expected, kMarkerVersion, kalivo::kCountOffset, Raw({9}));
    Overwrite(expected, kMarkerDigits, 0, QByteArray(kLowerHalf, 0x1F) + QByteArray(kLowerHalf, 0x3F));
    const QByteArray patched = ReadCodeFile(path);
    QCOMPARE(patched.size(), original.size());
    QCOMPARE(patched, expected);
    // The count is the third byte after the marker; the version bytes before it stay.
    const qsizetype version = patched.indexOf(Text(kMarkerVersion)) + 5;
    QCOMPARE(patched.mid(version, 3), Raw({kVersionMajor, kVersionMinor, 9}));
    QCOMPARE(lines, (QStringList{kDaysLine, kJulianLine, kWeekLine, kCountLine, kDigitsLine}));
}

void TestWristappFile::patchSkipsMissingMarkers_data()
{
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("days only") << QStringList{"KV10C"} << QStringList{kDaysLine};
    QTest::newRow("letters only") << QStringList{"KV10S"} << QStringList{kJulianLine, kWeekLine};
    QTest::newRow("version only") << QStringList{"KV10D"} << QStringList{kCountLine};
    QTest::newRow("digits only") << QStringList{"KV10B"} << QStringList{kDigitsLine};
    QTest::newRow("all but letters") << QStringList{"KV10B", "KV10D", "KV10C"}
                                     << QStringList{kDaysLine, kCountLine, kDigitsLine};
}

void TestWristappFile::patchSkipsMissingMarkers()
{
    QFETCH(QStringList, markers);
    QFETCH(QStringList, lines);

    QList<TBlock> blocks;
    for (const TBlock& block : AllBlocks())
        if (markers.contains(QString::fromLatin1(Text(block.Marker))))
            blocks += block;
    QTemporaryDir dir;
    const QByteArray original = CodeFile(blocks);
    const auto path = WriteCodeFile(dir, original);

    QCOMPARE(Patch(path, FullPatch(3)), lines);
    const QByteArray patched = ReadCodeFile(path);
    QCOMPARE(patched.size(), original.size());
    if (lines.isEmpty())
        QCOMPARE(patched, original);
}

void TestWristappFile::patchSkipsCutBlocks_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("bytesLeft");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("days one byte short") << "KV10C" << int(kDayBlockSize) - 1 << QStringList{};
    QTest::newRow("days to the last byte") << "KV10C" << int(kDayBlockSize) << QStringList{kDaysLine};
    QTest::newRow("digits one byte short") << "KV10B" << int(kDigitBlockSize) - 1 << QStringList{};
    QTest::newRow("digits to the last byte") << "KV10B" << int(kDigitBlockSize) << QStringList{kDigitsLine};
    QTest::newRow("letters one byte short") << "KV10S" << int(kLetterBlockSize) - 1 << QStringList{};
    QTest::newRow("letters to the last byte") << "KV10S" << int(kLetterBlockSize) << QStringList{kJulianLine, kWeekLine};
    QTest::newRow("version bytes without the count") << "KV10D" << 2 << QStringList{};
    QTest::newRow("count as the last byte") << "KV10D" << 3 << QStringList{kCountLine};
}

void TestWristappFile::patchSkipsCutBlocks()
{
    QFETCH(QString, marker);
    QFETCH(int, bytesLeft);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    const QByteArray original = Filler(20) + marker.toLatin1() + Filler(bytesLeft, 5);
    const auto path = WriteCodeFile(dir, original);

    QCOMPARE(Patch(path, FullPatch(7)), lines);
    const QByteArray patched = ReadCodeFile(path);
    QCOMPARE(patched.size(), original.size());
    if (lines.isEmpty())
        QCOMPARE(patched, original);
}

void TestWristappFile::patchOfReadOnlyFileThrows()
{
    QTemporaryDir dir;
    const auto path = WriteCodeFile(dir, CodeFile(AllBlocks()));
    if (!MakeReadOnly(path))
        QSKIP("a read-only file is still writable for this user");
    QStringList lines;
    QVERIFY_THROWS_EXCEPTION(kalivo::IoError, kalivo::PatchWristapp(path, FullPatch(2), [&](const std::string& line) {
                                 lines += QString::fromStdString(line);
                             }));
    QVERIFY(lines.isEmpty());
}

void TestWristappFile::patchSearchesEachMarkerInThePatchedBytes()
{
    // The letters block is the start of the first version block, so writing the letters breaks
    // that marker and the count goes into the next version block, as patching block by block did.
    const QByteArray original = Filler(20) + Text(kMarkerLetters) + VersionBlock(2, 2, 4) + Filler(9) +
                                VersionBlock(2, 2, 5) + Filler(7, 3);
    std::vector<std::uint8_t> bytes(original.begin(), original.end());
    TWristappPatch patch;
    patch.Letters = kalivo::LetterCodes{11, 12};
    patch.Count = 8;

    const std::vector<std::string> lines = kalivo::PatchWristapp(bytes, patch);

    QByteArray expected = original;
    Overwrite(expected, kMarkerLetters, 0, Raw({11, 12}));
    const qsizetype second = expected.lastIndexOf(Text(kMarkerVersion));
    expected[second + 5 + kalivo::kCountOffset] = 8;
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())), expected);
    QCOMPARE(lines.size(), std::size_t(3));
}

void TestWristappFile::patchKeepsThePermissions()
{
    QTemporaryDir dir;
    const auto path = WriteCodeFile(dir, CodeFile(AllBlocks()));
    const auto permissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                             std::filesystem::perms::group_read;
    std::filesystem::permissions(path, permissions);
    QCOMPARE(Patch(path, FullPatch(2)).size(), 5);
    QCOMPARE(std::filesystem::status(path).permissions(), permissions);
}

void TestWristappFile::letterRoundTrip_data()
{
    QTest::addColumn<int>("ch");
    for (int ch = 0; ch < 256; ++ch) {
        int position = 0;
        if (kalivo::CharToCode(static_cast<std::uint8_t>(ch), position))
            QTest::addRow("0x%02X", ch) << ch;
    }
}

void TestWristappFile::letterRoundTrip()
{
    QFETCH(int, ch);

    QTemporaryDir dir;
    const auto path = WriteCodeFile(dir, CodeFile({{kMarkerLetters, Raw({72, 72})}}));
    const std::uint8_t code = kalivo::LetterFieldCode(FirstChar(ch), kalivo::kDefaultLetterJD, 72);
    TWristappPatch patch;
    patch.Letters = kalivo::LetterCodes{code, code};
    QCOMPARE(Patch(path, patch), (QStringList{kJulianLine, kWeekLine}));

    const auto contents = kalivo::ReadWristapp(path);
    QVERIFY(contents.Letters);
    QCOMPARE(int(kalivo::CodeToChar(contents.Letters->at(0))), ch);
    QCOMPARE(int(kalivo::CodeToChar(contents.Letters->at(1))), ch);
}

void TestWristappFile::letterFieldCode_data()
{
    QTest::addColumn<int>("firstChar"); // -1: an empty field
    QTest::addColumn<int>("defaultChar");
    QTest::addColumn<int>("codeRead");
    QTest::addColumn<int>("expected");

    QTest::newRow("empty julian date field") << -1 << int('D') << 50 << 14;
    QTest::newRow("empty week number field") << -1 << int('W') << 50 << 33;
    QTest::newRow("A") << int('A') << int('D') << 50 << 11;
    QTest::newRow("dollar takes its first code") << int('$') << int('D') << 50 << 40;
    QTest::newRow("dollar read as its second code keeps it") << int('$') << int('D') << 69 << 69;
    QTest::newRow("blank read past the table keeps the code") << int(' ') << int('D') << 90 << 90;
    QTest::newRow("blank over a code of the table") << int(' ') << int('D') << 50 << 10;
    QTest::newRow("empty field over its default's code") << -1 << int('D') << 14 << 14;
    QTest::newRow("degree sign") << 0xB0 << int('D') << 50 << 85;
    QTest::newRow("shown filler keeps the code read") << int(kalivo::kFillerChar) << int('D') << 72 << 72;
    QTest::newRow("small letter keeps the code read") << int('a') << int('W') << 33 << 33;
    QTest::newRow("filler byte keeps the code read") << int(kalivo::kFillerByte) << int('D') << 80 << 80;
}

void TestWristappFile::letterFieldCode()
{
    QFETCH(int, firstChar);
    QFETCH(int, defaultChar);
    QFETCH(int, codeRead);
    QFETCH(int, expected);

    QCOMPARE(int(kalivo::LetterFieldCode(FirstChar(firstChar), static_cast<std::uint8_t>(defaultChar),
                                         static_cast<std::uint8_t>(codeRead))),
             expected);
}

// A letter the user gave takes the table's code, even where the field showed it for another code.
void TestWristappFile::typedLetterCode_data()
{
    QTest::addColumn<int>("firstChar"); // -1: an empty field
    QTest::addColumn<int>("defaultChar");
    QTest::addColumn<int>("codeRead");
    QTest::addColumn<int>("expected");

    QTest::newRow("blank over a code past the table") << int(' ') << int('D') << 90 << 10;
    QTest::newRow("dollar over its second code") << int('$') << int('D') << 69 << 40;
    QTest::newRow("A over A") << int('A') << int('W') << 11 << 11;
    QTest::newRow("empty field over a code past the table") << -1 << int('W') << 200 << 33;
    QTest::newRow("shown filler keeps the code read") << int(kalivo::kFillerChar) << int('D') << 72 << 72;
}

void TestWristappFile::typedLetterCode()
{
    QFETCH(int, firstChar);
    QFETCH(int, defaultChar);
    QFETCH(int, codeRead);
    QFETCH(int, expected);

    QCOMPARE(int(kalivo::TypedLetterCode(FirstChar(firstChar), static_cast<std::uint8_t>(defaultChar),
                                         static_cast<std::uint8_t>(codeRead))),
             expected);
}

QTEST_APPLESS_MAIN(TestWristappFile)
#include "tst_WristappFile.moc"
