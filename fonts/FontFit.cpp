#include "fonts/FontFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kalivo {

namespace {

// Hinting moves a height by a row or so; three sizes each way leave room for fonts that round more.
constexpr int kSizesAroundTheStart = 3;
// A rendered pixel this covered or more is a lit one.
constexpr int kLit = 128;

[[nodiscard]] int FirstLitRow(const TGlyphImage& glyph)
{
    for (int y = 0; y < glyph.Height; ++y)
        for (int x = 0; x < glyph.Width; ++x)
            if (glyph.Rendered[static_cast<std::size_t>(y * glyph.Width + x)] >= kLit)
                return y;
    return -1;
}

[[nodiscard]] std::optional<double> HeightInEms(const TGlyphRasteriser& font, const TFontTarget& target)
{
    if (target.Capitals)
        if (const std::optional<double> stated = font.CapHeight())
            return stated;
    std::optional<double> tallest;
    for (const char32_t character : FitCharacters(target))
        if (const std::optional<double> top = font.OutlineTop(character))
            tallest = std::max(tallest.value_or(*top), *top);
    return tallest;
}

} // namespace

std::u32string_view FitCharacters(const TFontTarget& target)
{
    return target.Capitals ? U"H" : U"0123456789";
}

int LitHeight(const TGlyphRasteriser& font, std::u32string_view characters, int pixelSize)
{
    int height = 0;
    for (const char32_t character : characters)
        if (const std::optional<TGlyphImage> glyph = font.Glyph(character, pixelSize))
            if (const int row = FirstLitRow(*glyph); row >= 0)
                height = std::max(height, glyph->Top - row);
    return height;
}

int FitPixelSize(const TGlyphRasteriser& font, const TFontTarget& target)
{
    const std::optional<double> ems = HeightInEms(font, target);
    const int start = std::clamp(ems && *ems > 0 ? static_cast<int>(std::lround(target.Rows / *ems)) : target.Rows,
                                 kSmallestPixelSize, kLargestPixelSize);
    const std::u32string_view characters = FitCharacters(target);
    std::optional<int> exact;
    for (int size = std::max(kSmallestPixelSize, start - kSizesAroundTheStart);
         size <= std::min(kLargestPixelSize, start + kSizesAroundTheStart); ++size)
        if (LitHeight(font, characters, size) == target.Rows
            && (!exact || std::abs(size - start) < std::abs(*exact - start)))
            exact = size;
    if (exact)
        return *exact;
    // No size lights the rows exactly: the tallest that fits, looked for downwards from above the start.
    for (int size = std::min(kLargestPixelSize, start + kSizesAroundTheStart); size > kSmallestPixelSize; --size)
        if (const int height = LitHeight(font, characters, size); height > 0 && height <= target.Rows)
            return size;
    return kSmallestPixelSize;
}

} // namespace kalivo
