// The pixel fonts and digit styles as drawn: every glyph of its size, each unlike the others.
#include "fonts/DigitStyles.h"
#include "fonts/PixelFont.h"
#include "fonts/Utf8.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using kalivo::TLetterFont;

// Every glyph of one font or style as its art, named for messages.
struct TGlyphSet {
    std::string Name;
    // The rows are views into the art of the font or style, so that has to outlive the set.
    std::vector<std::pair<std::string, std::vector<std::string_view>>> Glyphs;
    int Columns;
    int Rows;
};

// Turns each letter into text for the messages and copies the views of its rows, not the
// characters.
TGlyphSet LettersOf(std::string name, const TLetterFont& font)
{
    TGlyphSet set{std::move(name), {}, font.LetterColumns, kalivo::kDayRows};
    for (const kalivo::TLetterArt& art : font.Letters)
        set.Glyphs.push_back({kalivo::ToUtf8(std::u32string(1, art.Letter)), {art.Rows.begin(), art.Rows.end()}});
    return set;
}

// The digit's index serves as its name, so the first entry is "0".
TGlyphSet DigitsOf(const kalivo::TDigitStyle& style)
{
    TGlyphSet set{std::string(style.Name), {}, kalivo::kDigitColumns, kalivo::kDigitRows};
    for (std::size_t k = 0; k < style.Digits.size(); ++k)
        set.Glyphs.push_back({std::to_string(k), {style.Digits[k].begin(), style.Digits[k].end()}});
    return set;
}

// Styles are taken from the table, so a new one is tested without a change here.
std::vector<TGlyphSet> GlyphSets()
{
    std::vector<TGlyphSet> sets{LettersOf("two-letter font", kalivo::TwoLetterFont()),
                                LettersOf("three-letter font", kalivo::ThreeLetterFont())};
    for (const kalivo::TDigitStyle& style : kalivo::DigitStyles())
        sets.push_back(DigitsOf(style));
    return sets;
}

