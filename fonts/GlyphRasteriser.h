#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kalivo {

// One glyph of a font at one pixel size: what the rasteriser drew, and on the same pixels how much
// of each one the glyph's outline covers, both 0 (nothing) to 255 (all), one byte a pixel, rows from
// the top. A crisp rendering holds only 0 and 255; a font that renders grey anyway holds levels
// between. A glyph without an outline (a bitmap) gives its picture as both.
struct TGlyphImage {
    int Width = 0;
    int Height = 0;
    int Left = 0;    // pixels from the pen position to the image's first column
    int Top = 0;     // pixels from the baseline up to the image's top edge
    int Advance = 0; // whole pixels the pen moves on after the glyph
    std::vector<std::uint8_t> Rendered;
    std::vector<std::uint8_t> Outline;
};

// An installed font, one family and style, as the fitting and placing of its glyphs need it.
class TGlyphRasteriser {
public:
    virtual ~TGlyphRasteriser() = default;

    // The character at `pixelSize` pixels to the em, hinted fully and not antialiased where the font
    // allows; nullopt when the font has no glyph for it.
    [[nodiscard]] virtual std::optional<TGlyphImage> Glyph(char32_t character, int pixelSize) const = 0;
    // How far the character's outline, unhinted, reaches above the baseline, in ems; nullopt for a
    // missing glyph or a font of bitmaps alone.
    [[nodiscard]] virtual std::optional<double> OutlineTop(char32_t character) const = 0;
    // The height of the capitals that the font itself states, in ems; nullopt when it states none.
    [[nodiscard]] virtual std::optional<double> CapHeight() const = 0;
};

} // namespace kalivo
