/*
 * Checks how pattern text is split into lines and that only the start of a file is read to get
 * them. Whole texts go through TTextLines, then the same text goes piece by piece into
 * TLeadingLines until it wants no more, and last TryReadLeadingLines runs on files of a gibibyte,
 * whose result has to parse like the short text they begin with. Each group has a case struct, a
 * function that builds its table and a fixture, and NameOf gives each case its test name.
 */
#include "PatternText.h"
#include "core/TempFolder.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/TextLines.h"
#include "wristapp/FileIo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// The bytes this process has read from files so far, where the system counts them.
[[nodiscard]] std::optional<std::int64_t> BytesReadSoFar()
{
    // Linux keeps these counters; where the file is missing the result is empty and the caller
    // leaves out its check of the bytes.
    std::ifstream io("/proc/self/io");
    if (!io)
        return std::nullopt;
    const std::string counts{std::istreambuf_iterator<char>(io), std::istreambuf_iterator<char>()};
    // rchar counts what read calls return, even when it comes from the page cache, so a cached
    // file can't hide a long read. The label is 7 characters long, and stoll stops at the line's
    // end.
    const std::size_t at = counts.find("rchar: ");
    if (at == std::string::npos)
        return std::nullopt;
    try {
        return std::stoll(counts.substr(at + 7));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

[[nodiscard]] std::size_t CountOf(const std::string& text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// GoogleTest builds the test's full name from this, so a Name has to be unique within its table
// and made of letters, digits or underscores.
template <typename T>
[[nodiscard]] std::string NameOf(const testing::TestParamInfo<T>& info)
{
    return info.param.Name;
}

struct TLinesCase {
    const char* Name;
    std::string Text;
    std::vector<std::string> Expected;
};

// A line ends at a line feed, and just one carriage return before it goes with it: "ab\r\r\n"
// gives "ab\r". Text after the last line feed is a line too, but a final line feed starts no
// further one.
[[nodiscard]] std::vector<TLinesCase> LinesCases()
{
    return {
        {"CrLfEnds", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"LfEnds", "ab\ncd\n", {"ab", "cd"}},
        {"LastLineWithoutEnd", "ab\r\ncd", {"ab", "cd"}},
        {"CrInsideALineStays", "a\rb\r\n", {"a\rb"}},
        {"CrWithoutLfAtTheEndStays", "ab\r", {"ab\r"}},
        {"OnlyCrBeforeLfDropped", "ab\r\r\n", {"ab\r"}},
        {"EmptyLines", "\r\n\nx\r\n", {"", "", "x"}},
        {"EmptyText", "", {}},
    };
}

class Lines : public testing::TestWithParam<TLinesCase> {};

TEST_P(Lines, SplitAtTheirEnds)
{
    kalivo::TTextLines lines(GetParam().Text);
    for (const std::string& line : GetParam().Expected)
        EXPECT_EQ(std::string(lines.Next()), line);
    // Past the end Next keeps giving empty lines, so its result alone can't tell the end from an
    // empty line in the text.
    for (int pastEnd = 0; pastEnd < 3; ++pastEnd)
        EXPECT_TRUE(lines.Next().empty());
}

INSTANTIATE_TEST_SUITE_P(TextLines, Lines, testing::ValuesIn(LinesCases()), NameOf<TLinesCase>);

struct TLeadingCase {
    const char* Name;
    std::string Text;
    int Lines;
    int Width;
    std::string Kept;
};

// A line keeps one character more than Width, so "abc\r\n" at width 3 stays whole while "abcdefgh"
// becomes "abcd", still visibly too long. In the last case the line feed is at limit - 2 and "a"
// at limit - 1, so the reading stops right after "a".
[[nodiscard]] std::vector<TLeadingCase> LeadingCases()
{
    const std::size_t limit = kalivo::kPatternTextLimit;
    return {
        {"ShortLinesWhole", "ab\r\ncd\r\nef\r\n", 2, 4, "ab\r\ncd\r\n"},
        {"LongLinesCutPastTheWidth", "abcdefgh\nijklmnop\n", 2, 3, "abcd\nijkl\n"},
        {"CrOfALineThatJustFitsKept", "abc\r\nd\r\n", 2, 3, "abc\r\nd\r\n"},
        {"TextEndsFirst", "ab\ncd", 5, 4, "ab\ncd"},
        {"NoLineEndAtAll", std::string(1000, 'x'), 3, 8, std::string(9, 'x')},
        {"EmptyLinesCount", "\n\n\nx\n", 2, 8, "\n\n"},
        {"LinesPastTheFirstMiBUnread", std::string(limit - 2, 'x') + "\nab\ncd\n", 3, 4, "xxxxx\na"},
    };
}

class LeadingLines : public testing::TestWithParam<TLeadingCase> {};

TEST_P(LeadingLines, KeepTheSameTextWhateverThePieces)
{
    const TLeadingCase& c = GetParam();
    // Whatever the pieces, the same text is kept, and nothing is wanted once the lines are whole.
    for (const std::size_t piece : {1, 2, 3, 7, 4096}) {
        SCOPED_TRACE(piece);
        kalivo::TLeadingLines leading({std::size_t(c.Lines), std::size_t(c.Width)});
        bool wanted = true;
        // Feeding stops as soon as Add says that it has enough, as a reader of a file would. The
        // last piece may be shorter, since substr stops at the text's end.
        for (std::size_t at = 0; at < c.Text.size() && wanted; at += piece)
            wanted = leading.Add(std::string_view(c.Text).substr(at, piece));
        EXPECT_EQ(leading.Text(), c.Kept);
        // More is wanted while lines are missing and the limit is not reached. "ab\ncd" with 5
        // lines asked for holds one line feed, so the answer stays true to the end of the text.
        EXPECT_EQ(wanted, CountOf(c.Kept, '\n') < std::size_t(c.Lines) && c.Text.size() < kalivo::kPatternTextLimit);
    }
}

INSTANTIATE_TEST_SUITE_P(TextLines, LeadingLines, testing::ValuesIn(LeadingCases()), NameOf<TLeadingCase>);

struct THugeCase {
    const char* Name;
    std::string Lines;
    bool Digits;
};

[[nodiscard]] std::vector<THugeCase> HugeCases()
{
    std::vector<std::string> days{"GDW2"};
    for (int day = 0; day < 7; ++day)
        days.push_back(Repeated("1F", day + 1));
    std::vector<std::string> digits{"GBD1"};
    // Each digit has its full row at a different height, so digits that are swapped or shifted by
    // a row would not compare equal.
    for (int digit = 0; digit < 10; ++digit) {
        for (int row = 0; row < 11; ++row)
            digits.emplace_back(row == digit ? "########" : "#.......");
        digits.emplace_back();
    }
    return {
        {"DayOfWeekFile", JoinLines(days), false},
        {"BigDigitFile", JoinLines(digits), true},
        {"DayOfWeekFileWithoutALineFeed", "1F1F1F", false},
        {"BigDigitFileWithoutALineFeed", "GBD1", true},
    };
}

class HugeFile : public testing::TestWithParam<THugeCase> {};

TEST_P(HugeFile, ReadsOnlyItsLeadingLines)
{
    const THugeCase& c = GetParam();
    // The pattern lines, then a gibibyte without a line end (a sparse file, so it costs no disk).
    const TTempFolder dir;
    const std::filesystem::path file = WriteBytes(dir.File("huge"), Text(c.Lines));
    {
        // A zero written at the last place: the file system leaves the bytes before it as a hole,
        // where MinGW's resize_file refuses to grow a file under wine.
        std::fstream huge(file, std::ios::binary | std::ios::in | std::ios::out);
        // Seeking to 2^30 - 1 and writing one byte makes the size exactly 2^30. The stream is
        // opened for reading as well because output alone would empty the file and lose the
        // pattern lines.
        huge.seekp((std::streamoff{1} << 30) - 1);
        huge.put('\0');
        ASSERT_TRUE(huge.flush());
    }
    ASSERT_EQ(std::filesystem::file_size(file), std::uintmax_t{1} << 30);

    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::int64_t> readBefore = BytesReadSoFar();
    const auto text =
        kalivo::TryReadLeadingLines(file, c.Digits ? kalivo::kBigLinesNeeded : kalivo::kDowLinesNeeded);
    const std::optional<std::int64_t> readAfter = BytesReadSoFar();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    if (readBefore && readAfter) {
        // The allowance is twice the limit, which leaves room for buffering and for the counter
        // file's own reading, yet is far below the gibibyte that a full read would take.
        EXPECT_LE(*readAfter - *readBefore, 2 * std::int64_t(kalivo::kPatternTextLimit));
    }
    ASSERT_TRUE(text);
    // The parsed patterns are compared and not the text, because the text read may hold zeros from
    // the filler after the pattern lines.
    if (c.Digits)
        EXPECT_EQ(kalivo::ParseBigPatternFile(*text), kalivo::ParseBigPatternFile(c.Lines));
    else
        EXPECT_EQ(kalivo::ParseDowPatternFile(*text), kalivo::ParseDowPatternFile(c.Lines));
}

INSTANTIATE_TEST_SUITE_P(TextLines, HugeFile, testing::ValuesIn(HugeCases()), NameOf<THugeCase>);

} // namespace
