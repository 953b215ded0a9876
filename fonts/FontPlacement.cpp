#include "fonts/FontPlacement.h"

#include <cmath>

namespace kalivo {

namespace {

// A pixel its outline covers this much or more is one the glyph means to fill: well over half, so
// that a stroke lying across two columns, lit in the one it covers more, is not named in the other.
constexpr int kCovered = 153;

struct TPlacedGlyph {
    TGlyphImage Image;
    int Column; // of the image's first column, before the text is aligned
};

[[nodiscard]] int StartColumn(TAlignment alignment, int columns, int advance)
{
    switch (alignment) {
    case TAlignment::Left: return 0;
    case TAlignment::Right: return columns - advance;
    case TAlignment::Centred: break;
    }
    return static_cast<int>(std::floor((columns - advance) / 2.0));
}

[[nodiscard]] bool AnyLit(const TLcdMatrix& dots, int column, int row, int stepColumn, int stepRow)
{
    for (; dots.Contains(column, row); column += stepColumn, row += stepRow)
        if (dots.GetDot(column, row))
            return true;
    return false;
}

// Each line of the grid (a column, or a row) that the outline covers but no lit dot reaches.
void NameVanished(TFontPattern& pattern, const TLcdMatrix& covered, bool columns)
{
    const int lines = columns ? covered.Columns() : covered.Rows();
    const int stepColumn = columns ? 0 : 1;
    const int stepRow = columns ? 1 : 0;
    for (int line = 0; line < lines; ++line) {
        const int column = columns ? line : 0;
        const int row = columns ? 0 : line;
        if (!AnyLit(covered, column, row, stepColumn, stepRow) || AnyLit(pattern.Dots, column, row, stepColumn, stepRow))
            continue;
        pattern.Faults.push_back({columns ? TFontFault::VanishedColumn : TFontFault::VanishedRow, line});
        for (int c = column, r = row; covered.Contains(c, r); c += stepColumn, r += stepRow)
            if (covered.GetDot(c, r))
                pattern.Lost.SetDot(c, r, true);
    }
}

} // namespace

TFontPattern FontPattern(const TGlyphRasteriser& font, std::u32string_view text, const TFontTarget& target,
                         const TFontSettings& settings)
{
    TFontPattern pattern{TLcdMatrix(target.Columns, target.Rows), TLcdMatrix(target.Columns, target.Rows), {}};
    std::vector<TPlacedGlyph> glyphs;
    int pen = 0;
    for (const char32_t character : text) {
        std::optional<TGlyphImage> image = font.Glyph(character, settings.PixelSize);
        if (!image) {
            pattern.Faults.push_back({TFontFault::Missing, static_cast<int>(character)});
            continue;
        }
        const int column = pen + image->Left;
        pen += image->Advance;
        glyphs.push_back({std::move(*image), column});
    }

    const int shiftX = StartColumn(settings.Alignment, target.Columns, pen) + settings.Right;
    TLcdMatrix covered(target.Columns, target.Rows);
    bool cutLeft = false, cutRight = false, cutTop = false, cutBottom = false;
    for (const TPlacedGlyph& glyph : glyphs) {
        const TGlyphImage& image = glyph.Image;
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y * image.Width + x);
                // The row above the baseline is the bottom row.
                const int column = shiftX + glyph.Column + x;
                const int row = target.Rows - image.Top + y + settings.Down;
                if (image.Outline[at] >= kCovered)
                    covered.SetDot(column, row, true);
                if (image.Rendered[at] < settings.Threshold)
                    continue;
                if (pattern.Dots.Contains(column, row)) {
                    pattern.Dots.SetDot(column, row, true);
                    continue;
                }
                cutLeft = cutLeft || column < 0;
                cutRight = cutRight || column >= target.Columns;
                cutTop = cutTop || row < 0;
                // Descenders of day labels fall below the grid by design.
                const bool descender = target.Capitals && y >= image.Top;
                cutBottom = cutBottom || (row >= target.Rows && !descender);
            }
    }

    NameVanished(pattern, covered, true);
    NameVanished(pattern, covered, false);
    const int lastColumn = target.Columns - 1;
    if (cutLeft || AnyLit(pattern.Dots, 0, 0, 0, 1))
        pattern.Faults.push_back({cutLeft ? TFontFault::CutLeft : TFontFault::TouchesLeft, 0});
    if (cutRight || AnyLit(pattern.Dots, lastColumn, 0, 0, 1))
        pattern.Faults.push_back({cutRight ? TFontFault::CutRight : TFontFault::TouchesRight, lastColumn});
    if (cutTop)
        pattern.Faults.push_back({TFontFault::CutTop, 0});
    if (cutBottom)
        pattern.Faults.push_back({TFontFault::CutBottom, target.Rows - 1});
    return pattern;
}

} // namespace kalivo
