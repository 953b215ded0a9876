#pragma once

#include "lcd/LcdMatrix.h"

#include <array>
#include <span>
#include <string_view>

namespace kalivo {

// One letter drawn as art: one string per row, top row first, '#' lit and '.' unlit.
struct TLetterArt {
    char32_t Letter;
    std::array<std::string_view, kDayRows> Rows;
};

// A pixel font for the day labels, drawn for the 5-row matrices: every letter is as wide as the
// others, and the letters of a label stand one column apart.
struct TLetterFont {
    std::string_view Name; // "two-letter"
    int LetterColumns;
    std::span<const TLetterArt> Letters;

    // How many letters fit in a day pattern's 12 columns.
    [[nodiscard]] int MaxLetters() const { return (kDayColumns + 1) / (LetterColumns + 1); }
    // The letter's art, small letters taken as their capitals; nullptr when the font lacks it.
    [[nodiscard]] const TLetterArt* Find(char32_t letter) const;
};

// 5 columns a letter: two letters and their gap take 11 of the 12 columns.
[[nodiscard]] const TLetterFont& TwoLetterFont();
// 3 columns a letter: three letters and their gaps take 11 of the 12 columns.
[[nodiscard]] const TLetterFont& ThreeLetterFont();

// The capital of a small Latin letter (Basic Latin, Latin-1 and Latin Extended-A); others stay.
[[nodiscard]] char32_t Capital(char32_t letter);

// Art rows as dots: as many columns as the first row has characters.
[[nodiscard]] TLcdMatrix ArtDots(std::span<const std::string_view> rows);

} // namespace kalivo
