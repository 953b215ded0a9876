#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalivo::cli {

// The help as the tool prints it: its paragraphs and descriptions filled so that no line is wider
// than `width`, a word longer than that alone on its line.
inline constexpr std::size_t kHelpWidth = 80;
[[nodiscard]] std::string FilledHelp(std::string_view help, std::size_t width = kHelpWidth);

} // namespace kalivo::cli
