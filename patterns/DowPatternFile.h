#pragma once

#include <string>
#include <string_view>

#include "lcd/LcdMatrix.h"

namespace kalivo {

// The day-of-week pattern file, version 2 as written: "GDW2", seven lines of 24 upper-case hex
// digits (Sunday first), "000000", CR LF after every line.
[[nodiscard]] std::string FormatDowPatternFile(const DayPatterns& days);
// Reads version 1 and 2 leniently: bad fields give empty columns, missing days are cleared.
[[nodiscard]] DayPatterns ParseDowPatternFile(std::string_view text);

} // namespace kalivo
