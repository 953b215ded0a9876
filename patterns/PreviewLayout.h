#pragma once

#include "lcd/LcdMatrix.h"

namespace kalivo {

inline constexpr int kDayPreviewStride = 15;  // 12 columns and a gap of 3
inline constexpr int kDigitPreviewStride = 9; // 8 columns and a gap of 1
inline constexpr int kDayPreviewColumns = kDayPreviewStride * (kDayCount - 1) + kDayColumns;       // 102
inline constexpr int kDigitPreviewColumns = kDigitPreviewStride * (kDigitCount - 1) + kDigitColumns; // 89

// All patterns of a kind side by side in one matrix; the gap columns stay unlit.
[[nodiscard]] TLcdMatrix DayPreview(const DayPatterns& days);
[[nodiscard]] TLcdMatrix DigitPreview(const DigitPatterns& digits);

// The patterns back from such a matrix (kDayPreviewColumns x kDayRows, kDigitPreviewColumns x kDigitRows).
[[nodiscard]] DayPatterns DaysOfPreview(const TLcdMatrix& preview);
[[nodiscard]] DigitPatterns DigitsOfPreview(const TLcdMatrix& preview);

} // namespace kalivo
