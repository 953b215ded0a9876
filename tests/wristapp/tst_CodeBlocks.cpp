/*
 * Checks how dot patterns are packed into bytes and unpacked again, for single columns, for the
 * block of seven days and for the block of ten digits. One byte holds one column of dots with the
 * top row in bit 0. A day needs one byte per column; a digit has 11 rows and needs two, which lie
 * in separate halves of its block. For each block, one parameterized suite fills it evenly to see
 * that decoding overwrites old dots and drops unused bits, and another places single bytes or dots
 * to pin down the order.
 */
#include "lcd/LcdMatrix.h"
#include "wristapp/CodeBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

// Offset where the second half of the digit block starts: 10 * 8 = 80. Below it are rows 0 to 4 of
// all digits, from it on rows 5 to 10.
constexpr int kLowerHalf = kDigitCount * kDigitColumns;

void LightAll(TLcdMatrix& lcd)
{
    for (int column = 0; column < lcd.Columns(); ++column)
        for (int row = 0; row < lcd.Rows(); ++row)
            lcd.SetDot(column, row, true);
}

// Counting over the whole matrix lets a test notice dots that changed outside the column it looks
// at.
[[nodiscard]] int LitCount(const TLcdMatrix& lcd)
{
    int lit = 0;
    for (int column = 0; column < lcd.Columns(); ++column)
        for (int row = 0; row < lcd.Rows(); ++row)
            lit += lcd.GetDot(column, row) ? 1 : 0;
    return lit;
}

// Works on its own copy and returns it, so it can be applied directly to the result of BlankDays
// or BlankDigits. It accepts any container of matrices that a range loop can walk.
template <typename Patterns>
[[nodiscard]] Patterns AllLit(Patterns patterns)
{
    for (TLcdMatrix& lcd : patterns)
        LightAll(lcd);
    return patterns;
}

// The row name of a table's case.
template <typename Case>
[[nodiscard]] std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    // GoogleTest accepts just letters, digits and underscores here and needs each name to be
    // unique within the suite, so the table names are written without spaces.
    return info.param.Name;
}

struct TColumnByte {
    const char* Name;
    int Value;
    // Rows expected to be lit after writing Value; all other rows of the column must be dark.
    std::vector<int> LitRows;
    // Differs from Value when bits above the five rows were set: 0xFF reads back as 0x1F.
    int ReadBack;
};

class ColumnByte : public testing::TestWithParam<TColumnByte> {};

TEST_P(ColumnByte, SetsAndReadsTheColumnAlone)
{
    const TColumnByte& param = GetParam();
    // Starts lit so that clearing shows too; the neighbours must keep their dots.
    constexpr int kColumn = 5;
    TLcdMatrix lcd(kDayColumns, kDayRows);
    LightAll(lcd);
    kalivo::SetColLCD(lcd, kColumn, static_cast<std::uint8_t>(param.Value));
    for (int row = 0; row < kDayRows; ++row)
        EXPECT_EQ(lcd.GetDot(kColumn, row),
                  std::find(param.LitRows.begin(), param.LitRows.end(), row) != param.LitRows.end())
            << "row " << row;
    // The other columns must still be fully lit. With 12 columns of 5 rows that is 11 * 5 = 55
    // dots, plus those of the written column: 56 for TopOnly.
    EXPECT_EQ(LitCount(lcd), (kDayColumns - 1) * kDayRows + static_cast<int>(param.LitRows.size()));
    EXPECT_EQ(kalivo::GetLCDCol(lcd, kColumn), param.ReadBack);
}

// Bit n stands for row n, so 0x15, binary 10101, lights rows 0, 2 and 4. The last two cases set
// bits 5 to 7, which have no row.
INSTANTIATE_TEST_SUITE_P(CodeBlocks, ColumnByte,
                         testing::ValuesIn(std::vector<TColumnByte>{
                             {"None", 0x00, {}, 0x00},
                             {"TopOnly", 0x01, {0}, 0x01},
                             {"BottomOnly", 0x10, {4}, 0x10},
                             {"Alternate", 0x15, {0, 2, 4}, 0x15},
                             {"WholeColumn", 0x1F, {0, 1, 2, 3, 4}, 0x1F},
                             {"UpperBitsIgnored", 0xFF, {0, 1, 2, 3, 4}, 0x1F},
                             {"UpperBitsAlone", 0xE0, {}, 0x00},
                         }),
                         NameOf<TColumnByte>);

