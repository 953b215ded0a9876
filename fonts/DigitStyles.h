#pragma once

#include "lcd/LcdMatrix.h"

#include <array>
#include <span>
#include <string_view>

namespace kalivo {

// One digit drawn as art, 8 x 11: one string per row, top row first, '#' lit and '.' unlit.
using TDigitArt = std::array<std::string_view, kDigitRows>;

// A ready look of the ten big digits, drawn here dot by dot.
struct TDigitStyle {
    std::string_view Name; // "plain": what the tool takes and the dialog shows
    std::array<TDigitArt, kDigitCount> Digits;
};

[[nodiscard]] std::span<const TDigitStyle> DigitStyles();
// nullptr for a name no style has.
[[nodiscard]] const TDigitStyle* FindDigitStyle(std::string_view name);
[[nodiscard]] DigitPatterns StyleDigits(const TDigitStyle& style);

} // namespace kalivo
