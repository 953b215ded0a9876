#pragma once

#include "fonts/FontFaults.h"
#include "fonts/FontTarget.h"
#include "fonts/GlyphRasteriser.h"
#include "lcd/LcdMatrix.h"

#include <string_view>
#include <vector>

namespace kalivo {

// Where a text stands across the grid: its advance centred (an odd spare column at the right),
// starting at the first column, or ending at the last.
enum class TAlignment { Centred, Left, Right };

struct TFontSettings {
    int PixelSize;
    int Threshold; // a rendered pixel at least this covered (1 to 255) becomes a lit dot
    TAlignment Alignment;
    int Right; // dots to move the placed text right; negative moves it left
    int Down;  // and down; negative moves it up
};

// A text drawn into the target's grid, and what went wrong on the way.
struct TFontPattern {
    TLcdMatrix Dots;
    // The cells of the grid that the outline covers in a column or row where no dot is lit.
    TLcdMatrix Lost;
    std::vector<TFontFault> Faults;
};

// The text's glyphs side by side, each after the last one's advance, standing on the baseline under
// the bottom row. Only the advances place them across the grid, never the ink, so that every digit
// of a font whose digits are equally wide gets the same offset, and a time does not jump.
[[nodiscard]] TFontPattern FontPattern(const TGlyphRasteriser& font, std::u32string_view text, const TFontTarget& target,
                                       const TFontSettings& settings);

} // namespace kalivo
