// An installed font's glyphs fitted to the rows, placed on the baseline and the advance, and their
// faults named, over a font drawn here as art.
#include "fonts/FontFit.h"
#include "fonts/FontPlacement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using TArt = std::vector<std::string>;

// One glyph as art: '#' rendered and covered, 'o' covered by the outline but not rendered (a stroke
// the rendering lost), '.' neither; `Top` rows of it stand above the baseline.
struct TArtGlyph {
    TArt Art;
    int Top;
    int Left = 0;
    int Advance = 0; // the art's width when 0
};

// A font with one size per glyph set: the glyphs drawn at a pixel size, none at others.
class TArtFont : public kalivo::TGlyphRasteriser {
public:
    std::map<int, std::map<char32_t, TArtGlyph>> Sizes;
    std::map<char32_t, double> Tops;
    std::optional<double> Caps;

    [[nodiscard]] std::optional<kalivo::TGlyphImage> Glyph(char32_t character, int pixelSize) const override
    {
        const auto size = Sizes.find(pixelSize);
        if (size == Sizes.end())
            return std::nullopt;
        const auto found = size->second.find(character);
        if (found == size->second.end())
            return std::nullopt;
        const TArtGlyph& glyph = found->second;
        kalivo::TGlyphImage image;
        image.Height = static_cast<int>(glyph.Art.size());
        image.Width = image.Height ? static_cast<int>(glyph.Art.front().size()) : 0;
        image.Left = glyph.Left;
        image.Top = glyph.Top;
        image.Advance = glyph.Advance ? glyph.Advance : image.Width;
        for (const std::string& line : glyph.Art)
            for (const char pixel : line) {
                image.Rendered.push_back(pixel == '#' ? 255 : 0);
                image.Outline.push_back(pixel == '.' ? 0 : 255);
            }
        return image;
    }
    [[nodiscard]] std::optional<double> OutlineTop(char32_t character) const override
    {
        const auto found = Tops.find(character);
        return found == Tops.end() ? std::nullopt : std::optional<double>(found->second);
    }
    [[nodiscard]] std::optional<double> CapHeight() const override { return Caps; }
};

// A bar `height` rows tall standing on the baseline, for every digit and for H.
[[nodiscard]] std::map<char32_t, TArtGlyph> Bars(int height)
{
    std::map<char32_t, TArtGlyph> glyphs;
    for (const char32_t character : std::u32string(U"0123456789H"))
        glyphs[character] = {TArt(static_cast<std::size_t>(height), ".#."), height};
    return glyphs;
}

[[nodiscard]] TArt ArtOf(const kalivo::TLcdMatrix& dots)
{
    TArt art;
    for (int r = 0; r < dots.Rows(); ++r) {
        std::string line;
        for (int c = 0; c < dots.Columns(); ++c)
            line += dots.GetDot(c, r) ? '#' : '.';
        art.push_back(line);
    }
    return art;
}

struct TFitCase {
    const char* Name;
    std::map<int, int> BarHeights; // pixel size: rows the digits and H light
    double Ems;                    // the metrics' height, of the digits and the capitals alike
    bool Capitals;
    int Fitted;
};

class FitToRows : public testing::TestWithParam<TFitCase> {};

TEST_P(FitToRows, TakesTheSizeThatLightsTheRows)
{
    const TFitCase& c = GetParam();
    TArtFont font;
    for (const auto& [size, height] : c.BarHeights)
        font.Sizes[size] = Bars(height);
    for (const char32_t digit : std::u32string(U"0123456789H"))
        font.Tops[digit] = c.Ems;
    const kalivo::TFontTarget target = c.Capitals ? kalivo::kDayLabelTarget : kalivo::kDigitTarget;
    EXPECT_EQ(kalivo::FitPixelSize(font, target), c.Fitted);
}

INSTANTIATE_TEST_SUITE_P(
    FontFit, FitToRows,
    testing::Values(
        // 11 / 0.73 is 15.07: the metrics alone find it.
        TFitCase{"DigitsAtTheMetricsSize", {{14, 10}, {15, 11}, {16, 12}}, 0.73, false, 15},
        // Hinting rounds 15 up to 12 rows; 14 lights the 11.
        TFitCase{"HintingRoundsUp_OneSmaller", {{14, 11}, {15, 12}, {16, 12}}, 0.73, false, 14},
        TFitCase{"HintingRoundsDown_OneLarger", {{15, 10}, {16, 11}, {17, 12}}, 0.73, false, 16},
        // Two sizes light 11 rows: the one nearer the metrics.
        TFitCase{"OfTwoExactTheNearer", {{13, 11}, {14, 11}, {15, 12}}, 0.8, false, 14},
        // A font that jumps from 10 to 12 rows: the largest that stays within.
        TFitCase{"NoneExact_TheTallestWithin", {{14, 10}, {15, 12}, {16, 12}}, 0.73, false, 14},
        TFitCase{"CapitalsOfFiveRows", {{6, 4}, {7, 5}, {8, 6}}, 0.72, true, 7},
        // Glyphs taller than the rows at every size tried: the smallest size.
        TFitCase{"AlwaysTooTall", {{4, 6}, {5, 7}, {6, 8}}, 1.25, true, kalivo::kSmallestPixelSize}),
    [](const testing::TestParamInfo<TFitCase>& info) { return std::string(info.param.Name); });

