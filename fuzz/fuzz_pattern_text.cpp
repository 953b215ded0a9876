// Any text as patterns pasted from the clipboard, for both sizes: it is refused with the text
// error, or it reads as patterns of that size, and their printed text reads back the same.
#include "FuzzSupport.h"
#include "lcd/LcdMatrix.h"
#include "patterns/PatternAsText.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

void CheckSize(std::string_view text, int columns, int rows)
{
    std::vector<kalivo::TLcdMatrix> patterns;
    try {
        patterns = kalivo::ParsePatternText(text, columns, rows);
    } catch (const kalivo::TPatternTextError&) {
        return;
    }
    Require(!patterns.empty(), "text that is read holds a pattern");
    for (const kalivo::TLcdMatrix& pattern : patterns)
        Require(pattern.Columns() == columns && pattern.Rows() == rows, "each pattern is of the size asked for");
    const std::vector<std::string> titles(patterns.size(), "Pattern");
    Require(kalivo::ParsePatternText(kalivo::FormatPatternText(patterns, titles), columns, rows) == patterns,
            "printed patterns read back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckSize(text, kalivo::kDayColumns, kalivo::kDayRows);
    CheckSize(text, kalivo::kDigitColumns, kalivo::kDigitRows);
    return 0;
}