// A case's name from its row's words: what is neither a letter nor a digit becomes '_'.
[[nodiscard]] std::string CaseName(const std::string& words)
{
    // GoogleTest takes only ASCII letters, digits and underscores in a case name: "two-letter
    // font" becomes "two_letter_font". The cast is needed because std::isalnum is undefined for
    // negative values, which a plain char may hold.
    std::string name;
    for (const char c : words)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

[[nodiscard]] std::string NameOfSet(const testing::TestParamInfo<TGlyphSet>& info)
{
    return CaseName(info.param.Name);
}

// Every letter the languages' labels use, and those their neighbours' words need.
const std::u32string kLettersEveryFontHas =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ÄÅÁÀÇČÉÈÊĚĘĄÆĞÍİŁŃÓÖŐØŘŚŞÚÜŰŹŻŽ";

class EveryGlyph : public testing::TestWithParam<TGlyphSet> {};

// Checks the art as text before it is turned into dots, so a row that is too short or holds a
// stray character is reported with its glyph.
TEST_P(EveryGlyph, HasItsSize)
{
    const TGlyphSet& set = GetParam();
    EXPECT_FALSE(set.Glyphs.empty());
    for (const auto& [name, rows] : set.Glyphs) {
        EXPECT_EQ(static_cast<int>(rows.size()), set.Rows) << name;
        for (std::string_view row : rows) {
            EXPECT_EQ(static_cast<int>(row.size()), set.Columns) << name << ": \"" << row << "\"";
            EXPECT_EQ(row.find_first_not_of("#."), std::string_view::npos) << name;
        }
        const kalivo::TLcdMatrix dots = kalivo::ArtDots(rows);
        EXPECT_EQ(dots.Columns(), set.Columns) << name;
        EXPECT_EQ(dots.Rows(), set.Rows) << name;
        // A new matrix has no dark dots, so being equal to one means that nothing was drawn.
        EXPECT_NE(dots, kalivo::TLcdMatrix(set.Columns, set.Rows)) << name << " is blank";
    }
}

// The names catch a letter entered twice, the map two different letters with the same art.
TEST_P(EveryGlyph, IsUnlikeTheOthers)
{
    std::map<std::vector<std::string_view>, std::string> seen;
    std::set<std::string> names;
    for (const auto& [name, rows] : GetParam().Glyphs) {
        EXPECT_TRUE(names.insert(name).second) << name << " is drawn twice";
        // emplace leaves an existing entry alone, so on a clash other->second is the name of the
        // glyph seen first.
        const auto [other, added] = seen.emplace(rows, name);
        EXPECT_TRUE(added) << name << " looks like " << other->second;
    }
}

INSTANTIATE_TEST_SUITE_P(PixelFonts, EveryGlyph, testing::ValuesIn(GlyphSets()), NameOfSet);

struct TFontCase {
    const char* Name;
    const TLetterFont* Font;
};

class FontsHoldTheLettersOfTheLabels : public testing::TestWithParam<TFontCase> {};

TEST_P(FontsHoldTheLettersOfTheLabels, AndNoOthers)
{
    const TLetterFont& font = *GetParam().Font;
    for (const char32_t letter : kLettersEveryFontHas) {
        const kalivo::TLetterArt* art = font.Find(letter);
        // An assertion, as the next check uses the pointer.
        ASSERT_TRUE(art) << kalivo::ToUtf8(std::u32string(1, letter));
        EXPECT_EQ(art->Letter, letter);
    }
    // Neither a symbol nor a letter without a capital is taken for something else.
    for (const char32_t other : {U'ß', U'Ñ', U'-', U' ', U'€'})
        EXPECT_FALSE(font.Find(other)) << kalivo::ToUtf8(std::u32string(1, other));
}

INSTANTIATE_TEST_SUITE_P(PixelFonts, FontsHoldTheLettersOfTheLabels,
                         testing::Values(TFontCase{"TwoLetter", &kalivo::TwoLetterFont()},
                                         TFontCase{"ThreeLetter", &kalivo::ThreeLetterFont()}),
                         [](const testing::TestParamInfo<TFontCase>& info) { return std::string(info.param.Name); });

struct TCapitalCase {
    const char* Name;
    char32_t Small;
    char32_t Capital;
};

// Capitals lie in different places by block. In Latin-1 a small letter is 32 above its capital: ö
// is F6 and Ö is D6. The division sign F7 would become the multiplication sign D7 by that rule, so
// it must stay. Further up, the two are neighbours, with the capital on the even code (Ą 0104, ą
// 0105) or on the odd one (Ł 0141, ł 0142). The dotless ı goes to plain I, and ĸ lies between the
// pairs without a partner.
[[nodiscard]] std::vector<TCapitalCase> CapitalCases()
{
    return {
        {"a", U'a', U'A'},
        {"z", U'z', U'Z'},
        {"ODiaeresis", U'ö', U'Ö'},
        {"OStroke", U'ø', U'Ø'},
        {"ARing", U'å', U'Å'},
        {"AOgonek_CapitalFirst", U'ą', U'Ą'},
        {"CCaron", U'č', U'Č'},
        {"LStroke_CapitalOdd", U'ł', U'Ł'},
        {"NAcute_CapitalOdd", U'ń', U'Ń'},
        {"ODoubleAcute", U'ő', U'Ő'},
        {"ZCaron_CapitalOdd", U'ž', U'Ž'},
        {"DotlessI", U'ı', U'I'},
        {"CapitalStays", U'Ž', U'Ž'},
        {"IDotAboveStays", U'İ', U'İ'},
        {"SharpSHasNoCapital", U'ß', U'ß'},
        {"KraHasNoCapital", U'ĸ', U'ĸ'},
        {"DivisionSign", U'÷', U'÷'},
        {"Digit", U'7', U'7'},
    };
}

class SmallLetters : public testing::TestWithParam<TCapitalCase> {};

TEST_P(SmallLetters, AreTakenAsCapitals)
{
    // Compared as numbers, so that a failure prints the code points.
    EXPECT_EQ(unsigned(kalivo::Capital(GetParam().Small)), unsigned(GetParam().Capital));
}

INSTANTIATE_TEST_SUITE_P(PixelFonts, SmallLetters, testing::ValuesIn(CapitalCases()),
                         [](const testing::TestParamInfo<TCapitalCase>& info) { return std::string(info.param.Name); });

// Each style must be found as the table's own entry, give the dots of its art and differ from the
// styles before it.
TEST(PixelFonts, StylesAreFoundByName)
{
    std::set<std::string_view> names;
    std::vector<kalivo::DigitPatterns> looks;
    for (const kalivo::TDigitStyle& style : kalivo::DigitStyles()) {
        EXPECT_EQ(kalivo::FindDigitStyle(style.Name), &style);
        names.insert(style.Name);
        const kalivo::DigitPatterns digits = kalivo::StyleDigits(style);
        for (std::size_t k = 0; k < digits.size(); ++k)
            EXPECT_EQ(digits[k], kalivo::ArtDots(style.Digits[k])) << style.Name << " " << k;
        for (const kalivo::DigitPatterns& other : looks)
            EXPECT_NE(other, digits) << style.Name;
        // Added after the comparison; otherwise the style would be compared with itself and fail.
        looks.push_back(digits);
    }
    // The names users can count on; others may stand beside them.
    for (std::string_view name : {"plain", "bold", "seven-segment"})
        EXPECT_TRUE(names.contains(name)) << name;
    // The search heeds case, and an empty name finds no style.
    EXPECT_EQ(kalivo::FindDigitStyle("Plain"), nullptr);
    EXPECT_EQ(kalivo::FindDigitStyle(""), nullptr);
}

struct TUtf8Case {
    const char* Name;
    std::string Utf8;
    bool Valid;
    // The expected code points; not looked at when Valid is false.
    std::u32string Text;
};

// The refused rows each break one rule. C0 AF would spell "/" (2F) in two bytes where one is
// enough, ED A0 80 is the surrogate D800, and F4 90 80 80 is 110000, one past the last code point
// 10FFFF. Of the good ones, C3 96 gives 3 * 64 + 22 = 214, which is Ö.
[[nodiscard]] std::vector<TUtf8Case> Utf8Cases()
{
    return {
        {"Ascii", "SU", true, U"SU"},
        {"TwoBytes", "S\xC3\x96", true, U"SÖ"},
        {"ThreeBytes", "\xE2\x82\xAC", true, U"€"},
        {"FourBytes", "\xF0\x9F\x98\x80", true, U"\U0001F600"},
        {"Empty", "", true, U""},
        {"CutSequence", "S\xC3", false, U""},
        {"LoneContinuation", "\x96", false, U""},
        {"Overlong", "\xC0\xAF", false, U""},
        {"Surrogate", "\xED\xA0\x80", false, U""},
        {"BeyondUnicode", "\xF4\x90\x80\x80", false, U""},
    };
}

class Utf8 : public testing::TestWithParam<TUtf8Case> {};

// Decoding has to succeed or fail as the row says, and what was decoded must encode to the very
// same bytes.
TEST_P(Utf8, DecodesAndEncodesBack)
{
    const TUtf8Case& c = GetParam();
    const std::optional<std::u32string> points = kalivo::FromUtf8(c.Utf8);
    // Ends the test on a mismatch, so the optional is not read while it is empty.
    ASSERT_EQ(points.has_value(), c.Valid);
    if (c.Valid) {
        EXPECT_EQ(*points, c.Text);
        EXPECT_EQ(kalivo::ToUtf8(*points), c.Utf8);
    }
}

INSTANTIATE_TEST_SUITE_P(PixelFonts, Utf8, testing::ValuesIn(Utf8Cases()),
                         [](const testing::TestParamInfo<TUtf8Case>& info) { return std::string(info.param.Name); });

} // namespace
