#pragma once

#include "fonts/FontTarget.h"
#include "fonts/GlyphRasteriser.h"

#include <string_view>

namespace kalivo {

// The pixel sizes a font may be drawn at.
inline constexpr int kSmallestPixelSize = 4;
inline constexpr int kLargestPixelSize = 64;

// The characters whose height the fit measures: the digits, or a capital with a flat top.
[[nodiscard]] std::u32string_view FitCharacters(const TFontTarget& target);

// How many rows above the baseline the characters light at the size, the tallest of them.
[[nodiscard]] int LitHeight(const TGlyphRasteriser& font, std::u32string_view characters, int pixelSize);

// The pixel size at which the target's characters stand exactly as tall as its rows. The font's
// metrics give the size to start from (its capital height, or the tallest digit's outline); as
// hinting rounds heights, the sizes round it are drawn and the one whose glyphs light exactly the
// rows, nearest to that start, is taken. Where none does (a font that jumps by more than a row),
// the largest size that stays within the rows; where even the smallest is taller, the smallest.
[[nodiscard]] int FitPixelSize(const TGlyphRasteriser& font, const TFontTarget& target);

} // namespace kalivo
