#pragma once

#include "lcd/LcdMatrix.h"

namespace kalivo {

// A grid that an installed font is drawn into. Glyphs stand on the baseline under the bottom row;
// the digits fill the rows from it, or the capitals do, which lets descenders fall below the grid.
struct TFontTarget {
    int Columns;
    int Rows;
    bool Capitals; // day labels: fitted on the capitals, descenders cut without a word
};

inline constexpr TFontTarget kDigitTarget{kDigitColumns, kDigitRows, false};
inline constexpr TFontTarget kDayLabelTarget{kDayColumns, kDayRows, true};

} // namespace kalivo
