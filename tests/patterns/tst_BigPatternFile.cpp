/*
 * Checks the text form of the ten digit patterns in both directions. Formatting is compared with
 * text built line by line, and parsing with strings of '0' and '1' that DotString reads from the
 * matrices and LitDots builds from a few coordinates. Both use the same order of digit, row and
 * column, so they have to change together. A round trip joins the two directions. The reading
 * cases show that parsing is lenient: short, long, odd or missing lines still give ten digits,
 * with unlit dots wherever no '#' was read.
 */
#include "PatternText.h"
#include "patterns/BigPatternFile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

using kalivo::DigitPatterns;
using kalivo::kDigitColumns;
using kalivo::kDigitCount;
using kalivo::kDigitRows;

namespace {

// The header takes 4 + 2 bytes. Each digit takes 11 rows of 8 + 2 bytes and an empty line of 2,
// which is 112, so the file has 6 + 10 * 112 = 1126 bytes.
constexpr int kFileSize = 1126;
// One header line and 12 lines for each of the ten digits.
constexpr int kFileLines = 121;

// Every dot of the ten digits as '1' (lit) or '0', digit by digit, row by row.
[[nodiscard]] std::string DotString(const DigitPatterns& digits)
{
    std::string dots;
    for (const kalivo::TLcdMatrix& digit : digits)
        for (int row = 0; row < kDigitRows; ++row)
            for (int column = 0; column < kDigitColumns; ++column)
                dots += digit.GetDot(column, row) ? '1' : '0';
    return dots;
}

// All dots unlit except the (digit, column, row) entries.
[[nodiscard]] std::string LitDots(std::initializer_list<std::tuple<int, int, int>> entries)
{
    std::string dots(kDigitCount * kDigitRows * kDigitColumns, '0');
    for (const auto& [digit, column, row] : entries)
        dots[static_cast<std::size_t>((digit * kDigitRows + row) * kDigitColumns + column)] = '1';
    return dots;
}

// Digit 0's block: the given top rows, unlit rows for the rest, then the separator.
[[nodiscard]] std::vector<std::string> FirstDigitBlock(const std::vector<std::string>& topRows,
                                                       const std::string& separator = {})
{
    std::vector<std::string> lines = topRows;
    // Fills up to 11 rows, so that with the separator the block has 12 lines and the next digit
    // starts at the right place. More than 11 top rows would not be cut.
    while (lines.size() < kDigitRows)
        lines.emplace_back(kDigitColumns, '.');
    lines.push_back(separator);
    return lines;
}

[[nodiscard]] DigitPatterns Filled(bool lit)
{
    DigitPatterns digits = kalivo::BlankDigits();
    for (kalivo::TLcdMatrix& digit : digits)
        for (int column = 0; column < kDigitColumns; ++column)
            for (int row = 0; row < kDigitRows; ++row)
                digit.SetDot(column, row, lit);
    return digits;
}

[[nodiscard]] int CountOf(const std::string& text, const std::string& piece)
{
    int count = 0;
    // Goes on after the end of each match, so overlapping matches count once. The piece must not
    // be empty, or the search would never move on.
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// A template because the two case structs share only their Name. GoogleTest needs names that are
// unique within a suite and made of letters, digits and underscores.
template <typename T>
[[nodiscard]] std::string NameOf(const testing::TestParamInfo<T>& info)
{
    return info.param.Name;
}

// RowLine is the text expected for every row of every digit.
struct TFormatCase {
    const char* Name;
    DigitPatterns Digits;
    std::string RowLine;
};

[[nodiscard]] std::vector<TFormatCase> FormatCases()
{
    return {
        {"Blank", Filled(false), "........"},
        {"FullyLit", Filled(true), "########"},
    };
}

class FormatsBlankAndLitDigits : public testing::TestWithParam<TFormatCase> {};

TEST_P(FormatsBlankAndLitDigits, AsTheWholeFile)
{
    const std::string text = kalivo::FormatBigPatternFile(GetParam().Digits);

    EXPECT_EQ(static_cast<int>(text.size()), kFileSize);
    EXPECT_EQ(CountOf(text, "\r\n"), kFileLines);
    std::vector<std::string> lines{"GBD1"};
    for (int digit = 0; digit < kDigitCount; ++digit) {
        for (int row = 0; row < kDigitRows; ++row)
            lines.push_back(GetParam().RowLine);
        // The empty line follows the last digit too, which makes the 121 lines counted above.
        lines.emplace_back();
    }
    EXPECT_EQ(text, JoinLines(lines));
}

INSTANTIATE_TEST_SUITE_P(BigPatternFile, FormatsBlankAndLitDigits, testing::ValuesIn(FormatCases()),
                         NameOf<TFormatCase>);

TEST(BigPatternFile, FormatsRowsTopFirstAndColumnsLeftFirst)
{
    DigitPatterns digits = kalivo::BlankDigits();
    // Two opposite corners of one digit: if rows or columns were reversed or swapped, the marks
    // would turn up elsewhere.
    digits[3].SetDot(0, 0, true);
    digits[3].SetDot(7, 10, true);

    const std::vector<std::string> lines = SplitAtLf(kalivo::FormatBigPatternFile(digits));

    // Skips the header and the 12 lines of each of digits 0, 1 and 2, which gives index 37.
    const std::size_t firstRowLine = 1 + 12 * 3;
    // Guards the access to index 47 below.
    ASSERT_GT(lines.size(), firstRowLine + 10);
    // SplitAtLf drops only the LF, so the CR of the line end is still there.
    EXPECT_EQ(lines[firstRowLine], "#.......\r");
    EXPECT_EQ(lines[firstRowLine + 10], ".......#\r");
}

TEST(BigPatternFile, SavedDigitsLoadBack)
{
    DigitPatterns digits = kalivo::BlankDigits();
    // The digit is part of the sum so that neighbouring digits differ: digit 0 lights columns 0, 3
    // and 6, digit 1 columns 1, 4 and 7.
    for (int digit = 0; digit < kDigitCount; ++digit)
        for (int column = 0; column < kDigitColumns; ++column)
            for (int row = 0; row < kDigitRows; ++row)
                digits[digit].SetDot(column, row, (column * 5 + row * 3 + digit) % 3 == 0);

    const DigitPatterns loaded = kalivo::ParseBigPatternFile(kalivo::FormatBigPatternFile(digits));

    EXPECT_EQ(DotString(loaded), DotString(digits));
    for (const kalivo::TLcdMatrix& digit : loaded) {
        // DotString reads a fixed number of rows and columns, so it wouldn't notice a matrix that
        // is larger. The size needs its own check.
        EXPECT_EQ(digit.Columns(), kDigitColumns);
        EXPECT_EQ(digit.Rows(), kDigitRows);
    }
}

// Expected has the form that DotString returns, one character for each dot.
struct TReadCase {
    const char* Name;
    std::string Text;
    std::string Expected;
};

[[nodiscard]] std::vector<TReadCase> ReadCases()
{
    using TLines = std::vector<std::string>;
    const TLines corners = FirstDigitBlock({"#......#"});
    // Follows digit 0's full block, so it lands in digit 1 only if the parser counts 11 rows and
    // one separator, whatever the separator holds.
    const TLines secondDigit{"##......"};
    const std::string cornersLit = LitDots({{0, 0, 0}, {0, 7, 0}, {1, 0, 0}, {1, 1, 0}});
    // Only '#' lights a dot: " #a.X#*#" gives columns 1, 5 and 7. Characters from the ninth on are
    // dropped rather than carried into the next row. The first line is passed over whatever it
    // says, even when empty.
    return {
        {"HeaderGBD1", JoinLines(TLines{"GBD1"} + corners + secondDigit), cornersLit},
        {"AnyFirstLine", JoinLines(TLines{"GDW2"} + corners + secondDigit), cornersLit},
        {"EmptyFirstLine", JoinLines(TLines{""} + corners + secondDigit), cornersLit},
        {"LfLineEnds", JoinLines(TLines{"GBD1"} + corners + secondDigit, "\n"), cornersLit},
        {"TextInSeparatorPassedOver",
         JoinLines(TLines{"GBD1"} + FirstDigitBlock({"#......#"}, "########") + secondDigit), cornersLit},
        {"OnlyHashIsLit", JoinLines(TLines{"GBD1"} + FirstDigitBlock({" #a.X#*#"})),
         LitDots({{0, 1, 0}, {0, 5, 0}, {0, 7, 0}})},
        {"LongLine_After8CharsIgnored", JoinLines(TLines{"GBD1"} + FirstDigitBlock({".......#####", "#######.##"})),
         LitDots({{0, 7, 0}, {0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}, {0, 5, 1}, {0, 6, 1}})},
        {"ShortLine_RestUnlit", JoinLines({"GBD1", "##"}), LitDots({{0, 0, 0}, {0, 1, 0}})},
        {"MissingLinesUnlit", JoinLines({"GBD1", "........", "...#"}), LitDots({{0, 3, 1}})},
        {"HeaderOnly", JoinLines({"GBD1"}), LitDots({})},
        {"EmptyText", "", LitDots({})},
    };
}

class ReadsLeniently : public testing::TestWithParam<TReadCase> {};

TEST_P(ReadsLeniently, TheDotsOfEachDigit)
{
    // No text is refused: an empty one must give ten blank digits, not an error.
    EXPECT_EQ(DotString(kalivo::ParseBigPatternFile(GetParam().Text)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(BigPatternFile, ReadsLeniently, testing::ValuesIn(ReadCases()), NameOf<TReadCase>);

} // namespace
