#pragma once

#include "lcd/LcdMatrix.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalivo::cli {

// Patterns of one size side by side, one line per dot row: "#" lit, "." unlit, a blank between
// two patterns; the first line holds each pattern's title, left-aligned above it.
[[nodiscard]] std::vector<std::string> PatternArt(std::span<const TLcdMatrix> patterns,
                                                  std::span<const std::string_view> titles);

} // namespace kalivo::cli
