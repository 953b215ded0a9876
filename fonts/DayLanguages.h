#pragma once

#include "fonts/DayLabels.h"

#include <array>
#include <span>
#include <string_view>

namespace kalivo {

// A language's usual abbreviations of the days, Sunday first, in two and in three letters.
struct TDayLanguage {
    std::string_view Code; // ISO 639-1
    std::string_view Name; // in English
    std::array<std::u32string_view, kDayCount> TwoLetters;
    std::array<std::u32string_view, kDayCount> ThreeLetters;
};

[[nodiscard]] std::span<const TDayLanguage> DayLanguages();
// nullptr for a code the table lacks.
[[nodiscard]] const TDayLanguage* FindDayLanguage(std::string_view code);
// The abbreviations as wide as the font takes: three letters where it takes three, else two.
[[nodiscard]] TDayLabels LabelsFor(const TDayLanguage& language, const TLetterFont& font);

} // namespace kalivo
