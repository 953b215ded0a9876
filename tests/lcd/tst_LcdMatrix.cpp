// The dot matrix's lines read and written as bits.
#include "lcd/LcdMatrix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Line is a column's index when Column is true, and First is then the row of bit 0; otherwise Line
// is a row and First a column. First may be negative.
struct TLineCase {
    const char* Name;
    bool Column;
    int Line;
    int First;
    int Count;
};

[[nodiscard]] std::vector<TLineCase> LineCases()
{
    return {
        {"AWholeColumn", true, 3, 0, 5},
        {"TheLowerRowsOfAColumn", true, 11, 2, 3},
        {"AColumnFromAboveTheTop", true, 0, -2, 5},
        {"AColumnPastTheBottom", true, 4, 3, 6},
        {"AColumnBelowTheMatrix", true, 4, 5, 3},
        {"AColumnLeftOfTheMatrix", true, -1, 0, 5},
        {"AColumnRightOfTheMatrix", true, 12, 0, 5},
        {"AWholeRow", false, 2, 0, 12},
        {"ARowFromLeftOfTheEdge", false, 4, -3, 8},
        {"ARowPastTheRightEdge", false, 0, 9, 8},
        {"ARowBelowTheMatrix", false, 5, 0, 12},
        {"NoDots", false, 1, 3, 0},
    };
}

class LineBits : public testing::TestWithParam<TLineCase> {};

// Reading and writing a line as bits reads and writes exactly the dots GetDot and SetDot would.
TEST_P(LineBits, AreTheDots)
{
    const TLineCase& c = GetParam();
    // Maps bit n to a dot: TheLowerRowsOfAColumn gives bit 2 as column 11, row 4, and
    // AColumnFromAboveTheTop gives bit 0 as row -2, outside the matrix.
    const auto dotAt = [&](int bit) {
        return c.Column ? std::pair(c.Line, c.First + bit) : std::pair(c.First + bit, c.Line);
    };
    kalivo::TLcdMatrix dots(12, 5);
    // Lights the dots whose column and row add up to a multiple of 4. Column 3 then has only row 1
    // lit, so AWholeColumn expects the value 2.
    for (int column = 0; column < dots.Columns(); ++column)
        for (int row = 0; row < dots.Rows(); ++row)
            dots.SetDot(column, row, (column * 7 + row * 3) % 4 == 0);
    std::uint32_t expected = 0;
    for (int bit = 0; bit < c.Count; ++bit)
        if (dots.GetDot(dotAt(bit).first, dotAt(bit).second))
            expected |= 1u << bit;
    EXPECT_EQ(c.Column ? dots.ColumnBits(c.Line, c.First, c.Count) : dots.RowBits(c.Line, c.First, c.Count),
              expected);

    // Every even bit is set, so the write has to light and to clear dots. Bits are also set from
    // Count upwards, and these must change nothing.
    constexpr std::uint32_t kAlternate = 0x55555555;
    kalivo::TLcdMatrix written = dots;
    kalivo::TLcdMatrix dotByDot = dots;
    if (c.Column)
        written.SetColumnBits(c.Line, c.First, c.Count, kAlternate);
    else
        written.SetRowBits(c.Line, c.First, c.Count, kAlternate);
    for (int bit = 0; bit < c.Count; ++bit)
        dotByDot.SetDot(dotAt(bit).first, dotAt(bit).second, (kAlternate >> bit & 1u) != 0);
    // Both copies started from the same dots and are compared whole, so a write that spills into
    // another line fails too.
    EXPECT_EQ(written, dotByDot);
}

INSTANTIATE_TEST_SUITE_P(LcdMatrix, LineBits, testing::ValuesIn(LineCases()),
                         [](const testing::TestParamInfo<TLineCase>& info) { return std::string(info.param.Name); });

} // namespace
