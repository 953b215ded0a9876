// Debian's fonts drawn as dots through FreeType: the fitted sizes, the baseline on the bottom row,
// the digits all at one offset, and the faults named.
#include "fonts/FontFit.h"
#include "fonts/FontPlacement.h"
#include "fonts/installed/TInstalledFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kalivo::TAlignment;

const std::u32string kDigits = U"0123456789";

// One installed family with the values its drawing must give. A new family needs its sizes, the
// ink columns of "0" and the exact fault lines; an empty line means that no fault may be named.
struct TFontCase {
    const char* Name;
    const char* Family;
    int DigitSize;
    int LabelSize;
    int ZeroFirstColumn; // the ink of "0", centred on its advance
    int ZeroLastColumn;
    std::string ZeroFaults;
    std::string LabelFaults; // of "WE"
};

// Only the missing font becomes null, so that the caller can skip. An exception of another type
// passes through and fails the test.
[[nodiscard]] std::unique_ptr<kalivo::TInstalledFont> Open(const char* family)
{
    try {
        return kalivo::TInstalledFont::Open(family, "");
    } catch (const kalivo::TFontNotFound&) {
        return nullptr;
    }
}

[[nodiscard]] bool RowLit(const kalivo::TLcdMatrix& dots, int row)
{
    for (int c = 0; c < dots.Columns(); ++c)
        if (dots.GetDot(c, row))
            return true;
    return false;
}

// Goes column by column from the left, so the first dot met is the leftmost in whichever row it
// stands; -1 when nothing is lit.
[[nodiscard]] int FirstLitColumn(const kalivo::TLcdMatrix& dots)
{
    for (int c = 0; c < dots.Columns(); ++c)
        for (int r = 0; r < dots.Rows(); ++r)
            if (dots.GetDot(c, r))
                return c;
    return -1;
}

[[nodiscard]] int LastLitColumn(const kalivo::TLcdMatrix& dots)
{
    for (int c = dots.Columns() - 1; c >= 0; --c)
        for (int r = 0; r < dots.Rows(); ++r)
            if (dots.GetDot(c, r))
                return c;
    return -1;
}

class InstalledFont : public testing::TestWithParam<TFontCase> {
protected:
    // A skip in SetUp keeps the test's body from running, so the tests below may dereference font_
    // without checking it.
    void SetUp() override
    {
        font_ = Open(GetParam().Family);
        if (!font_)
            GTEST_SKIP() << GetParam().Family << " is not installed";
    }
    // Draws at the given size with no offsets; a pixel rendered at 64 or brighter becomes a dot.
    // Centred unless the caller asks for another alignment.
    [[nodiscard]] kalivo::TFontPattern Drawn(std::u32string_view text, const kalivo::TFontTarget& target, int size,
                                             TAlignment alignment = TAlignment::Centred) const
    {
        return kalivo::FontPattern(*font_, text, target, {size, 64, alignment, 0, 0});
    }

    std::unique_ptr<kalivo::TInstalledFont> font_;
};

TEST_P(InstalledFont, DigitsFitTheElevenRowsOnTheBaseline)
{
    const TFontCase& c = GetParam();
    // Asserted, since the checks that follow draw at this size and would say little if the fit
    // chose another.
    ASSERT_EQ(kalivo::FitPixelSize(*font_, kalivo::kDigitTarget), c.DigitSize);
    for (const char32_t digit : kDigits) {
        const kalivo::TLcdMatrix dots = Drawn(std::u32string(1, digit), kalivo::kDigitTarget, c.DigitSize).Dots;
        // Eleven rows tall, standing on the bottom row: none jumps.
        EXPECT_TRUE(RowLit(dots, 0)) << char(digit);
        EXPECT_TRUE(RowLit(dots, kalivo::kDigitRows - 1)) << char(digit);
    }
    // One size larger is cut at the top, and says so.
    const std::string larger = kalivo::FaultsLine(U"8", Drawn(U"8", kalivo::kDigitTarget, c.DigitSize + 2).Faults);
    // Searched for rather than compared whole, as the line may name further faults beside the cut.
    EXPECT_NE(larger.find("is cut at the top"), std::string::npos) << larger;
}