struct TDayFill {
    const char* Name;
    int Fill;
    bool Lit;
};

class DayBlockFill : public testing::TestWithParam<TDayFill> {};

TEST_P(DayBlockFill, OverwritesEveryColumn)
{
    const TDayFill& param = GetParam();
    std::array<std::uint8_t, kDayBlockSize> block{};
    block.fill(static_cast<std::uint8_t>(param.Fill));
    // Starts from the opposite, so every column must be fully overwritten.
    DayPatterns days = param.Lit ? kalivo::BlankDays() : AllLit(kalivo::BlankDays());
    kalivo::DecodeDayBlock(block, days);
    for (const TLcdMatrix& day : days)
        EXPECT_EQ(LitCount(day), param.Lit ? kDayColumns * kDayRows : 0);

    const auto encoded = kalivo::EncodeDayBlock(days);
    // Encoding the result gives 0x1F even where the block held 0xFF, so the three unused bits do
    // not survive a round trip.
    EXPECT_TRUE(std::all_of(encoded.begin(), encoded.end(),
                            [&](std::uint8_t b) { return b == (param.Lit ? 0x1F : 0x00); }));
}

INSTANTIATE_TEST_SUITE_P(CodeBlocks, DayBlockFill,
                         testing::ValuesIn(std::vector<TDayFill>{
                             {"Fill0x1FLightsEveryDot", 0x1F, true},
                             {"Fill0xFFLightsEveryDot", 0xFF, true},
                             {"ZerosClearEveryDot", 0x00, false},
                             {"UpperBitsAloneClearEveryDot", 0xE0, false},
                         }),
                         NameOf<TDayFill>);

// Names one byte of the block by day and column; its position is 12 * Day + Column.
struct TDayDot {
    const char* Name;
    int Day;
    int Column;
};

class DayBlockLayout : public testing::TestWithParam<TDayDot> {};

TEST_P(DayBlockLayout, OneByteLightsOneColumnOfOneDay)
{
    const TDayDot& param = GetParam();
    std::array<std::uint8_t, kDayBlockSize> block{};
    // 0x11 sets bits 0 and 4, the top and bottom rows. For Wednesday, column 5 the byte is at 12 *
    // 3 + 5 = 41.
    block[static_cast<std::size_t>(kDayColumns * param.Day + param.Column)] = 0x11;
    DayPatterns days = kalivo::BlankDays();
    kalivo::DecodeDayBlock(block, days);
    for (int d = 0; d < kDayCount; ++d) {
        const TLcdMatrix& lcd = days[static_cast<std::size_t>(d)];
        // Two dots in the chosen day and none in the others, so a byte that spilled into a
        // neighbouring day is caught.
        EXPECT_EQ(LitCount(lcd), d == param.Day ? 2 : 0) << "day " << d;
    }
    const TLcdMatrix& lcd = days[static_cast<std::size_t>(param.Day)];
    EXPECT_TRUE(lcd.GetDot(param.Column, 0));
    EXPECT_TRUE(lcd.GetDot(param.Column, 4));
    // The block comes back unchanged because 0x11 uses none of the ignored upper bits.
    EXPECT_EQ(kalivo::EncodeDayBlock(days), block);
}

INSTANTIATE_TEST_SUITE_P(CodeBlocks, DayBlockLayout,
                         testing::ValuesIn(std::vector<TDayDot>{
                             {"SundayFirstColumn", 0, 0},
                             {"SundayLastColumn", 0, 11},
                             {"MondayFirstColumn", 1, 0},
                             {"WednesdayMiddle", 3, 5},
                             {"SaturdayLastColumn", 6, 11},
                         }),
                         NameOf<TDayDot>);

// The halves are filled separately because they use different numbers of bits: five in the upper
// half and six in the lower.
struct TDigitFill {
    const char* Name;
    int UpperFill;
    int LowerFill;
    bool Lit;
};

class DigitBlockFill : public testing::TestWithParam<TDigitFill> {};

