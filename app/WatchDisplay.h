#pragma once

#include "lcd/LcdMatrix.h"
#include "lcd/Pixels.h"

#include <array>
#include <optional>

namespace kalivo {

inline constexpr int kWatchPreviewWidth = 297;
inline constexpr int kWatchPreviewHeight = 173;
// The watch's dot-matrix display, as the previews show it.
inline constexpr int kWatchDisplayColumns = 73;
inline constexpr int kWatchDisplayRows = 42;
// In the picture every dot is a square of kWatchDotSize pixels, kWatchDotPitch from the next; the
// top-left dot's square starts at (kWatchGridLeft, kWatchGridTop).
inline constexpr int kWatchDotSize = 3;
inline constexpr int kWatchDotPitch = 4;
inline constexpr int kWatchGridLeft =
    (kWatchPreviewWidth - (kWatchDisplayColumns * kWatchDotPitch - (kWatchDotPitch - kWatchDotSize))) / 2;
inline constexpr int kWatchGridTop =
    (kWatchPreviewHeight - (kWatchDisplayRows * kWatchDotPitch - (kWatchDotPitch - kWatchDotSize))) / 2;

// Every preview shows this day (Tuesday, an index into DayPatterns) and this time.
inline constexpr int kPreviewDay = 2;
inline constexpr int kPreviewHour = 10;
inline constexpr int kPreviewMinute = 8;

// A dot of the display, counted from its top-left.
struct TDisplayDot {
    int Column = 0;
    int Row = 0;
};

// Where the user's patterns stand on the display, dot for dot: the top-left dot of the day label
// on the top line of every watch, and of the four digits of the big time watch's hours and minutes,
// which has its colon between the second and the third and its small seconds on the digits' line.
inline constexpr TDisplayDot kDayLabelDot{1, 1};
inline constexpr std::array<TDisplayDot, 4> kBigTimeDigitDots{{{2, 25}, {11, 25}, {25, 25}, {34, 25}}};

// The display of watch 1..10 (its place in WatchNames) at a fixed moment, kWatchDisplayColumns by
// kWatchDisplayRows dots, with the user's day label and big digits; nullopt for any other number.
[[nodiscard]] std::optional<TLcdMatrix> WatchDisplayDots(int watchNumber, const DayPatterns& days,
                                                         const DigitPatterns& digits);

// True for the watch 1..10 whose display shows the user's big digits, false for every other.
[[nodiscard]] bool ShowsBigDigits(int watchNumber);

// A display's dots as the preview picture: kWatchPreviewWidth by kWatchPreviewHeight pixels of
// glass with a square for every dot, lit or unlit. Dots beyond the display's size are not shown.
[[nodiscard]] TPixels PaintWatchDisplay(const TLcdMatrix& display);

// Both in one: the preview picture of watch 1..10; the null picture for any other number.
[[nodiscard]] TPixels DrawWatchPreview(int watchNumber, const DayPatterns& days, const DigitPatterns& digits);

} // namespace kalivo
