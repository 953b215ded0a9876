/*
 * Checks that a text is recognised as a file of day patterns, a file of digit patterns or neither,
 * from its content alone. One table of texts runs twice, first whole and then cut to the leading
 * lines that TLeadingLines keeps, and both runs must give the same kind. A last test parses the
 * kept lines of saved files, to show that the cut loses no pattern data either.
 */
#include "PatternText.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/PatternFileKind.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using kalivo::TPatternFileKind;

namespace {

using TKind = std::optional<TPatternFileKind>;
using TLines = std::vector<std::string>;

// A day line is 24 hex digits, two for each of the 12 columns. The dot row below is 8 marks wide,
// the width of a digit.
const std::string kDayLine = "0102030405060708090A0B0C";
const std::string kDotRow = "#..##..#";

[[nodiscard]] kalivo::DayPatterns SomeDays()
{
    // One lit dot tells these days from a blank set, so a reader that lost the data and returned
    // blanks would fail the comparison.
    kalivo::DayPatterns days = kalivo::BlankDays();
    days[3].SetDot(4, 2, true);
    return days;
}

[[nodiscard]] kalivo::DigitPatterns SomeDigits()
{
    kalivo::DigitPatterns digits = kalivo::BlankDigits();
    // The dot stands in the last row of a late digit, so lines cut off too early would lose it.
    digits[7].SetDot(0, 10, true);
    return digits;
}

[[nodiscard]] TLines DotRows(int count, const std::string& row = kDotRow)
{
    return TLines(static_cast<std::size_t>(count), row);
}

// An empty Kind means that the text must be taken for neither sort of file.
struct TKindCase {
    const char* Name;
    std::string Text;
    TKind Kind;
};

// The refused texts are mostly near misses. The cut day line has 23 digits instead of 24, and the
// one with a blank has the right 24 characters but not all hex. Without a day line, the first line
// counts as a heading whatever it holds, so the dots are looked for from the second line on: one
// dot row alone is refused, and so is a 7-mark second line even with a good row after it.
[[nodiscard]] std::vector<TKindCase> KindCases()
{
    return {
        // As the configurator saves them.
        {"SavedDays", kalivo::FormatDowPatternFile(SomeDays()), TPatternFileKind::Days},
        {"SavedDigits", kalivo::FormatBigPatternFile(SomeDigits()), TPatternFileKind::Digits},
        {"SavedBlankDays", kalivo::FormatDowPatternFile(kalivo::BlankDays()), TPatternFileKind::Days},
        {"SavedBlankDigits", kalivo::FormatBigPatternFile(kalivo::BlankDigits()), TPatternFileKind::Digits},
        // The header decides, whatever follows it.
        {"DayHeaderOnly", "GDW2", TPatternFileKind::Days},
        {"DigitHeaderOnly", JoinLines({"GBD1"}), TPatternFileKind::Digits},
        {"DayHeaderOverDotRows", JoinLines(TLines{"GDW2"} + DotRows(11)), TPatternFileKind::Days},
        {"DigitHeaderOverDayLines", JoinLines({"GBD1", kDayLine, kDayLine}), TPatternFileKind::Digits},
        // Without a header, the shape of the lines.
        {"DaysOfVersion1", JoinLines(TLines(7, kDayLine)), TPatternFileKind::Days},
        {"DaysOfVersion1InLowerCase", JoinLines({"1f1f1f1f1f1f1f1f1f1f1f1f"}), TPatternFileKind::Days},
        {"DaysOfVersion1WithLfEnds", JoinLines(TLines(7, kDayLine), "\n"), TPatternFileKind::Days},
        {"DigitsUnderAnyFirstLine", JoinLines(TLines{"my digits"} + DotRows(11)), TPatternFileKind::Digits},
        {"DigitsUnderAnEmptyFirstLine", JoinLines(TLines{""} + DotRows(11)), TPatternFileKind::Digits},
        {"DotArtWithoutHeader", JoinLines(DotRows(11, "........") + DotRows(11)), TPatternFileKind::Digits},
        {"DigitRowsLongerThanADigit", JoinLines(TLines{"x"} + DotRows(3, "#.#.#.#.#.#.")), TPatternFileKind::Digits},
        {"DigitsWithLfEnds", JoinLines(TLines{"GBD"} + DotRows(11), "\n"), TPatternFileKind::Digits},
        // Neither kind.
        {"Empty", "", std::nullopt},
        {"LowerCaseDayHeader", JoinLines(TLines{"gdw2"} + TLines(7, kDayLine)), std::nullopt},
        {"DayHeaderWithBlank", JoinLines(TLines{"GDW2 "} + TLines(7, kDayLine)), std::nullopt},
        {"DayLineCutShort", JoinLines({kDayLine.substr(0, 23)}), std::nullopt},
        {"DayLineWithABlank", JoinLines({"0102030405 60708090A0B0C"}), std::nullopt},
        {"DigitRowCutShort", JoinLines({"GBD", "#..##..", kDotRow}), std::nullopt},
        {"DigitRowOfOtherMarks", JoinLines({"GBD", "#..X#..#"}), std::nullopt},
        {"OneDotRowAlone", JoinLines({kDotRow}), std::nullopt},
        {"PlainText", JoinLines({"Shopping", "milk, bread"}), std::nullopt},
        {"BinaryBytes", std::string("\x00\x01KV10D\x02\x02\xff\n\x80", 11), std::nullopt},
    };
}

// GoogleTest builds the test's name from this, so each Name has to be unique within its table and
// made of letters, digits and underscores.
template <typename T>
[[nodiscard]] std::string NameOf(const testing::TestParamInfo<T>& info)
{
    return info.param.Name;
}

class TellsTheKindByContent : public testing::TestWithParam<TKindCase> {};

TEST_P(TellsTheKindByContent, OfTheWholeText)
{
    EXPECT_EQ(kalivo::PatternFileKindOf(GetParam().Text), GetParam().Kind);
}

// Readers keep only the leading lines that kPatternFileLinesNeeded names: the kind must not change.
TEST_P(TellsTheKindByContent, OfTheLinesAReaderKeeps)
{
    // The limit comes from the same constant that readers use, so lowering it below what the kind
    // depends on fails here.
    kalivo::TLeadingLines kept(kalivo::kPatternFileLinesNeeded);
    (void)kept.Add(GetParam().Text);
    EXPECT_EQ(kalivo::PatternFileKindOf(kept.Text()), GetParam().Kind);
}

INSTANTIATE_TEST_SUITE_P(PatternFileKind, TellsTheKindByContent, testing::ValuesIn(KindCases()), NameOf<TKindCase>);

// The lines kept for the kind are all that each reader needs.
TEST(PatternFileKind, KeptLinesReadAsTheWholeFile)
{
    const std::string days = kalivo::FormatDowPatternFile(SomeDays());
    const std::string digits = kalivo::FormatBigPatternFile(SomeDigits());
    kalivo::TLeadingLines keptDays(kalivo::kPatternFileLinesNeeded);
    kalivo::TLeadingLines keptDigits(kalivo::kPatternFileLinesNeeded);
    (void)keptDays.Add(days);
    (void)keptDigits.Add(digits);
    // Both parsers get only the kept lines, so the limit must cover the longer of the two formats,
    // not just the lines that decide the kind.
    EXPECT_EQ(kalivo::ParseDowPatternFile(keptDays.Text()), SomeDays());
    EXPECT_EQ(kalivo::ParseBigPatternFile(keptDigits.Text()), SomeDigits());
}

} // namespace
