#pragma once

#include <string>
#include <string_view>

#include "lcd/LcdMatrix.h"
#include "patterns/TextLines.h"

namespace kalivo {

inline constexpr std::string_view kBigHeader = "GBD1";

// The big-digit pattern file: "GBD1", then per digit 11 rows of "#"/"." and an empty line.
[[nodiscard]] std::string FormatBigPatternFile(const DigitPatterns& digits);
// Passes over the first line; "#" is lit and anything else unlit; missing lines are unlit.
[[nodiscard]] DigitPatterns ParseBigPatternFile(std::string_view text);

// All that ParseBigPatternFile looks at: the header, then 11 rows of 8 dots per digit with a
// separator between two digits; the separator after the last digit is never looked at.
inline constexpr TLinesNeeded kBigLinesNeeded{1 + kDigitCount * (kDigitRows + 1) - 1, kDigitColumns};

} // namespace kalivo
