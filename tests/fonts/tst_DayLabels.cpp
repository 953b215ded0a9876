// Day labels drawn in the pixel fonts: where the letters go, every language's labels, the refusals.
#include "fonts/DayLanguages.h"
#include "fonts/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using kalivo::TLcdMatrix;
using kalivo::TLetterFont;

// Any number other than 3 gives the two-letter font, so the cases in this file use only 2 and 3.
const TLetterFont& FontOf(int letters)
{
    return letters == 3 ? kalivo::ThreeLetterFont() : kalivo::TwoLetterFont();
}

// The pattern with each letter's art placed from its first column, every other dot dark.
TLcdMatrix Placed(const TLetterFont& font, std::u32string_view label, const std::vector<int>& lefts)
{
    // Builds the expected pattern from the font's art and explicit columns, without the layout
    // code under test. It reads one entry of lefts for each letter and uses the result of Find
    // unchecked, so every letter passed in must exist in the font.
    TLcdMatrix pattern(kalivo::kDayColumns, kalivo::kDayRows);
    for (std::size_t i = 0; i < label.size(); ++i) {
        const TLcdMatrix letter = kalivo::ArtDots(font.Find(label[i])->Rows);
        for (int c = 0; c < letter.Columns(); ++c)
            for (int r = 0; r < letter.Rows(); ++r)
                pattern.SetDot(lefts[i] + c, r, letter.GetDot(c, r));
    }
    return pattern;
}

// Serves any case type with a Name, whether a character pointer or a string. GoogleTest accepts
// only letters, digits and underscores in such names and needs them to be unique within a suite.
template <typename T>
[[nodiscard]] std::string NameOf(const testing::TestParamInfo<T>& info)
{
    return info.param.Name;
}

struct TPlaceCase {
    const char* Name;
    int Font;
    std::u32string Label;
    std::vector<int> Lefts;
};

// The left column is half of the free columns, rounded down. In a pattern of 12, one letter of
// width 5 leaves 7 and starts at 3. Two letters of width 3 take 7 with their gap, leave 5 and
// start at 2, with the second at 2 + 3 + 1 = 6. One letter of width 3 leaves 9 and starts at 4. An
// empty label gives a dark pattern.
[[nodiscard]] std::vector<TPlaceCase> PlaceCases()
{
    // 5 + 1 + 5 = 11 and 3 + 1 + 3 + 1 + 3 = 11 columns: the spare one stays at the right.
    return {
        {"TwoLetters", 2, U"MO", {0, 6}},
        {"TwoAccentedLetters", 2, U"SÖ", {0, 6}},
        {"OneLetter_TwoLetterFont", 2, U"V", {3}},
        {"ThreeLetters", 3, U"SUN", {0, 4, 8}},
        {"ThreeAccentedLetters", 3, U"STŘ", {0, 4, 8}},
        {"TwoLetters_ThreeLetterFont", 3, U"MO", {2, 6}},
        {"OneLetter_ThreeLetterFont", 3, U"P", {4}},
        {"NoLetter", 2, U"", {}},
    };
}

class LettersStandOneColumnApart : public testing::TestWithParam<TPlaceCase> {};

TEST_P(LettersStandOneColumnApart, Centred)
{
    const TPlaceCase& c = GetParam();
    const TLcdMatrix pattern = kalivo::DayLabelPattern(FontOf(c.Font), c.Label);
    EXPECT_EQ(pattern, Placed(FontOf(c.Font), c.Label, c.Lefts));
    // Every label that can be drawn must also be reported as fitting, the empty one included, so
    // that the check and the drawing agree.
    EXPECT_TRUE(kalivo::FitsDay(FontOf(c.Font), c.Label));
}

INSTANTIATE_TEST_SUITE_P(DayLabels, LettersStandOneColumnApart, testing::ValuesIn(PlaceCases()), NameOf<TPlaceCase>);

