#pragma once

#include "fonts/GlyphRasteriser.h"

#include <memory>
#include <stdexcept>
#include <string_view>

// FreeType's own types, so that its headers stay in the one source that uses them.
using FT_Library = struct FT_LibraryRec_*;
using FT_Face = struct FT_FaceRec_*;

namespace kalivo {

// A family or style that no installed font has, or a font file that cannot be read.
class TFontNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An installed font found by fontconfig and drawn by FreeType: glyphs hinted fully by the font's own
// instructions and rendered in two levels, so that every pixel is a dot. A font without
// instructions is drawn as its outlines lie: such fonts are mostly drawn on the pixels already
// (Terminus), which an autohinter only bends.
class TInstalledFont : public TGlyphRasteriser {
public:
    // The installed font of the family (any case) and style; an empty style takes the family's
    // upright one of normal weight and width. Throws TFontNotFound.
    [[nodiscard]] static std::unique_ptr<TInstalledFont> Open(std::string_view family, std::string_view style);
    ~TInstalledFont() override;
    TInstalledFont(const TInstalledFont&) = delete;
    TInstalledFont& operator=(const TInstalledFont&) = delete;

    [[nodiscard]] std::optional<TGlyphImage> Glyph(char32_t character, int pixelSize) const override;
    [[nodiscard]] std::optional<double> OutlineTop(char32_t character) const override;
    [[nodiscard]] std::optional<double> CapHeight() const override;

private:
    TInstalledFont(FT_Library library, FT_Face face) : library_(library), face_(face) {}

    FT_Library library_;
    FT_Face face_;
};

} // namespace kalivo
