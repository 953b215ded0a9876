/*
 * Checks the text form of the seven day patterns, in which each column of dots is a field of two
 * hex digits. Formatting is compared with whole lines, and parsing through ColumnBytes, which
 * packs the dots of all days into one string, against the strings that Columns and
 * NumberedDaysColumns build in the same layout. A round trip joins the two directions. The reading
 * cases cover both versions of the file, with and without the GDW2 line, and show that damaged or
 * missing fields leave their columns empty instead of failing.
 */
#include "PatternText.h"
#include "patterns/DowPatternFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

using kalivo::DayPatterns;
using kalivo::kDayColumns;
using kalivo::kDayCount;
using kalivo::kDayRows;

namespace {

constexpr int kFileSize = 196;
// Twelve columns of two hex digits each.
constexpr int kPatternLineLength = 24;

// The column bytes of all seven days, Sunday first, read back dot by dot so the check
// does not go through the encoder under test.
[[nodiscard]] std::string ColumnBytes(const DayPatterns& days)
{
    std::string bytes;
    for (const kalivo::TLcdMatrix& day : days) {
        for (int column = 0; column < kDayColumns; ++column) {
            char value = 0;
            for (int row = 0; row < kDayRows; ++row)
                value = static_cast<char>(value | (day.GetDot(column, row) ? 1 << row : 0));
            bytes += value;
        }
    }
    return bytes;
}

// All columns empty except the (day, column, value) entries.
[[nodiscard]] std::string Columns(std::initializer_list<std::tuple<int, int, int>> entries)
{
    // Zero bytes are ordinary content here: the string keeps its length, and comparing it covers
    // every column.
    std::string bytes(kDayCount * kDayColumns, '\0');
    for (const auto& [day, column, value] : entries)
        bytes[static_cast<std::size_t>(day * kDayColumns + column)] = static_cast<char>(value);
    return bytes;
}

// A full pattern line: the given leading fields, then zeros.
[[nodiscard]] std::string PatternLine(const std::string& leading)
{
    // The leading fields must not be longer than 24 characters, since the unsigned subtraction
    // would wrap round to a huge count.
    return leading + std::string(kPatternLineLength - leading.size(), '0');
}

// Day d's line marks its column 0 with d + 1, so a shifted day shows at once.
[[nodiscard]] std::vector<std::string> NumberedDayLines()
{
    std::vector<std::string> lines;
    // The mark is a single digit after a '0', which is enough for days 1 to 7.
    for (int day = 0; day < kDayCount; ++day)
        lines.push_back(PatternLine("0" + std::to_string(day + 1)));
    return lines;
}

// Gives the columns when each line lands shift days late. With a shift of 1, Sunday is empty,
// Monday holds 1 and Saturday 6; the seventh line has no day left and drops out.
[[nodiscard]] std::string NumberedDaysColumns(int shift)
{
    std::string bytes = Columns({});
    for (int day = shift; day < kDayCount; ++day)
        bytes[static_cast<std::size_t>(day * kDayColumns)] = static_cast<char>(day - shift + 1);
    return bytes;
}

[[nodiscard]] DayPatterns AllLit()
{
    DayPatterns days = kalivo::BlankDays();
    for (kalivo::TLcdMatrix& day : days)
        for (int column = 0; column < kDayColumns; ++column)
            for (int row = 0; row < kDayRows; ++row)
                day.SetDot(column, row, true);
    return days;
}

template <typename T>
[[nodiscard]] std::string NameOf(const testing::TestParamInfo<T>& info)
{
    return info.param.Name;
}

// DayLine is the line expected for each of the seven days.
struct TFormatCase {
    const char* Name;
    DayPatterns Days;
    std::string DayLine;
};

[[nodiscard]] std::vector<TFormatCase> FormatCases()
{
    // Five lit rows give 1 + 2 + 4 + 8 + 16 = 31, hence 1F for every column of the lit case.
    return {
        {"Blank", kalivo::BlankDays(), std::string(kPatternLineLength, '0')},
        {"FullyLit", AllLit(), Repeated("1F", kDayColumns)},
    };
}

class FormatsBlankAndLitDays : public testing::TestWithParam<TFormatCase> {};

TEST_P(FormatsBlankAndLitDays, AsTheWholeFile)
{
    const std::string text = kalivo::FormatDowPatternFile(GetParam().Days);

    EXPECT_EQ(static_cast<int>(text.size()), kFileSize);
    const std::string& dayLine = GetParam().DayLine;
    EXPECT_EQ(text, JoinLines({"GDW2", dayLine, dayLine, dayLine, dayLine, dayLine, dayLine, dayLine, "000000"}));
}

INSTANTIATE_TEST_SUITE_P(DowPatternFile, FormatsBlankAndLitDays, testing::ValuesIn(FormatCases()),
                         NameOf<TFormatCase>);

TEST(DowPatternFile, FormatsColumnsInOrderInUpperCase)
{
    DayPatterns days = kalivo::BlankDays();
    days[1].SetDot(0, 0, true); // Monday, column 0: top dot only
    days[6].SetDot(11, 1, true); // Saturday, column 11: rows 1, 3 and 4
    days[6].SetDot(11, 3, true);
    days[6].SetDot(11, 4, true);

    const std::vector<std::string> lines = SplitAtLf(kalivo::FormatDowPatternFile(days));

    // Guards the access to index 7 below.
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[2], PatternLine("01") + "\r");
    // Column 11 is the last field, after 11 fields of two zeros. The letter A also shows that the
    // digits are upper case.
    EXPECT_EQ(lines[7], std::string(22, '0') + "1A\r");
}