TEST(FontFit, CapitalsTakeTheFontsStatedHeightFirst)
{
    TArtFont font;
    font.Sizes[7] = Bars(5);
    font.Sizes[10] = Bars(5);
    font.Tops[U'H'] = 0.5; // would start at 10
    font.Caps = 0.7;       // starts at 7
    EXPECT_EQ(kalivo::FitPixelSize(font, kalivo::kDayLabelTarget), 7);
}

struct TPlaceCase {
    const char* Name;
    std::map<char32_t, TArtGlyph> Glyphs;
    std::u32string Text;
    bool Capitals;
    kalivo::TAlignment Alignment;
    int Right;
    int Down;
    TArt Dots; // the grid's size
    std::vector<kalivo::TFontFault> Faults;
    TArt Lost = {}; // none when empty
};

using kalivo::TAlignment;
using kalivo::TFontFault;

// A ring of 4 x 5 with one side bearing each way, standing on the baseline.
const TArtGlyph kRing{{".##.", "#..#", "#..#", "#..#", ".##."}, 5, 1, 6};

[[nodiscard]] std::vector<TPlaceCase> PlaceCases()
{
    return {
        {"CentredOnTheAdvance_OnTheBottomRow", {{U'0', kRing}}, U"0", false, TAlignment::Centred, 0, 0,
         {"........", "........", "...##...", "..#..#..", "..#..#..", "..#..#..", "...##..."}, {}},
        // The advance, not the ink, is centred: a glyph whose ink sits right of its advance stays there.
        {"InkOffItsAdvanceStaysOff", {{U'1', {{"#", "#", "#"}, 3, 4, 6}}}, U"1", false, TAlignment::Centred, 0, 0,
         {"........", "........", "........", "........", ".....#..", ".....#..", ".....#.."}, {}},
        // Left aligned, the side bearing keeps the ink off the edge; a dot further it touches.
        {"LeftAligned", {{U'0', kRing}}, U"0", false, TAlignment::Left, 0, 0,
         {"........", "........", "..##....", ".#..#...", ".#..#...", ".#..#...", "..##...."}, {}},
        {"LeftAlignedOneDotLeft", {{U'0', kRing}}, U"0", false, TAlignment::Left, -1, 0,
         {"........", "........", ".##.....", "#..#....", "#..#....", "#..#....", ".##....."},
         {{TFontFault::TouchesLeft, 0}}},
        {"RightAligned", {{U'0', kRing}}, U"0", false, TAlignment::Right, 0, 0,
         {"........", "........", "....##..", "...#..#.", "...#..#.", "...#..#.", "....##.."}, {}},
        {"MovedByTheOffsets", {{U'0', kRing}}, U"0", false, TAlignment::Centred, 2, -2,
         {".....##.", "....#..#", "....#..#", "....#..#", ".....##.", "........", "........"},
         {{TFontFault::TouchesRight, 7}}},
        // Two glyphs side by side, each after the other's advance; an odd spare column goes right.
        {"ATextAdvanceByAdvance", {{U'A', {{"##", "##"}, 2, 0, 3}}, {U'B', {{"#", "#"}, 2, 0, 2}}}, U"AB", true,
         TAlignment::Centred, 0, 0, {"........", ".##.#...", ".##.#..."}, {}},
        {"MissingGlyphNamed", {{U'A', {{"##", "##"}, 2, 0, 3}}}, U"AZ", true, TAlignment::Centred, 0, 0,
         {"........", "..##....", "..##...."}, {{TFontFault::Missing, int(U'Z')}}},
        // A descender below a day label's baseline is cut without a word; a digit's is named.
        {"DescenderOfALabelCutQuietly", {{U'p', {{"##", "#.", "#."}, 1, 0, 2}}}, U"p", true, TAlignment::Centred, 0, 0,
         {"........", "........", "...##..."}, {}},
        {"DescenderOfADigitNamed", {{U'9', {{"##", "#.", "#."}, 1, 0, 2}}}, U"9", false, TAlignment::Centred, 0, 0,
         {"........", "........", "...##..."}, {{TFontFault::CutBottom, 2}}},
        {"TooTallCutAtTheTop", {{U'1', {{"#", "#", "#", "#"}, 4, 0, 2}}}, U"1", false, TAlignment::Centred, 0, 0,
         {"...#....", "...#....", "...#...."}, {{TFontFault::CutTop, 0}}},
        {"TooWideCutOnBothSides", {{U'W', {{"##########"}, 1, 0, 10}}}, U"W", true, TAlignment::Centred, 0, 0,
         {"........", "........", "########"}, {{TFontFault::CutLeft, 0}, {TFontFault::CutRight, 7}}},
        {"PastTheRightEdgeCut", {{U'0', kRing}}, U"0", false, TAlignment::Centred, 3, 0,
         {"........", "........", "......##", ".....#..", ".....#..", ".....#..", "......##"},
         {{TFontFault::CutRight, 7}}},
        // The outline covers a column that the rendering left dark: named, and its cells marked.
        {"StrokeVanishedInAColumn", {{U'4', {{"#o#", "#o#", "###"}, 3, 0, 3}}}, U"4", false, TAlignment::Left, 1, 0,
         {"........", "........", "........", "........", ".#.#....", ".#.#....", ".###...."}, {}},
        {"StrokeVanishedInAColumnNamed", {{U'4', {{"#o#", "#o#", "#o#"}, 3, 0, 3}}}, U"4", false, TAlignment::Left, 1, 0,
         {"........", "........", "........", "........", ".#.#....", ".#.#....", ".#.#...."},
         {{TFontFault::VanishedColumn, 2}},
         {"........", "........", "........", "........", "..#.....", "..#.....", "..#....."}},
        {"StrokeVanishedInARow", {{U'2', {{"###", "ooo", "###"}, 3, 0, 3}}}, U"2", false, TAlignment::Left, 1, 0,
         {"........", "........", "........", "........", ".###....", "........", ".###...."},
         {{TFontFault::VanishedRow, 5}},
         {"........", "........", "........", "........", "........", ".###....", "........"}},
    };
}

