/*
 * Words the faults found in a glyph as English phrases, one at a time or joined into a single line
 * behind the quoted text they belong to.
 */
#include "fonts/FontFaults.h"

#include "fonts/Utf8.h"

namespace kalivo {

std::string FaultText(const TFontFault& fault)
{
    // Only the vanished kinds use this; for Missing, Index holds a code point instead of a
    // position.
    const std::string number = std::to_string(fault.Index + 1);
    switch (fault.Kind) {
    case TFontFault::VanishedColumn: return "a stroke vanished in column " + number;
    case TFontFault::VanishedRow: return "a stroke vanished in row " + number;
    case TFontFault::TouchesLeft: return "touches the left edge";
    case TFontFault::TouchesRight: return "touches the right edge";
    case TFontFault::CutLeft: return "is cut at the left";
    case TFontFault::CutRight: return "is cut at the right";
    case TFontFault::CutTop: return "is cut at the top";
    case TFontFault::CutBottom: return "is cut at the bottom";
    case TFontFault::Missing:
        return "the font has no \"" + ToUtf8(std::u32string(1, static_cast<char32_t>(fault.Index))) + "\"";
    }
    // Reached only by a Kind outside the enumerators; with no default above, compilers can warn
    // when a new kind lacks its case.
    return {};
}

std::string FaultsLine(const std::u32string& text, const std::vector<TFontFault>& faults)
{
    if (faults.empty())
        return {};
    std::string line = "\"" + ToUtf8(text) + "\": ";
    // The separator goes before every phrase but the first, so none trails.
    for (std::size_t i = 0; i < faults.size(); ++i)
        line += (i ? ", " : "") + FaultText(faults[i]);
    return line;
}

} // namespace kalivo
