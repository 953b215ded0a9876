// Any text as a big-digit pattern file: it loads into ten 8 x 11 digits, and saving what was
// loaded gives the fixed-size file that loads back to the same digits; only the lines loading
// keeps of it, fed in pieces, load the same.
#include "LeadingLinesCheck.h"
#include "patterns/BigPatternFile.h"

#include <string_view>

namespace {
constexpr std::size_t kWrittenSize = (4 + 2) + kalivo::kDigitCount * (kalivo::kDigitRows * (kalivo::kDigitColumns + 2) + 2);
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kalivo::DigitPatterns digits = kalivo::ParseBigPatternFile(text);
    for (const kalivo::TLcdMatrix& digit : digits)
        Require(digit.Columns() == kalivo::kDigitColumns && digit.Rows() == kalivo::kDigitRows, "a digit is 8 x 11");
    CheckLeadingLines(text, kalivo::kBigLinesNeeded, &kalivo::ParseBigPatternFile, digits);
    const std::string saved = kalivo::FormatBigPatternFile(digits);
    Require(saved.size() == kWrittenSize, "a saved file has its fixed size");
    Require(kalivo::ParseBigPatternFile(saved) == digits, "a saved file loads back the same digits");
    return 0;
}