class PlaceText : public testing::TestWithParam<TPlaceCase> {};

TEST_P(PlaceText, OnTheBaselineAndTheAdvance)
{
    const TPlaceCase& c = GetParam();
    TArtFont font;
    font.Sizes[9] = c.Glyphs;
    const kalivo::TFontTarget target{static_cast<int>(c.Dots.front().size()), static_cast<int>(c.Dots.size()), c.Capitals};
    const kalivo::TFontPattern pattern =
        kalivo::FontPattern(font, c.Text, target, {9, 128, c.Alignment, c.Right, c.Down});
    EXPECT_EQ(ArtOf(pattern.Dots), c.Dots);
    EXPECT_EQ(pattern.Faults, c.Faults);
    EXPECT_EQ(ArtOf(pattern.Lost), c.Lost.empty() ? ArtOf(kalivo::TLcdMatrix(target.Columns, target.Rows)) : c.Lost);
}

INSTANTIATE_TEST_SUITE_P(FontPlacement, PlaceText, testing::ValuesIn(PlaceCases()),
                         [](const testing::TestParamInfo<TPlaceCase>& info) { return std::string(info.param.Name); });

TEST(FontPlacement, GreyPixelsLitFromTheThreshold)
{
    TArtFont font;
    font.Sizes[9][U'1'] = {{"#"}, 1, 0, 1};
    const kalivo::TFontTarget target{3, 1, false};
    // Rendered grey: the one pixel at 100.
    struct TGrey : TArtFont {
        [[nodiscard]] std::optional<kalivo::TGlyphImage> Glyph(char32_t character, int size) const override
        {
            std::optional<kalivo::TGlyphImage> image = TArtFont::Glyph(character, size);
            if (image)
                image->Rendered = {100};
            return image;
        }
    } greyFont;
    greyFont.Sizes = font.Sizes;
    EXPECT_EQ(ArtOf(kalivo::FontPattern(greyFont, U"1", target, {9, 100, TAlignment::Centred, 0, 0}).Dots), TArt{".#."});
    const kalivo::TFontPattern dark = kalivo::FontPattern(greyFont, U"1", target, {9, 101, TAlignment::Centred, 0, 0});
    EXPECT_EQ(ArtOf(dark.Dots), TArt{"..."});
    // Covered, yet dark: the stroke vanished in its column and its row.
    EXPECT_EQ(dark.Faults, (std::vector<TFontFault>{{TFontFault::VanishedColumn, 1}, {TFontFault::VanishedRow, 0}}));
}

TEST(FontFaults, NamedInOneLine)
{
    EXPECT_EQ(kalivo::FaultsLine(U"4", {}), "");
    EXPECT_EQ(kalivo::FaultsLine(U"4", {{TFontFault::VanishedColumn, 2}, {TFontFault::TouchesRight, 7}}),
              "\"4\": a stroke vanished in column 3, touches the right edge");
    EXPECT_EQ(kalivo::FaultsLine(U"Sö", {{TFontFault::Missing, int(U'ö')}, {TFontFault::VanishedRow, 0},
                                         {TFontFault::CutTop, 0}, {TFontFault::CutBottom, 4}}),
              "\"S\xC3\xB6\": the font has no \"\xC3\xB6\", a stroke vanished in row 1, is cut at the top, is cut at the bottom");
}

} // namespace
