/*
 * Looks up a font by family and style through fontconfig, opens the file with FreeType, and turns
 * its characters into coverage images and em-relative heights. Open goes from the names to a file
 * and face index, then hands the library and face to the object, which frees both. Glyph and
 * OutlineTop load into the face's single glyph slot, and Glyph also changes the face's size, so
 * although both are const, calls on one object must not overlap. Glyph copies what it needs out of
 * the slot before it returns, and sets the size anew on each call.
 */
#include "fonts/installed/TInstalledFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdlib>
#include <string>

namespace kalivo {

namespace {

constexpr int kFullCoverage = 255;

[[nodiscard]] std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

[[nodiscard]] const FcChar8* FcText(const std::string& text)
{
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Whether one of the pattern's values of the element is the text, in any case.
[[nodiscard]] bool HasValue(FcPattern* pattern, const char* element, const std::string& text)
{
    // The strings returned here belong to the pattern, so nothing is freed. A font can list
    // several family or style names, and the loop stops at the first index without a value.
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, element, i, &value) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(value, FcText(text)) == 0)
            return true;
    return false;
}

// Fontconfig's configuration, loaded at the first font asked for and given back at exit: the one
// it would keep for itself stays allocated to the end, which leak checkers report.
[[nodiscard]] FcConfig* Configuration()
{
    // Built once. If loading fails, the pointer stays null and each later call throws as well.
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> configuration(FcInitLoadConfigAndFonts(),
                                                                                      &FcConfigDestroy);
    if (!configuration)
        throw TFontNotFound("unable to load the configuration of fontconfig");
    return configuration.get();
}

struct TFontFile {
    std::string Path;
    int Index;
};

[[nodiscard]] TFontFile FindFile(const std::string& family, const std::string& style)
{
    FcConfig* configuration = Configuration();
    FcPattern* wanted = FcPatternCreate();
    FcPatternAddString(wanted, FC_FAMILY, FcText(family));
    // A style given by name decides weight, slant and width itself, so the regular values are
    // asked for only without one.
    if (!style.empty()) {
        FcPatternAddString(wanted, FC_STYLE, FcText(style));
    } else {
        FcPatternAddInteger(wanted, FC_WEIGHT, FC_WEIGHT_REGULAR);
        FcPatternAddInteger(wanted, FC_SLANT, FC_SLANT_ROMAN);
        FcPatternAddInteger(wanted, FC_WIDTH, FC_WIDTH_NORMAL);
    }
    // Both substitutions must come before the match: the first applies the user's configured
    // rules, the second fills in what is still unset.
    FcConfigSubstitute(configuration, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(configuration, wanted, &result);
    FcPatternDestroy(wanted);
    // Fontconfig always offers some font; only the family asked for will do.
    std::string error;
    // Failures below are collected in the error text instead of thrown at once, so that the match
    // is destroyed on each path.
    FcChar8* path = nullptr;
    int index = 0;
    if (!match || !HasValue(match, FC_FAMILY, family))
        error = "no installed font family " + Quoted(family);
    else if (!style.empty() && !HasValue(match, FC_STYLE, style))
        error = "the font family " + Quoted(family) + " has no style " + Quoted(style);
    else if (FcPatternGetString(match, FC_FILE, 0, &path) != FcResultMatch)
        error = "the font family " + Quoted(family) + " has no file";
    // The path points into the match, so it is copied into a string before the match is destroyed.
    TFontFile file{path ? reinterpret_cast<const char*>(path) : "", 0};
    if (match && FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
        file.Index = index;
    if (match)
        FcPatternDestroy(match);
    if (!error.empty())
        throw TFontNotFound(error);
    return file;
}

// FreeType positions count 64ths of a pixel. Rounding goes down even below zero: -70 gives -2,
// where integer division would give -1 and cut off the lowest row.
[[nodiscard]] int Floor(FT_Pos value) { return static_cast<int>(std::floor(static_cast<double>(value) / 64)); }
[[nodiscard]] int Ceiling(FT_Pos value) { return static_cast<int>(std::ceil(static_cast<double>(value) / 64)); }

// The bitmap's pixels as coverage, 0 or 255 for a bitmap of two levels.
[[nodiscard]] std::vector<std::uint8_t> Coverage(const FT_Bitmap& bitmap)
{
    std::vector<std::uint8_t> values;
    values.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.rows);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        // Rows are stepped by pitch, not width, since a row may hold packed bits or padding.
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (unsigned x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                values.push_back((line[x / 8] & (0x80 >> (x % 8))) ? kFullCoverage : 0);
            else
                values.push_back(static_cast<std::uint8_t>(line[x] * kFullCoverage / std::max(1, bitmap.num_grays - 1)));
        }
    }
    return values;
}

// The outline drawn into a box of width x height pixels whose bottom-left corner is at (left, bottom).
[[nodiscard]] std::vector<std::uint8_t> Draw(FT_Library library, FT_Outline& outline, int left, int bottom, int width,
                                             int height, bool grey)
{
    // One byte a pixel for grey, one bit for two levels, rounded up to whole bytes: 9 pixels take
    // 2.
    const int pitch = grey ? width : (width + 7) / 8;
    // Zeroed, because FreeType draws onto the buffer without clearing it first.
    std::vector<unsigned char> buffer(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height));
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned>(height);
    bitmap.width = static_cast<unsigned>(width);
    bitmap.pitch = pitch;
    bitmap.buffer = buffer.data();
    bitmap.pixel_mode = grey ? FT_PIXEL_MODE_GRAY : FT_PIXEL_MODE_MONO;
    bitmap.num_grays = grey ? 256 : 2;
    // The box's corner is moved to the origin, where the bitmap begins, and moved back afterwards,
    // since Glyph draws the same outline twice.
    FT_Outline_Translate(&outline, -left * 64, -bottom * 64);
    const FT_Error error = FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    FT_Outline_Translate(&outline, left * 64, bottom * 64);
    // A failed drawing yields a blank image of the full size, so the vector still matches width
    // and height.
    if (error)
        return std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    return Coverage(bitmap);
}

} // namespace