TEST(DayLabels, SameTextSamePatternOtherTextOther)
{
    for (int font : {2, 3}) {
        SCOPED_TRACE(font);
        const TLetterFont& letters = FontOf(font);
        EXPECT_EQ(kalivo::DayLabelPattern(letters, U"MO"), kalivo::DayLabelPattern(letters, U"MO"));
        // Small letters are drawn as their capitals, and that has to work for accented letters as
        // well as for A to Z.
        EXPECT_EQ(kalivo::DayLabelPattern(letters, U"mö"), kalivo::DayLabelPattern(letters, U"MÖ"));
        EXPECT_NE(kalivo::DayLabelPattern(letters, U"MO"), kalivo::DayLabelPattern(letters, U"OM"));
        EXPECT_NE(kalivo::DayLabelPattern(letters, U"SO"), kalivo::DayLabelPattern(letters, U"SÖ"));
        // Two marks on the same base letter must differ from each other too, not only from the
        // bare O in the line above.
        EXPECT_NE(kalivo::DayLabelPattern(letters, U"SÖ"), kalivo::DayLabelPattern(letters, U"SØ"));
    }
    // The same text has to differ between the fonts, which would fail if both accessors gave the
    // same font.
    EXPECT_NE(kalivo::DayLabelPattern(kalivo::TwoLetterFont(), U"MO"),
              kalivo::DayLabelPattern(kalivo::ThreeLetterFont(), U"MO"));
}

struct TLanguageCase {
    std::string Name;
    std::string Code;
    int Font;
};

// Takes the languages from the table itself, so a language added there is tested in both fonts
// without a change here. The code becomes part of the test name, as in "en_2Letters", and so must
// hold only characters GoogleTest allows.
[[nodiscard]] std::vector<TLanguageCase> LanguageCases()
{
    std::vector<TLanguageCase> cases;
    for (const kalivo::TDayLanguage& language : kalivo::DayLanguages())
        for (int font : {2, 3})
            cases.push_back({std::string(language.Code) + "_" + std::to_string(font) + "Letters",
                             std::string(language.Code), font});
    return cases;
}

// Where a letter's mark sits, and the letter it marks.
enum class TMark { Above, Below, Across };

// Letter is compared in its capital form as the labels spell it, and Base must be in the
// three-letter font, since its art is looked up without a check.
struct TMarkedLetter {
    char32_t Letter;
    char32_t Base;
    TMark Mark;
};

// Every letter beyond A to Z that a language's three-letter labels use; a label that gives up a
// mark spells its letter without it and needs no row here.
constexpr TMarkedLetter kMarkedLetters[] = {
    {U'Á', U'A', TMark::Above}, {U'Å', U'A', TMark::Above}, {U'Ą', U'A', TMark::Below},
    {U'Ç', U'C', TMark::Below}, {U'Č', U'C', TMark::Above}, {U'É', U'E', TMark::Above},
    {U'Ö', U'O', TMark::Above}, {U'Ø', U'O', TMark::Across}, {U'Ř', U'R', TMark::Above},
    {U'Ś', U'S', TMark::Above}, {U'Ú', U'U', TMark::Above}, {U'Ü', U'U', TMark::Above},
};

[[nodiscard]] bool RowIsBlank(const TLcdMatrix& letter, int row)
{
    for (int c = 0; c < letter.Columns(); ++c)
        if (letter.GetDot(c, row))
            return false;
    return true;
}

struct TLabelCase {
    std::string Name;
    std::u32string Label;
};

// The day names follow the order of the labels, with Sunday at index 0, and serve only to make the
// test names readable, as in "en_Monday". Each language's list must not be longer than kDays,
// which is indexed alongside it.
[[nodiscard]] std::vector<TLabelCase> ThreeLetterLabelCases()
{
    static constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::vector<TLabelCase> cases;
    for (const kalivo::TDayLanguage& language : kalivo::DayLanguages())
        for (std::size_t d = 0; d < language.ThreeLetters.size(); ++d)
            cases.push_back({std::string(language.Code) + "_" + kDays[d], std::u32string(language.ThreeLetters[d])});
    return cases;
}

class ThreeLetterLabel : public testing::TestWithParam<TLabelCase> {};