TEST_P(DigitBlockFill, OverwritesEveryDigit)
{
    const TDigitFill& param = GetParam();
    std::array<std::uint8_t, kDigitBlockSize> block{};
    std::fill(block.begin(), block.begin() + kLowerHalf, static_cast<std::uint8_t>(param.UpperFill));
    std::fill(block.begin() + kLowerHalf, block.end(), static_cast<std::uint8_t>(param.LowerFill));
    DigitPatterns digits = AllLit(kalivo::BlankDigits());
    kalivo::DecodeDigitBlock(block, digits);
    for (const TLcdMatrix& digit : digits)
        EXPECT_EQ(LitCount(digit), param.Lit ? kDigitColumns * kDigitRows : 0);

    const auto encoded = kalivo::EncodeDigitBlock(digits);
    for (std::size_t offset = 0; offset < kDigitBlockSize; ++offset) {
        // Five rows fill 0x1F and the remaining six fill 0x3F, which together make the 11 rows of
        // a digit.
        const int used = offset < kLowerHalf ? 0x1F : 0x3F;
        EXPECT_EQ(encoded[offset], param.Lit ? used : 0x00) << "offset " << offset;
    }
}

// 0xE0 and 0xC0 are exactly the bits without a row in their halves, so they must light nothing.
INSTANTIATE_TEST_SUITE_P(CodeBlocks, DigitBlockFill,
                         testing::ValuesIn(std::vector<TDigitFill>{
                             {"UsedBitsLightEveryDot", 0x1F, 0x3F, true},
                             {"AllBitsLightEveryDot", 0xFF, 0xFF, true},
                             {"ZerosClearEveryDigit", 0x00, 0x00, false},
                             {"UnusedBitsAloneClearEveryDigit", 0xE0, 0xC0, false},
                         }),
                         NameOf<TDigitFill>);

struct TDigitDot {
    const char* Name;
    int Digit;
    int Column;
    int Row;
    // Digit * 8 + Column, with 80 added for rows 5 and below on the display. Value is then bit Row
    // in the upper half or bit Row - 5 in the lower.
    int Offset;
    int Value;
};

class DigitBlockLayout : public testing::TestWithParam<TDigitDot> {};

// Tests both directions with one dot. Encoding is compared as a whole block, so every other byte
// must be zero, and decoding starts from lit digits, so all other dots must be cleared.
TEST_P(DigitBlockLayout, OneDotIsOneBitOfOneByte)
{
    const TDigitDot& param = GetParam();
    DigitPatterns digits = kalivo::BlankDigits();
    digits[static_cast<std::size_t>(param.Digit)].SetDot(param.Column, param.Row, true);
    std::array<std::uint8_t, kDigitBlockSize> expected{};
    expected[static_cast<std::size_t>(param.Offset)] = static_cast<std::uint8_t>(param.Value);
    EXPECT_EQ(kalivo::EncodeDigitBlock(digits), expected);

    DigitPatterns decoded = AllLit(kalivo::BlankDigits());
    kalivo::DecodeDigitBlock(expected, decoded);
    EXPECT_EQ(decoded, digits);
}

// Rows 4 and 5 of digit 3 lie on either side of the split: row 4 is bit 4 at 3 * 8 + 2 = 26, and
// row 5 is bit 0 at 80 + 26 = 106. The bottom right dot of digit 9 is bit 5 of the last byte, 80 +
// 9 * 8 + 7 = 159.
INSTANTIATE_TEST_SUITE_P(CodeBlocks, DigitBlockLayout,
                         testing::ValuesIn(std::vector<TDigitDot>{
                             {"Digit0TopLeft", 0, 0, 0, 0, 0x01},
                             {"Digit3Row4", 3, 2, 4, 26, 0x10},
                             {"Digit3Row5", 3, 2, 5, 106, 0x01},
                             {"Digit9BottomRight", 9, 7, 10, 159, 0x20},
                             {"Digit9TopRight", 9, 7, 0, 79, 0x01},
                             {"Digit1Row8", 1, 0, 8, 88, 0x08},
                         }),
                         NameOf<TDigitDot>);

// The two ends of one column go to two bytes 80 apart, here 38 and 118, without disturbing each
// other.
TEST(CodeBlocks, DigitColumnTopAndBottom)
{
    DigitPatterns digits = kalivo::BlankDigits();
    digits[4].SetDot(6, 0, true);
    digits[4].SetDot(6, 10, true);
    const auto block = kalivo::EncodeDigitBlock(digits);
    EXPECT_EQ(block[8 * 4 + 6], 0x01);
    EXPECT_EQ(block[80 + 8 * 4 + 6], 0x20);
    // Of the 160 bytes, the other 158 must be zero.
    EXPECT_EQ(std::count(block.begin(), block.end(), 0), static_cast<std::ptrdiff_t>(kDigitBlockSize - 2));
}

} // namespace