TEST(DowPatternFile, SavedDaysLoadBack)
{
    DayPatterns days = kalivo::BlankDays();
    // The day is part of the sum so that a day stored in its neighbour's place shows: Sunday's
    // column 0 has rows 0 and 4 lit, Monday's only row 1.
    for (int day = 0; day < kDayCount; ++day)
        for (int column = 0; column < kDayColumns; ++column)
            for (int row = 0; row < kDayRows; ++row)
                days[day].SetDot(column, row, (column * 7 + row * 3 + day) % 4 == 0);

    const DayPatterns loaded = kalivo::ParseDowPatternFile(kalivo::FormatDowPatternFile(days));

    EXPECT_EQ(ColumnBytes(loaded), ColumnBytes(days));
    for (const kalivo::TLcdMatrix& day : loaded) {
        // ColumnBytes reads a fixed number of columns and rows, so extra ones would go unnoticed
        // without this check.
        EXPECT_EQ(day.Columns(), kDayColumns);
        EXPECT_EQ(day.Rows(), kDayRows);
    }
}

// Expected has the form that ColumnBytes returns, one byte for each column, Sunday first.
struct TReadCase {
    const char* Name;
    std::string Text;
    std::string Expected;
};

[[nodiscard]] std::vector<TReadCase> ReadCases()
{
    // Shared by the cases about the order of days, as each line carries its own number.
    const std::vector<std::string> numbered = NumberedDayLines();
    // A field keeps its low five bits: FF gives 1F and FE gives 1E. A field with a blank or a
    // letter that isn't hex counts as empty, and the next field is still read. A last field of one
    // digit counts as that digit. Only a first line of exactly "GDW2" is a header; "gdw2" is read
    // as Sunday's pattern, has no valid field, and pushes the numbered days one later. In "GBD1"
    // the field "GB" is empty, while "D1" keeps 0x11.
    return {
        {"LowerCaseDigits", JoinLines({"GDW2", PatternLine("1f0a")}), Columns({{0, 0, 0x1F}, {0, 1, 0x0A}})},
        {"UpperBitsIgnored", JoinLines({"GDW2", PatternLine("FF3FFE")}),
         Columns({{0, 0, 0x1F}, {0, 1, 0x1F}, {0, 2, 0x1E}})},
        {"Chars23_LastFieldOneDigit", JoinLines({"GDW2", std::string(22, '0') + "F"}), Columns({{0, 11, 0x0F}})},
        {"Chars10_Columns5To11Empty", JoinLines({"GDW2", Repeated("1F", 5)}),
         Columns({{0, 0, 0x1F}, {0, 1, 0x1F}, {0, 2, 0x1F}, {0, 3, 0x1F}, {0, 4, 0x1F}})},
        {"BlankBeforeDigit", JoinLines({"GDW2", PatternLine(" 11F")}), Columns({{0, 1, 0x1F}})},
        {"BlankAfterDigit", JoinLines({"GDW2", PatternLine("1 1F")}), Columns({{0, 1, 0x1F}})},
        {"NonHexLetter", JoinLines({"GDW2", PatternLine("1G1F")}), Columns({{0, 1, 0x1F}})},
        {"LongLine_After24CharsIgnored", JoinLines({"GDW2", std::string(22, '0') + "011F1F"}),
         Columns({{0, 11, 0x01}})},
        {"Version2DaysInOrder", JoinLines(std::vector<std::string>{"GDW2"} + numbered + std::vector<std::string>{"000000"}),
         NumberedDaysColumns(0)},
        {"Version1DaysInOrder", JoinLines(numbered), NumberedDaysColumns(0)},
        {"LineAfterSaturdayNotRead", JoinLines(numbered + std::vector<std::string>{Repeated("1F", kDayColumns)}),
         NumberedDaysColumns(0)},
        {"LowerCaseHeaderIsVersion1", JoinLines(std::vector<std::string>{"gdw2"} + numbered), NumberedDaysColumns(1)},
        {"HeaderWithTrailingBlankIsVersion1", JoinLines(std::vector<std::string>{"GDW2 "} + numbered),
         NumberedDaysColumns(1)},
        {"LfLineEnds", JoinLines(std::vector<std::string>{"GDW2"} + numbered, "\n"), NumberedDaysColumns(0)},
        {"MissingDaysCleared", JoinLines({"GDW2", numbered[0], numbered[1]}), Columns({{0, 0, 1}, {1, 0, 2}})},
        {"HeaderOnly", JoinLines({"GDW2"}), Columns({})},
        {"HeaderWithoutLineEnd", "GDW2", Columns({})},
        {"EmptyText", "", Columns({})},
        // Read as version 1: "D1" is Sunday's column 1 and the rows are no hex at all.
        {"BigDigitFile", JoinLines({"GBD1", "#.#.#.#.", "########"}), Columns({{0, 1, 0x11}})},
    };
}

class ReadsLeniently : public testing::TestWithParam<TReadCase> {};

TEST_P(ReadsLeniently, TheColumnsOfEachDay)
{
    // Parsing has to return seven days for every text here, so a case fails by wrong columns, not
    // by an expected error.
    EXPECT_EQ(ColumnBytes(kalivo::ParseDowPatternFile(GetParam().Text)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(DowPatternFile, ReadsLeniently, testing::ValuesIn(ReadCases()), NameOf<TReadCase>);

} // namespace
