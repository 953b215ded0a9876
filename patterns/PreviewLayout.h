#pragma once

#include "lcd/LcdMatrix.h"
#include "lcd/Pixels.h"

namespace kalivo {

inline constexpr int kDayPreviewStride = 15;  // 12 columns and a gap of 3
inline constexpr int kDigitPreviewStride = 9; // 8 columns and a gap of 1
inline constexpr int kDayPreviewColumns = kDayPreviewStride * (kDayCount - 1) + kDayColumns;       // 102
inline constexpr int kDigitPreviewColumns = kDigitPreviewStride * (kDigitCount - 1) + kDigitColumns; // 89

// The cells of a preview window's LCD, and where its picture sits in the window.
inline constexpr int kPreviewCellWidth = 4;
inline constexpr int kPreviewCellHeight = 7;
inline constexpr int kPreviewPictureLeft = 4;
inline constexpr int kPreviewPictureTop = 3;

// All patterns of a kind side by side in one matrix; the gap columns stay unlit.
[[nodiscard]] TLcdMatrix DayPreview(const DayPatterns& days);
[[nodiscard]] TLcdMatrix DigitPreview(const DigitPatterns& digits);

// The picture of a preview window's LCD.
[[nodiscard]] TPixels DrawPreviewLcd(const TLcdMatrix& preview);
// The whole client area of a preview window, width by height: the LCD picture at its place on
// the window's background, clipped where the window is smaller.
[[nodiscard]] TPixels DrawPreviewWindow(const TLcdMatrix& preview, int width, int height, TRgb background);
// The patterns back from such a matrix (kDayPreviewColumns x kDayRows, kDigitPreviewColumns x kDigitRows).
[[nodiscard]] DayPatterns DaysOfPreview(const TLcdMatrix& preview);
[[nodiscard]] DigitPatterns DigitsOfPreview(const TLcdMatrix& preview);

} // namespace kalivo
