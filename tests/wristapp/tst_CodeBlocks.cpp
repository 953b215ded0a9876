#include "lcd/LcdMatrix.h"
#include "wristapp/CodeBlocks.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>

using kalivo::DayPatterns;
using kalivo::DigitPatterns;
using kalivo::kDayBlockSize;
using kalivo::kDayColumns;
using kalivo::kDayCount;
using kalivo::kDayRows;
using kalivo::kDigitBlockSize;
using kalivo::kDigitColumns;
using kalivo::kDigitCount;
using kalivo::kDigitRows;
using kalivo::TLcdMatrix;

namespace {

constexpr int kLowerHalf = kDigitCount * kDigitColumns;

void LightAll(TLcdMatrix& lcd)
{
    for (int column = 0; column < lcd.Columns(); ++column)
        for (int row = 0; row < lcd.Rows(); ++row)
            lcd.SetDot(column, row, true);
}

[[nodiscard]] int LitCount(const TLcdMatrix& lcd)
{
    int lit = 0;
    for (int column = 0; column < lcd.Columns(); ++column)
        for (int row = 0; row < lcd.Rows(); ++row)
            lit += lcd.GetDot(column, row) ? 1 : 0;
    return lit;
}

template <typename Patterns>
[[nodiscard]] Patterns AllLit(Patterns patterns)
{
    for (TLcdMatrix& lcd : patterns)
        LightAll(lcd);
    return patterns;
}

} // namespace

class TestCodeBlocks : public QObject {
    Q_OBJECT

private slots:
    void columnByte_data();
    void columnByte();
    void dayBlockFill_data();
    void dayBlockFill();
    void dayBlockLayout_data();
    void dayBlockLayout();
    void digitBlockFill_data();
    void digitBlockFill();
    void digitBlockLayout_data();
    void digitBlockLayout();
    void digitColumnTopAndBottom();
};

void TestCodeBlocks::columnByte_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("litRows");
    QTest::addColumn<int>("readBack");

    QTest::newRow("none") << 0x00 << QList<int>{} << 0x00;
    QTest::newRow("top only") << 0x01 << QList<int>{0} << 0x01;
    QTest::newRow("bottom only") << 0x10 << QList<int>{4} << 0x10;
    QTest::newRow("alternate") << 0x15 << QList<int>{0, 2, 4} << 0x15;
    QTest::newRow("whole column") << 0x1F << QList<int>{0, 1, 2, 3, 4} << 0x1F;
    QTest::newRow("upper bits ignored") << 0xFF << QList<int>{0, 1, 2, 3, 4} << 0x1F;
    QTest::newRow("upper bits alone") << 0xE0 << QList<int>{} << 0x00;
}

void TestCodeBlocks::columnByte()
{
    QFETCH(int, value);
    QFETCH(QList<int>, litRows);
    QFETCH(int, readBack);

    // Starts lit so that clearing shows too; the neighbours must keep their dots.
    constexpr int kColumn = 5;
    TLcdMatrix lcd(kDayColumns, kDayRows);
    LightAll(lcd);
    kalivo::SetColLCD(lcd, kColumn, static_cast<std::uint8_t>(value));
    for (int row = 0; row < kDayRows; ++row)
        QCOMPARE(lcd.GetDot(kColumn, row), litRows.contains(row));
    QCOMPARE(LitCount(lcd), (kDayColumns - 1) * kDayRows + static_cast<int>(litRows.size()));
    QCOMPARE(kalivo::GetLCDCol(lcd, kColumn), readBack);
}

void TestCodeBlocks::dayBlockFill_data()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("lit");

    QTest::newRow("0x1F lights every dot") << 0x1F << true;
    QTest::newRow("0xFF lights every dot") << 0xFF << true;
    QTest::newRow("zeros clear every dot") << 0x00 << false;
    QTest::newRow("upper bits alone clear every dot") << 0xE0 << false;
}

void TestCodeBlocks::dayBlockFill()
{
    QFETCH(int, fill);
    QFETCH(bool, lit);

    std::array<std::uint8_t, kDayBlockSize> block{};
    block.fill(static_cast<std::uint8_t>(fill));
    // Starts from the opposite, so every column must be fully overwritten.
    DayPatterns days = lit ? kalivo::BlankDays() : AllLit(kalivo::BlankDays());
    kalivo::DecodeDayBlock(block, days);
    for (const TLcdMatrix& day : days)
        QCOMPARE(LitCount(day), lit ? kDayColumns * kDayRows : 0);

    const auto encoded = kalivo::EncodeDayBlock(days);
    QVERIFY(std::all_of(encoded.begin(), encoded.end(), [&](std::uint8_t b) { return b == (lit ? 0x1F : 0x00); }));
}

