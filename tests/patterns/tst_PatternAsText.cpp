/*
 * Checks how a dot pattern is turned into bytes and into text, and back again. The byte tests
 * compare PatternBytes with the blocks written for the code file and check that DotsOfByte,
 * SetPatternByte and ByteOfDot agree on which dots a byte holds. The text tests format patterns
 * and parse them again, then feed ParsePatternText other spellings of one day and texts it has to
 * refuse. Day and digit patterns go through the same checks by way of TSize, and DistinctSet
 * supplies patterns that differ, so that a mixed-up order shows.
 */
#include "core/DotPatterns.h"
#include "lcd/LcdMatrix.h"
#include "patterns/PatternAsText.h"
#include "patterns/PatternBytes.h"
#include "wristapp/CodeBlocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kalivo::TLcdMatrix;

// Columns and Rows measure one pattern in dots, while Count is the number of patterns in a set of
// that kind.
struct TSize {
    int Columns;
    int Rows;
    int Count;
};
// A day is 5 rows high and fits in one band of bytes. A digit is 11 rows high and needs two, of 5
// and 6 rows, so running both kinds covers the single and the split layout.
constexpr TSize kDays{kalivo::kDayColumns, kalivo::kDayRows, kalivo::kDayCount};
constexpr TSize kDigits{kalivo::kDigitColumns, kalivo::kDigitRows, kalivo::kDigitCount};

// Each pattern of a set unlike the others: the asymmetric pattern shifted by its index.
[[nodiscard]] std::vector<TLcdMatrix> DistinctSet(TSize size)
{
    std::vector<TLcdMatrix> set;
    for (int i = 0; i < size.Count; ++i) {
        TLcdMatrix dots = Asymmetric(size.Columns, size.Rows);
        for (int s = 0; s < i; ++s)
            dots.ShiftRight(true);
        // The extra dot in the bottom row moves with the index as well, wrapping at the pattern's
        // width: with 8 columns, digit 7 marks column 7 and digit 8 column 0 again.
        dots.SetDot(i % size.Columns, size.Rows - 1, true);
        set.push_back(dots);
    }
    return set;
}

// FormatPatternText is given one title for each pattern, so count has to equal the number of
// patterns passed with it.
[[nodiscard]] std::vector<std::string> Titles(int count)
{
    std::vector<std::string> titles;
    for (int i = 0; i < count; ++i)
        titles.push_back("Pattern " + std::to_string(i));
    return titles;
}

// The bytes of each pattern are the code file's bytes of that pattern, in the order each band
// keeps them: a day's 12 columns; a digit's 8 upper columns, then its 8 lower ones.
TEST(PatternBytes, AreTheCodeBlocksBytesOfEachPattern)
{
    kalivo::DayPatterns days;
    kalivo::DigitPatterns digits;
    const std::vector<TLcdMatrix> daySet = DistinctSet(kDays);
    const std::vector<TLcdMatrix> digitSet = DistinctSet(kDigits);
    // The copies write into arrays of fixed size without a bounds check. They stay inside only
    // because DistinctSet returns exactly Count patterns of the kind.
    std::copy(daySet.begin(), daySet.end(), days.begin());
    std::copy(digitSet.begin(), digitSet.end(), digits.begin());
    const auto dayBlock = kalivo::EncodeDayBlock(days);
    const auto digitBlock = kalivo::EncodeDigitBlock(digits);
    for (int d = 0; d < kDays.Count; ++d) {
        const std::vector<std::uint8_t> bytes = kalivo::PatternBytes(days[static_cast<std::size_t>(d)]);
        ASSERT_EQ(bytes.size(), 12u);
        // Days lie one after the other at 12 bytes each, so day 2 is compared with block bytes 24
        // to 35.
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), dayBlock.begin() + d * 12)) << "day " << d;
    }
    for (int k = 0; k < kDigits.Count; ++k) {
        const std::vector<std::uint8_t> bytes = kalivo::PatternBytes(digits[static_cast<std::size_t>(k)]);
        ASSERT_EQ(bytes.size(), 16u);
        // The block keeps the upper halves of the ten digits together, 80 bytes, before the first
        // lower half. Digit 3 therefore has its upper bytes at 24 to 31 and its lower ones at 104
        // to 111, though PatternBytes returns the two halves side by side.
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 8, digitBlock.begin() + k * 8)) << "digit " << k;
        EXPECT_TRUE(std::equal(bytes.begin() + 8, bytes.end(), digitBlock.begin() + 80 + k * 8)) << "digit " << k;
    }
}

// One byte index of a pattern, with the column and the run of rows that the byte is expected to
// cover.
struct TByteCase {
    const char* Name;
    TSize Size;
    int Byte;
    int Column;
    int FirstRow;
    int Rows;
};

