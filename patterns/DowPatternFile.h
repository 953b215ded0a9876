#pragma once

#include <string>
#include <string_view>

#include "lcd/LcdMatrix.h"
#include "patterns/TextLines.h"

namespace kalivo {

inline constexpr std::string_view kDowHeader = "GDW2";

// The day-of-week pattern file, version 2 as written: "GDW2", seven lines of 24 upper-case hex
// digits (Sunday first), "000000", CR LF after every line.
[[nodiscard]] std::string FormatDowPatternFile(const DayPatterns& days);
// Reads version 1 and 2 leniently: bad fields give empty columns, missing days are cleared.
[[nodiscard]] DayPatterns ParseDowPatternFile(std::string_view text);

// All that ParseDowPatternFile looks at: the header or Sunday's line, then up to seven pattern
// lines of 24 hex digits.
inline constexpr TLinesNeeded kDowLinesNeeded{1 + kDayCount, 2 * kDayColumns};

} // namespace kalivo