std::unique_ptr<TInstalledFont> TInstalledFont::Open(std::string_view family, std::string_view style)
{
    const TFontFile file = FindFile(std::string(family), std::string(style));
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        throw TFontNotFound("unable to start FreeType");
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.Path.c_str(), file.Index, &face)) {
        FT_Done_FreeType(library);
        throw TFontNotFound("unable to read the font file " + Quoted(file.Path));
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<TInstalledFont>(new TInstalledFont(library, face));
}

TInstalledFont::~TInstalledFont()
{
    // The face goes first: closing the library also destroys its remaining faces.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

std::optional<TGlyphImage> TInstalledFont::Glyph(char32_t character, int pixelSize) const
{
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    if (index == 0)
        return std::nullopt;
    if (FT_IS_SCALABLE(face_)) {
        if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)))
            return std::nullopt;
    } else if (face_->num_fixed_sizes > 0) {
        // A font of bitmaps alone: the strike nearest to the size.
        int nearest = 0;
        // The strict comparison keeps the earlier strike on a tie: for size 14, heights 12 and 16
        // give whichever is listed first.
        for (int i = 1; i < face_->num_fixed_sizes; ++i)
            if (std::abs(face_->available_sizes[i].height - pixelSize)
                < std::abs(face_->available_sizes[nearest].height - pixelSize))
                nearest = i;
        FT_Select_Size(face_, nearest);
    }
    // The target of two levels asks for the font's full hinting, not the lighter one of grey rendering.
    if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_MONO))
        return std::nullopt;
    FT_GlyphSlot slot = face_->glyph;
    TGlyphImage image;
    // Rounds 64ths to the nearest pixel: 620 (9.69) gives 10, 600 (9.38) gives 9.
    image.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_BBox box;
        FT_Outline_Get_CBox(&slot->outline, &box);
        // The box is widened outwards to whole pixels, so both drawings share one grid that holds
        // the entire outline.
        const int left = Floor(box.xMin);
        const int bottom = Floor(box.yMin);
        image.Left = left;
        image.Top = Ceiling(box.yMax);
        image.Width = std::max(0, Ceiling(box.xMax) - left);
        image.Height = std::max(0, image.Top - bottom);
        if (image.Width > 0 && image.Height > 0) {
            image.Rendered = Draw(library_, slot->outline, left, bottom, image.Width, image.Height, false);
            image.Outline = Draw(library_, slot->outline, left, bottom, image.Width, image.Height, true);
        } else {
            // A glyph without ink, such as a space, keeps its advance but has no pixels.
            image.Width = image.Height = 0;
        }
        return image;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO))
        return std::nullopt;
    image.Left = slot->bitmap_left;
    image.Top = slot->bitmap_top;
    image.Width = static_cast<int>(slot->bitmap.width);
    image.Height = static_cast<int>(slot->bitmap.rows);
    image.Rendered = Coverage(slot->bitmap);
    image.Outline = image.Rendered;
    return image;
}

std::optional<double> TInstalledFont::OutlineTop(char32_t character) const
{
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    if (index == 0 || !FT_IS_SCALABLE(face_) || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE))
        return std::nullopt;
    // Unscaled loading gives font units: 1409 of 2048 to the em is about 0.69.
    return static_cast<double>(face_->glyph->metrics.horiBearingY) / face_->units_per_EM;
}

std::optional<double> TInstalledFont::CapHeight() const
{
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    // The capital height exists in the OS/2 table only from version 2 on; a zero em size would
    // divide by zero.
    if (!os2 || os2->version < 2 || os2->sCapHeight <= 0 || face_->units_per_EM == 0)
        return std::nullopt;
    return static_cast<double>(os2->sCapHeight) / face_->units_per_EM;
}

} // namespace kalivo
