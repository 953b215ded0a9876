#pragma once

#include <string>
#include <string_view>

#include "lcd/LcdMatrix.h"

namespace kalivo {

// The big-digit pattern file: "GBD1", then per digit 11 rows of "#"/"." and an empty line.
[[nodiscard]] std::string FormatBigPatternFile(const DigitPatterns& digits);
// Passes over the first line; "#" is lit and anything else unlit; missing lines are unlit.
[[nodiscard]] DigitPatterns ParseBigPatternFile(std::string_view text);

} // namespace kalivo
