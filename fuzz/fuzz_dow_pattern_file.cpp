// Any text as a day-of-week pattern file: it loads into seven 12 x 5 days, and saving what was
// loaded gives the fixed-size file that loads back to the same days; only the lines loading keeps
// of it, fed in pieces, load the same.
#include "FuzzSupport.h"
#include "patterns/DowPatternFile.h"

#include <string_view>

namespace {
constexpr std::size_t kWrittenSize = (4 + 2) + kalivo::kDayCount * (2 * kalivo::kDayColumns + 2) + (6 + 2);

// Loading reads the file piece by piece and keeps only what the format looks at; that must load
// the same as the whole text, wherever the pieces end.
void CheckLeadingLines(std::string_view text, const kalivo::DayPatterns& whole)
{
    const std::size_t pieceSize = text.empty() ? 1 : 1 + static_cast<unsigned char>(text.front());
    kalivo::TLeadingLines lines(kalivo::kDowLinesNeeded);
    for (std::size_t at = 0; at < text.size() && lines.Add(text.substr(at, pieceSize)); at += pieceSize) {
    }
    const auto bound = kalivo::kDowLinesNeeded.Lines * (kalivo::kDowLinesNeeded.Width + 2);
    Require(lines.Text().size() <= bound, "only the needed lines are kept");
    Require(kalivo::ParseDowPatternFile(lines.Text()) == whole, "the kept lines load as the whole text does");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const kalivo::DayPatterns days =
        kalivo::ParseDowPatternFile(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const kalivo::TLcdMatrix& day : days)
        Require(day.Columns() == kalivo::kDayColumns && day.Rows() == kalivo::kDayRows, "a day is 12 x 5");
    CheckLeadingLines(std::string_view(reinterpret_cast<const char*>(data), size), days);
    const std::string saved = kalivo::FormatDowPatternFile(days);
    Require(saved.size() == kWrittenSize, "a saved file has its fixed size");
    Require(kalivo::ParseDowPatternFile(saved) == days, "a saved file loads back the same days");
    return 0;
}
