// The watch's character table and its Windows-1252 bytes.
#include "lcd/Utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

template <typename T>
[[nodiscard]] std::string NameOf(const testing::TestParamInfo<T>& info)
{
    return info.param.Name;
}

struct TCodeCase {
    const char* Name;
    // Narrowed to one byte for the call, so 255 is the highest code a case can hold.
    int Code;
    int Ch;
};

// Many rows sit at the ends of runs: A is 11 and Z is 11 + 25 = 36. The dollar sign stands at both
// 40 and 69, and codes beyond the table, 86 and 255 here, read as a space.
[[nodiscard]] std::vector<TCodeCase> CodeCases()
{
    return {
        {"Code0IsTheDigit0", 0, '0'},
        {"Code10IsASpace", 10, ' '},
        {"Code11IsA", 11, 'A'},
        {"Code36IsZ", 36, 'Z'},
        {"Code37IsExclamationMark", 37, '!'},
        {"Code40IsDollar", 40, '$'},
        {"Code51IsSlash", 51, '/'},
        {"Code52IsColon", 52, ':'},
        {"Code58IsAt", 58, '@'},
        {"Code59IsOpeningBracket", 59, '['},
        {"Code64IsBacktick", 64, '`'},
        {"Code65IsOpeningBrace", 65, '{'},
        {"Code68IsTilde", 68, '~'},
        {"Code69IsDollarAgain", 69, '$'},
        {"Code70IsTheEuroSign", 70, 0x80},
        {"Code71IsThePoundSign", 71, 0xA3},
        {"Code72IsAFiller", 72, 0x7F},
        {"Code73IsAWithDiaeresis", 73, 0xC4},
        {"Code74IsAFiller", 74, 0x7F},
        {"Code76IsCWithCedilla", 76, 0xE7},
        {"Code77IsNWithTilde", 77, 0xF1},
        {"Code78IsOWithDiaeresis", 78, 0xF6},
        {"Code84IsAFiller", 84, 0x7F},
        {"Code85IsTheDegreeSign", 85, 0xB0},
        {"Code86IsBeyondTheTable", 86, ' '},
        {"Code255IsBeyondTheTable", 255, ' '},
    };
}

class CodeToChar : public testing::TestWithParam<TCodeCase> {};

TEST_P(CodeToChar, GivesTheCharacter)
{
    EXPECT_EQ(int(kalivo::CodeToChar(std::uint8_t(GetParam().Code))), GetParam().Ch);
}

INSTANTIATE_TEST_SUITE_P(CharacterTable, CodeToChar, testing::ValuesIn(CodeCases()), NameOf<TCodeCase>);

struct TCharCase {
    const char* Name;
    int Ch;
    bool Found;
    // One more than the code: A has code 11 and position 12. It is 0 for a character that is not
    // found.
    int Position;
};

[[nodiscard]] std::vector<TCharCase> CharCases()
{
    return {
        {"A", 'A', true, 12},
        {"D", 'D', true, 15},
        {"W", 'W', true, 34},
        {"DollarTakesItsFirstEntry", '$', true, 41},
        {"EuroSign", 0x80, true, 71},
        {"DegreeSign", 0xB0, true, 86},
        {"LowerCaseA", 'a', false, 0},
        {"TheFillerByte", 0xB2, false, 0},
        {"TheFillerStandIn", 0x7F, false, 0},
        {"AControlCharacter", 8, false, 0},
    };
}

class CharToCode : public testing::TestWithParam<TCharCase> {};

TEST_P(CharToCode, GivesThePosition)
{
    // Starts at a value no case expects, so a 0 after a failed search shows that CharToCode sets
    // the position then too.
    int actual = -1;
    EXPECT_EQ(kalivo::CharToCode(std::uint8_t(GetParam().Ch), actual), GetParam().Found);
    EXPECT_EQ(actual, GetParam().Position);
}

INSTANTIATE_TEST_SUITE_P(CharacterTable, CharToCode, testing::ValuesIn(CharCases()), NameOf<TCharCase>);

// Walks the whole table there and back, which also covers the codes that the picked cases above
// pass over.
TEST(CharacterTable, EveryCharacterComesBackToItsFirstCode)
{
    int fillers = 0;
    for (int code = 0; code < kalivo::kCharTableSize; ++code) {
        SCOPED_TRACE(code);
        const std::uint8_t ch = kalivo::CodeToChar(std::uint8_t(code));
        int position = 0;
        if (ch == kalivo::kFillerChar) {
            ++fillers;
            // Several codes share the filler, so it has no single code to come back to.
            EXPECT_FALSE(kalivo::CharToCode(ch, position));
            continue;
        }
        EXPECT_TRUE(kalivo::CharToCode(ch, position));
        // The position counts from 1. The dollar sign of code 69 is found at its first entry,
        // position 41, and so comes back as 40.
        EXPECT_EQ(position - 1, code == 69 ? 40 : code);
    }
    // A character wrongly replaced by a filler would pass the loop; the count catches it.
    EXPECT_EQ(fillers, 9);
}

struct TWindows1252Case {
    const char* Name;
    int Byte;
    unsigned Unicode;
};

// The euro sign is the row where byte and code point differ, 0x80 against 0x20AC; the others keep
// their number.
[[nodiscard]] std::vector<TWindows1252Case> Windows1252Cases()
{
    return {
        {"EuroSign", 0x80, 0x20ACu},
        {"PoundSign", 0xA3, 0xA3u},
        {"OWithDiaeresis", 0xF6, 0xF6u},
        {"CapitalLetter", 'Q', unsigned('Q')},
    };
}

class Windows1252 : public testing::TestWithParam<TWindows1252Case> {};

TEST_P(Windows1252, GoesBothWays)
{
    EXPECT_EQ(unsigned(kalivo::Cp1252ToUnicode(std::uint8_t(GetParam().Byte))), GetParam().Unicode);
    EXPECT_EQ(kalivo::UnicodeToCp1252(char32_t(GetParam().Unicode)), std::optional<std::uint8_t>(std::uint8_t(GetParam().Byte)));
    // U+0100 has no byte in Windows-1252. U+0080 must not pass by its number either, since byte
    // 0x80 is the euro sign, U+20AC.
    EXPECT_FALSE(kalivo::UnicodeToCp1252(U'\u0100'));
    EXPECT_FALSE(kalivo::UnicodeToCp1252(U'\u0080'));
}

INSTANTIATE_TEST_SUITE_P(CharacterTable, Windows1252, testing::ValuesIn(Windows1252Cases()),
                         NameOf<TWindows1252Case>);

} // namespace
