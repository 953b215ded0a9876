// Any text as a day-of-week pattern file: it loads into seven 12 x 5 days, and saving what was
// loaded gives the fixed-size file that loads back to the same days; only the lines loading keeps
// of it, fed in pieces, load the same.
#include "LeadingLinesCheck.h"
#include "patterns/DowPatternFile.h"

#include <string_view>

namespace {
constexpr std::size_t kWrittenSize = (4 + 2) + kalivo::kDayCount * (2 * kalivo::kDayColumns + 2) + (6 + 2);
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kalivo::DayPatterns days = kalivo::ParseDowPatternFile(text);
    for (const kalivo::TLcdMatrix& day : days)
        Require(day.Columns() == kalivo::kDayColumns && day.Rows() == kalivo::kDayRows, "a day is 12 x 5");
    CheckLeadingLines(text, kalivo::kDowLinesNeeded, &kalivo::ParseDowPatternFile, days);
    const std::string saved = kalivo::FormatDowPatternFile(days);
    Require(saved.size() == kWrittenSize, "a saved file has its fixed size");
    Require(kalivo::ParseDowPatternFile(saved) == days, "a saved file loads back the same days");
    return 0;
}