void TestCodeBlocks::dayBlockLayout_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("column");

    QTest::newRow("Sunday, first column") << 0 << 0;
    QTest::newRow("Sunday, last column") << 0 << 11;
    QTest::newRow("Monday, first column") << 1 << 0;
    QTest::newRow("Wednesday, middle") << 3 << 5;
    QTest::newRow("Saturday, last column") << 6 << 11;
}

void TestCodeBlocks::dayBlockLayout()
{
    QFETCH(int, day);
    QFETCH(int, column);

    std::array<std::uint8_t, kDayBlockSize> block{};
    block[static_cast<std::size_t>(kDayColumns * day + column)] = 0x11;
    DayPatterns days = kalivo::BlankDays();
    kalivo::DecodeDayBlock(block, days);
    for (int d = 0; d < kDayCount; ++d) {
        const TLcdMatrix& lcd = days[static_cast<std::size_t>(d)];
        QCOMPARE(LitCount(lcd), d == day ? 2 : 0);
    }
    const TLcdMatrix& lcd = days[static_cast<std::size_t>(day)];
    QVERIFY(lcd.GetDot(column, 0));
    QVERIFY(lcd.GetDot(column, 4));
    QCOMPARE(kalivo::EncodeDayBlock(days), block);
}

void TestCodeBlocks::digitBlockFill_data()
{
    QTest::addColumn<int>("upperFill");
    QTest::addColumn<int>("lowerFill");
    QTest::addColumn<bool>("lit");

    QTest::newRow("used bits light every dot") << 0x1F << 0x3F << true;
    QTest::newRow("all bits light every dot") << 0xFF << 0xFF << true;
    QTest::newRow("zeros clear every digit") << 0x00 << 0x00 << false;
    QTest::newRow("unused bits alone clear every digit") << 0xE0 << 0xC0 << false;
}

void TestCodeBlocks::digitBlockFill()
{
    QFETCH(int, upperFill);
    QFETCH(int, lowerFill);
    QFETCH(bool, lit);

    std::array<std::uint8_t, kDigitBlockSize> block{};
    std::fill(block.begin(), block.begin() + kLowerHalf, static_cast<std::uint8_t>(upperFill));
    std::fill(block.begin() + kLowerHalf, block.end(), static_cast<std::uint8_t>(lowerFill));
    DigitPatterns digits = AllLit(kalivo::BlankDigits());
    kalivo::DecodeDigitBlock(block, digits);
    for (const TLcdMatrix& digit : digits)
        QCOMPARE(LitCount(digit), lit ? kDigitColumns * kDigitRows : 0);

    const auto encoded = kalivo::EncodeDigitBlock(digits);
    for (std::size_t offset = 0; offset < kDigitBlockSize; ++offset) {
        const int used = offset < kLowerHalf ? 0x1F : 0x3F;
        QCOMPARE(encoded[offset], lit ? used : 0x00);
    }
}

void TestCodeBlocks::digitBlockLayout_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");

    QTest::newRow("digit 0, top left") << 0 << 0 << 0 << 0 << 0x01;
    QTest::newRow("digit 3, row 4") << 3 << 2 << 4 << 26 << 0x10;
    QTest::newRow("digit 3, row 5") << 3 << 2 << 5 << 106 << 0x01;
    QTest::newRow("digit 9, bottom right") << 9 << 7 << 10 << 159 << 0x20;
    QTest::newRow("digit 9, top right") << 9 << 7 << 0 << 79 << 0x01;
    QTest::newRow("digit 1, row 8") << 1 << 0 << 8 << 88 << 0x08;
}

void TestCodeBlocks::digitBlockLayout()
{
    QFETCH(int, digit);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, offset);
    QFETCH(int, value);

    DigitPatterns digits = kalivo::BlankDigits();
    digits[static_cast<std::size_t>(digit)].SetDot(column, row, true);
    std::array<std::uint8_t, kDigitBlockSize> expected{};
    expected[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value);
    QCOMPARE(kalivo::EncodeDigitBlock(digits), expected);

    DigitPatterns decoded = AllLit(kalivo::BlankDigits());
    kalivo::DecodeDigitBlock(expected, decoded);
    QCOMPARE(decoded, digits);
}

void TestCodeBlocks::digitColumnTopAndBottom()
{
    DigitPatterns digits = kalivo::BlankDigits();
    digits[4].SetDot(6, 0, true);
    digits[4].SetDot(6, 10, true);
    const auto block = kalivo::EncodeDigitBlock(digits);
    QCOMPARE(block[8 * 4 + 6], 0x01);
    QCOMPARE(block[80 + 8 * 4 + 6], 0x20);
    QCOMPARE(std::count(block.begin(), block.end(), 0), static_cast<std::ptrdiff_t>(kDigitBlockSize - 2));
}

QTEST_APPLESS_MAIN(TestCodeBlocks)
#include "tst_CodeBlocks.moc"