class ByteDots : public testing::TestWithParam<TByteCase> {};

// Each byte sets exactly its own dots, and each of those dots names that byte.
TEST_P(ByteDots, ByteSetsItsOwnDotsAlone)
{
    const TByteCase& c = GetParam();
    const kalivo::TByteDots dots = kalivo::DotsOfByte(c.Size.Columns, c.Size.Rows, c.Byte);
    EXPECT_EQ(dots.Column, c.Column);
    EXPECT_EQ(dots.Band.FirstRow, c.FirstRow);
    EXPECT_EQ(dots.Band.Rows, c.Rows);
    TLcdMatrix pattern(c.Size.Columns, c.Size.Rows);
    // All eight bits are set although a band has only 5 or 6 rows. The count after it therefore
    // also shows that the surplus bits light nothing, neither in the other band nor elsewhere.
    kalivo::SetPatternByte(pattern, c.Byte, 0xFF);
    EXPECT_EQ(LitCount(pattern), c.Rows);
    // This goes the other way, from dot to byte, so that the two mappings cannot drift apart.
    for (int r = c.FirstRow; r < c.FirstRow + c.Rows; ++r) {
        EXPECT_TRUE(pattern.GetDot(c.Column, r)) << "row " << r;
        EXPECT_EQ(kalivo::ByteOfDot(c.Size.Columns, c.Size.Rows, c.Column, r), c.Byte) << "row " << r;
    }
}

