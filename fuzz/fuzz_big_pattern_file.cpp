// Any text as a big-digit pattern file: it loads into ten 8 x 11 digits, and saving what was
// loaded gives the fixed-size file that loads back to the same digits; only the lines loading
// keeps of it, fed in pieces, load the same.
#include "FuzzSupport.h"
#include "patterns/BigPatternFile.h"

#include <string_view>

namespace {
constexpr std::size_t kWrittenSize = (4 + 2) + kalivo::kDigitCount * (kalivo::kDigitRows * (kalivo::kDigitColumns + 2) + 2);

// Loading reads the file piece by piece and keeps only what the format looks at; that must load
// the same as the whole text, wherever the pieces end.
void CheckLeadingLines(std::string_view text, const kalivo::DigitPatterns& whole)
{
    const std::size_t pieceSize = text.empty() ? 1 : 1 + static_cast<unsigned char>(text.front());
    kalivo::TLeadingLines lines(kalivo::kBigLinesNeeded);
    for (std::size_t at = 0; at < text.size() && lines.Add(text.substr(at, pieceSize)); at += pieceSize) {
    }
    const auto bound = kalivo::kBigLinesNeeded.Lines * (kalivo::kBigLinesNeeded.Width + 2);
    Require(lines.Text().size() <= bound, "only the needed lines are kept");
    Require(kalivo::ParseBigPatternFile(lines.Text()) == whole, "the kept lines load as the whole text does");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const kalivo::DigitPatterns digits =
        kalivo::ParseBigPatternFile(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const kalivo::TLcdMatrix& digit : digits)
        Require(digit.Columns() == kalivo::kDigitColumns && digit.Rows() == kalivo::kDigitRows, "a digit is 8 x 11");
    CheckLeadingLines(std::string_view(reinterpret_cast<const char*>(data), size), digits);
    const std::string saved = kalivo::FormatBigPatternFile(digits);
    Require(saved.size() == kWrittenSize, "a saved file has its fixed size");
    Require(kalivo::ParseBigPatternFile(saved) == digits, "a saved file loads back the same digits");
    return 0;
}