// A mark drawn on the row beside its letter joins the letter's strokes and the label reads as
// another word (MÅN as MAN, STŘ as STK, PIĄ as PIA): a mark above stands a blank row apart from
// its letter, and a mark below never continues one of its strokes.
TEST_P(ThreeLetterLabel, ShowsEveryMark)
{
    const TLetterFont& font = kalivo::ThreeLetterFont();
    // Only letters with a mark are examined. Plain capitals and digits have nothing that could
    // merge with a stroke.
    for (const char32_t letter : GetParam().Label) {
        if ((letter >= U'A' && letter <= U'Z') || (letter >= U'0' && letter <= U'9'))
            continue;
        const std::string name = kalivo::ToUtf8(std::u32string(1, letter));
        const auto* marked = std::find_if(std::begin(kMarkedLetters), std::end(kMarkedLetters),
                                          [letter](const TMarkedLetter& m) { return m.Letter == letter; });
        // Stops the test when a label uses a letter without a row in the table, before the end
        // pointer could be dereferenced. Adding such a letter to a language therefore also means
        // describing its mark here.
        ASSERT_NE(marked, std::end(kMarkedLetters)) << name << " is not described here";
        ASSERT_TRUE(font.Find(letter)) << name;
        const TLcdMatrix dots = kalivo::ArtDots(font.Find(letter)->Rows);
        // Applies to all three kinds of mark, and for a mark across the letter it is the only
        // check of the shape.
        EXPECT_NE(dots, kalivo::ArtDots(font.Find(marked->Base)->Rows)) << name << " looks like its base";
        const int last = kalivo::kDayRows - 1;
        switch (marked->Mark) {
        case TMark::Above:
            // The mark must light something in row 0 while row 1 stays dark, which leaves the rows
            // from 2 down for the letter itself.
            EXPECT_FALSE(RowIsBlank(dots, 0)) << name << ": no mark";
            EXPECT_TRUE(RowIsBlank(dots, 1)) << name << ": the mark touches the letter";
            break;
        case TMark::Below:
            // A hook may hang from a bar, but under an upright stroke it only lengthens it.
            EXPECT_FALSE(RowIsBlank(dots, last)) << name << ": no mark";
            // Looks for a column lit in all of the last three rows, which would read as one long
            // stroke. Two lit dots are allowed: a hook below a horizontal bar lights the last row
            // and the one above it, but not the third.
            for (int c = 0; c < dots.Columns(); ++c)
                EXPECT_FALSE(dots.GetDot(c, last) && dots.GetDot(c, last - 1) && dots.GetDot(c, last - 2))
                    << name << ": the mark lengthens a stroke";
            break;
        case TMark::Across:
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DayLabels, ThreeLetterLabel, testing::ValuesIn(ThreeLetterLabelCases()), NameOf<TLabelCase>);

class EveryLanguage : public testing::TestWithParam<TLanguageCase> {};

TEST_P(EveryLanguage, FitsBothFonts)
{
    const int font = GetParam().Font;
    const kalivo::TDayLanguage* language = kalivo::FindDayLanguage(GetParam().Code);
    // The pointer is used right after, so a language that cannot be found has to end the test here
    // instead of being reported and passed over.
    ASSERT_TRUE(language);
    const TLetterFont& letters = FontOf(font);
    const kalivo::TDayLabels labels = kalivo::LabelsFor(*language, letters);
    // Monday stands for the whole set and shows that LabelsFor chose the list that belongs to the
    // font.
    EXPECT_EQ(labels[1], std::u32string(font == 3 ? language->ThreeLetters[1] : language->TwoLetters[1]));

    const kalivo::DayPatterns patterns = kalivo::DayLabelPatterns(letters, labels);
    // Holds each day's dots as a plain list, because a set needs an ordering and std::vector
    // brings one.
    std::set<std::vector<bool>> distinct;
    for (std::size_t d = 0; d < labels.size(); ++d) {
        const std::string name = kalivo::ToUtf8(labels[d]);
        EXPECT_TRUE(kalivo::MissingLetters(letters, labels[d]).empty()) << name;
        // A label fills its font, except that the two-letter font may also show a single letter.
        // An empty label fails for either font.
        EXPECT_TRUE(static_cast<int>(labels[d].size()) == font || (font == 2 && labels[d].size() == 1)) << name;
        EXPECT_EQ(patterns[d], kalivo::DayLabelPattern(letters, labels[d])) << name;
        std::vector<bool> dots;
        // The dots are listed column by column in the same order for each day, so two lists are
        // equal exactly when the two patterns are.
        for (int c = 0; c < kalivo::kDayColumns; ++c)
            for (int r = 0; r < kalivo::kDayRows; ++r)
                dots.push_back(patterns[d].GetDot(c, r));
        distinct.insert(dots);
    }
    // A set drops duplicates, so a smaller size means that two days of one language look the same
    // on the watch.
    EXPECT_EQ(distinct.size(), labels.size());
}

INSTANTIATE_TEST_SUITE_P(DayLabels, EveryLanguage, testing::ValuesIn(LanguageCases()),
                         [](const testing::TestParamInfo<TLanguageCase>& info) { return info.param.Name; });

TEST(DayLabels, LanguagesAreFoundByCode)
{
    std::set<std::string_view> codes;
    for (const kalivo::TDayLanguage& language : kalivo::DayLanguages()) {
        // Compares addresses, so the lookup must return the table's own entry and not a copy. It
        // also rules out two languages with one code, since the search could give back only one of
        // them.
        EXPECT_EQ(kalivo::FindDayLanguage(language.Code), &language);
        codes.insert(language.Code);
    }
    // A least set of languages that must be present. The table may hold more without failing the
    // test.
    for (std::string_view code : {"en", "de", "fr", "es", "it", "pt", "nl", "sv", "da", "nb", "fi", "pl", "cs", "hu", "tr"})
        EXPECT_TRUE(codes.contains(code)) << code;
    // The lookup wants the exact code: capitals, an empty text and a longer text that merely
    // begins with a known code all give null.
    for (std::string_view unknown : {"EN", "xx", "", "eng"})
        EXPECT_EQ(kalivo::FindDayLanguage(unknown), nullptr) << unknown;
}

// Missing is what MissingLetters should return, and Message is the full text of the error. A label
// that is only too wide has an empty Missing and is still refused.
struct TRefusedCase {
    const char* Name;
    int Font;
    std::u32string Label;
    std::u32string Missing;
    std::string Message;
};

// Missing letters are listed once each, in the order they first appear, so "-Ñ-" gives "-Ñ", while
// the message names only the first of them. Letters are reported as they were written: "ññ" is
// refused for its small ñ. The label with ß has three letters and passes the width limit, so its
// refusal is due to the letter alone.
[[nodiscard]] std::vector<TRefusedCase> RefusedCases()
{
    return {
        {"ThreeLetters_TwoLetterFont", 2, U"SUN", U"",
         "the label \"SUN\" is too wide for the two-letter font, which takes at most 2 letters"},
        {"FourLetters_ThreeLetterFont", 3, U"MONT", U"",
         "the label \"MONT\" is too wide for the three-letter font, which takes at most 3 letters"},
        {"LetterWithoutACapital", 3, U"SAß", U"ß", "the three-letter font has no letter \"ß\" (in the label \"SAß\")"},
        {"EachMissingLetterOnce", 2, U"ññ", U"ñ", "the two-letter font has no letter \"ñ\" (in the label \"ññ\")"},
        {"InTheirOrder", 3, U"-Ñ-", U"-Ñ", "the three-letter font has no letter \"-\" (in the label \"-Ñ-\")"},
    };
}

class LabelsTheFontCannotDraw : public testing::TestWithParam<TRefusedCase> {};

TEST_P(LabelsTheFontCannotDraw, AreRefused)
{
    const TRefusedCase& c = GetParam();
    const TLetterFont& letters = FontOf(c.Font);
    EXPECT_EQ(kalivo::MissingLetters(letters, c.Label), c.Missing);
    // The other six labels have two plain letters and fit either font, so only the label put at
    // index 4 can cause the refusal. Its place in the middle shows that labels after the first are
    // checked as well.
    kalivo::TDayLabels labels{U"SU", U"MO", U"TU", U"WE", U"TH", U"FR", U"SA"};
    labels[4] = c.Label;
    try {
        (void)kalivo::DayLabelPatterns(letters, labels);
        // Reached only when nothing was thrown. An exception of another type is not caught below
        // and makes GoogleTest fail the test, so the refusal must be a TDayLabelError.
        FAIL() << "not refused";
    } catch (const kalivo::TDayLabelError& error) {
        EXPECT_EQ(std::string(error.what()), c.Message);
    }
}

INSTANTIATE_TEST_SUITE_P(DayLabels, LabelsTheFontCannotDraw, testing::ValuesIn(RefusedCases()), NameOf<TRefusedCase>);

} // namespace