// The cases sit at the band edges. In a digit, bytes 0 to 7 are the upper band and 8 to 15 the
// lower, so byte 8 is column 0 from row 5 on and byte 15 is column 7, covering rows 5 to 10.
INSTANTIATE_TEST_SUITE_P(Kinds, ByteDots,
                         testing::Values(TByteCase{"DayFirst", kDays, 0, 0, 0, 5},
                                         TByteCase{"DayLast", kDays, 11, 11, 0, 5},
                                         TByteCase{"DigitUpper", kDigits, 3, 3, 0, 5},
                                         TByteCase{"DigitLowerFirst", kDigits, 8, 0, 5, 6},
                                         TByteCase{"DigitLowerLast", kDigits, 15, 7, 5, 6}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PatternBytes, ByteOutsideThePatternIsRefused)
{
    // A 12 x 5 day has bytes 0 to 11, so 12 is the first index past the end. A bad index gives
    // out_of_range, while a byte list of the wrong length, 15 where a digit takes 16, gives
    // invalid_argument.
    EXPECT_THROW((void)kalivo::DotsOfByte(12, 5, 12), std::out_of_range);
    EXPECT_THROW((void)kalivo::DotsOfByte(8, 11, -1), std::out_of_range);
    EXPECT_THROW((void)kalivo::PatternFromBytes(8, 11, std::vector<std::uint8_t>(15)), std::invalid_argument);
}

class TextRoundTrip : public testing::TestWithParam<TSize> {};

// The printed text of a pattern and of a whole set reads back as the same dots.
TEST_P(TextRoundTrip, PrintedTextReadsBack)
{
    const TSize size = GetParam();
    const std::vector<TLcdMatrix> set = DistinctSet(size);
    const std::string setText = kalivo::FormatPatternText(set, Titles(size.Count));
    EXPECT_EQ(kalivo::ParsePatternText(setText, size.Columns, size.Rows), set);
    // A single pattern from the middle of the set must read back as a list of one, not as a set
    // with the rest blank.
    const std::string one = kalivo::FormatPatternText(std::span(set).subspan(2, 1), Titles(1));
    EXPECT_EQ(kalivo::ParsePatternText(one, size.Columns, size.Rows), std::vector<TLcdMatrix>{set[2]});
    // Windows line ends, as another program's clipboard may give them.
    std::string crlf;
    for (const char c : setText)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(kalivo::ParsePatternText(crlf, size.Columns, size.Rows), set);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextRoundTrip, testing::Values(kDays, kDigits),
                         [](const auto& info) { return info.param.Rows == kalivo::kDayRows ? "Days" : "Digits"; });

TEST(PatternText, PrintsTitleArtAndBytes)
{
    // In the bytes line each column is one byte with the top row as its lowest bit. Column 0 has
    // rows 0 and 4 lit, 1 + 16 = 0x11, and column 11 has row 2 lit, which gives 04.
    TLcdMatrix day(12, 5);
    day.SetDot(0, 0, true);
    day.SetDot(0, 4, true);
    day.SetDot(11, 2, true);
    EXPECT_EQ(kalivo::FormatPatternText(std::vector{day}, std::vector<std::string>{"Sunday (SU)"}),
              "Sunday (SU)\n"
              "#...........\n"
              "............\n"
              "...........#\n"
              "............\n"
              "#...........\n"
              "bytes: 11 00 00 00 00 00 00 00 00 00 00 04\n");
}

struct TReadCase {
    const char* Name;
    const char* Text;
};

class TextAlphabets : public testing::TestWithParam<TReadCase> {};

// Every way of writing the same 12 x 5 day reads as that day.
TEST_P(TextAlphabets, ReadsTheSameDay)
{
    // Row 0 is lit in columns 0 and 6 and row 3 in columns 3 and 9. As bytes that is 01 in the
    // first pair and 08 in the second, the values the byte cases spell out.
    TLcdMatrix day(12, 5);
    for (const int c : {0, 6})
        day.SetDot(c, 0, true);
    for (const int c : {3, 9})
        day.SetDot(c, 3, true);
    EXPECT_EQ(kalivo::ParsePatternText(GetParam().Text, 12, 5), std::vector<TLcdMatrix>{day});
}

// Besides the marks, the cases vary what surrounds them: blanks before a row or between dots, a
// missing last line end, empty lines at the end. In TitleOfDotCharacters the title "X" could
// itself pass for a row of art, yet must not be counted as a sixth row.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextAlphabets,
    testing::Values(TReadCase{"Hash", "#.....#.....\n............\n............\n...#.....#..\n............\n"},
                    TReadCase{"Cross", "X.....X.....\n............\n............\n...X.....X..\n............"},
                    TReadCase{"SmallCross", "x.....x.....\n............\n............\n...x.....x..\n............"},
                    TReadCase{"Star", "  *.....*.....\n............\n............\n...*.....*..\n............\n\n"},
                    TReadCase{"Ones", "1 0 0 0 0 0 1 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0 0\n000000000000\n"
                                      "0 0 0 1 0 0 0 0 0 1 0 0\n0 0 0 0 0 0 0 0 0 0 0 0\n"},
                    TReadCase{"Bytes", "01 00 00 08 00 00 01 00 00 08 00 00"},
                    TReadCase{"LabelledBytes", "Sunday\nbytes: 01 00 00 08 00 00 01 00 00 08 00 00\n"},
                    TReadCase{"TitleOfDotCharacters", "X\n#.....#.....\n............\n............\n"
                                                      "...#.....#..\n............\n"},
                    TReadCase{"ArtAndBytes", "Title\n#.....#.....\n............\n............\n...#.....#..\n"
                                             "............\nbytes: 01 00 00 08 00 00 01 00 00 08 00 00\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

// What is the whole message expected, compared character by character, so a change of wording in
// the parser has to be made here too.
struct TRefusalCase {
    const char* Name;
    const char* Text;
    const char* What;
};

class TextRefusals : public testing::TestWithParam<TRefusalCase> {};

// Text of the wrong size or kind is refused, naming what it held.
TEST_P(TextRefusals, NamesWhatWasRead)
{
    const TRefusalCase& c = GetParam();
    try {
        (void)kalivo::ParsePatternText(c.Text, 12, 5);
        // Reached only when the text was accepted. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "read";
    } catch (const kalivo::TPatternTextError& error) {
        EXPECT_STREQ(error.what(), c.What);
    }
}

// The texts are measured against a 12 x 5 day. E0 has bits 5 to 7 set, but a day's rows use only
// bits 0 to 4. In ArtAgainstBytes the art lights the top left dot, which would make the first byte
// 01, while the bytes line says 00.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextRefusals,
    testing::Values(TRefusalCase{"Empty", "", "no pattern art or bytes"},
                    TRefusalCase{"Prose", "Dear diary,\ntoday was fine.", "no pattern art or bytes"},
                    TRefusalCase{"DigitArt", "........\n........\n", "art of 2 rows of 8 dots"},
                    TRefusalCase{"RaggedArt", "#...........\n#....\n#...........\n#...........\n#...........\n",
                                 "art of 5 rows of 5 to 12 dots"},
                    TRefusalCase{"SixRows", "............\n............\n............\n............\n"
                                            "............\n............\n",
                                 "art of 6 rows of 12 dots"},
                    TRefusalCase{"DigitBytes", "bytes: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "16 bytes"},
                    TRefusalCase{"OneByte", "1F", "1 byte"},
                    TRefusalCase{"NotHex", "bytes: 00 0G", "a line of bytes with \"0G\" in it"},
                    TRefusalCase{"HighBits", "E0 00 00 00 00 00 00 00 00 00 00 00",
                                 "the byte E0, with dots beyond its rows"},
                    TRefusalCase{"ArtAgainstBytes",
                                 "#...........\n............\n............\n............\n............\n"
                                 "bytes: 00 00 00 00 00 00 00 00 00 00 00 00",
                                 "art of 5 rows of 12 dots with bytes that show other dots"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