// The shift is measured on "0" as its first lit column when centred less the one when left
// aligned. Each digit must then show the same difference. A digit with narrower ink starts further
// right in both drawings, so its own side bearing drops out of the comparison.
TEST_P(InstalledFont, DigitsCentredOnTheirAdvanceAtOneOffset)
{
    const TFontCase& c = GetParam();
    const kalivo::TFontPattern zero = Drawn(U"0", kalivo::kDigitTarget, c.DigitSize);
    EXPECT_EQ(FirstLitColumn(zero.Dots), c.ZeroFirstColumn);
    EXPECT_EQ(LastLitColumn(zero.Dots), c.ZeroLastColumn);
    EXPECT_EQ(kalivo::FaultsLine(U"0", zero.Faults), c.ZeroFaults);
    // These fonts' digits are equally wide, so centring moves every one of them as far as "0".
    const int shift = FirstLitColumn(zero.Dots) - FirstLitColumn(Drawn(U"0", kalivo::kDigitTarget, c.DigitSize, TAlignment::Left).Dots);
    for (const char32_t digit : kDigits) {
        const std::u32string text(1, digit);
        EXPECT_EQ(FirstLitColumn(Drawn(text, kalivo::kDigitTarget, c.DigitSize).Dots),
                  FirstLitColumn(Drawn(text, kalivo::kDigitTarget, c.DigitSize, TAlignment::Left).Dots) + shift)
            << char(digit);
    }
}

TEST_P(InstalledFont, CapitalsFitTheFiveRowsOnRowFour)
{
    const TFontCase& c = GetParam();
    ASSERT_EQ(kalivo::FitPixelSize(*font_, kalivo::kDayLabelTarget), c.LabelSize);
    // H and E both have strokes reaching from the baseline to the full capital height, so the top
    // and bottom rows must be lit as well as those between.
    const kalivo::TLcdMatrix capitals = Drawn(U"HE", kalivo::kDayLabelTarget, c.LabelSize).Dots;
    for (int row = 0; row < kalivo::kDayRows; ++row)
        EXPECT_TRUE(RowLit(capitals, row)) << row;
    EXPECT_EQ(kalivo::FaultsLine(U"WE", Drawn(U"WE", kalivo::kDayLabelTarget, c.LabelSize).Faults), c.LabelFaults);
    // A descender falls below the label without a word.
    const kalivo::TFontPattern descender = Drawn(U"py", kalivo::kDayLabelTarget, c.LabelSize);
    // The row on the baseline stays lit although the parts of "p" and "y" below it are cut off.
    EXPECT_TRUE(RowLit(descender.Dots, kalivo::kDayRows - 1));
    // Only a fault at the bottom is ruled out; others, such as a touched edge, may be named. An
    // empty line passes too, as nothing is found in it.
    EXPECT_EQ(kalivo::FaultsLine(U"py", descender.Faults).find("bottom"), std::string::npos);
}

// The first string names the test, where googletest takes no spaces, so the family is given apart.
// The ink columns and the faults must agree: on eight columns, ink from 0 to 7 touches both edges,
// from 1 to 6 neither, and from 0 to 5 the left one alone.
INSTANTIATE_TEST_SUITE_P(
    Debian, InstalledFont,
    testing::Values(TFontCase{"DejaVuSans", "DejaVu Sans", 15, 7, 0, 7,
                              "\"0\": touches the left edge, touches the right edge", "\"WE\": touches the left edge"},
                    TFontCase{"LiberationSans", "Liberation Sans", 15, 7, 1, 6, "",
                              "\"WE\": touches the left edge, touches the right edge"},
                    TFontCase{"LiberationMono", "Liberation Mono", 16, 8, 0, 7,
                              "\"0\": touches the left edge, touches the right edge", ""},
                    // Drawn for pixels, its ink sits left in its advance.
                    TFontCase{"Terminus", "Terminus (TTF)", 17, 8, 0, 5, "\"0\": touches the left edge", ""}),
    [](const testing::TestParamInfo<TFontCase>& info) { return std::string(info.param.Name); });

TEST(InstalledFonts, UnknownFamilyAndStyleNamed)
{
    // The message is checked in the inner catch, which then throws again so that EXPECT_THROW
    // still sees the type. Without the second throw the test would fail.
    EXPECT_THROW(
        {
            try {
                (void)kalivo::TInstalledFont::Open("No Such Family Here", "");
            } catch (const kalivo::TFontNotFound& error) {
                EXPECT_STREQ(error.what(), "no installed font family \"No Such Family Here\"");
                throw;
            }
        },
        kalivo::TFontNotFound);
    // Skips only here, as the check above needs no installed font.
    if (!Open("DejaVu Sans"))
        GTEST_SKIP() << "DejaVu Sans is not installed";
    // The family is known to open by now, so the throw can only come from the style.
    EXPECT_THROW((void)kalivo::TInstalledFont::Open("DejaVu Sans", "Wobbly"), kalivo::TFontNotFound);
    // Family and style are both found whatever their case; this needs the bold style installed
    // too.
    EXPECT_NO_THROW((void)kalivo::TInstalledFont::Open("dejavu sans", "bold"));
}

} // namespace
