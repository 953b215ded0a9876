#pragma once

#include <string>
#include <vector>

namespace kalivo {

// What can go wrong when a glyph becomes dots.
struct TFontFault {
    enum TKind {
        VanishedColumn, // the outline covers the column, yet no dot in it is lit
        VanishedRow,
        TouchesLeft, // a lit dot in the first column, so it meets whatever stands to its left
        TouchesRight,
        CutLeft, // lit pixels fell beyond the grid
        CutRight,
        CutTop,
        CutBottom,
        Missing // the font has no glyph for a character
    };
    TKind Kind;
    int Index = 0; // the column or row from 0; the character for Missing

    friend bool operator==(const TFontFault&, const TFontFault&) = default;
};

// "a stroke vanished in column 4" (counted from 1, as the editors' X and Y are).
[[nodiscard]] std::string FaultText(const TFontFault& fault);
// "\"4\": a stroke vanished in column 4, touches the right edge"; empty without a fault.
[[nodiscard]] std::string FaultsLine(const std::u32string& text, const std::vector<TFontFault>& faults);

} // namespace kalivo
