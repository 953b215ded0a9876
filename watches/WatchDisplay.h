#pragma once

#include "lcd/LcdMatrix.h"
#include "lcd/Pixels.h"

#include <array>
#include <optional>
#include <string_view>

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

// Unless told otherwise every preview shows this day (Tuesday, an index into DayPatterns) and
// this time.
inline constexpr int kPreviewDay = 2;
inline constexpr int kPreviewHour = 10;
inline constexpr int kPreviewMinute = 8;
inline constexpr int kPreviewSecond = 42;

// Sunday first, as DayPatterns.
inline constexpr std::array<std::string_view, kDayCount> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                   "Thursday", "Friday", "Saturday"};

// The moment a preview shows. Only what the watch certainly shows at that moment follows it: the
// day label of every watch, and the big time watch's digits and small seconds. The rest of every
// picture stays at the fixed moment, so that it never changes between runs.
struct TWatchMoment {
    int Day = kPreviewDay; // 0 (Sunday) to 6
    int Hour = kPreviewHour;
    int Minute = kPreviewMinute;
    int Second = kPreviewSecond;

    friend bool operator==(const TWatchMoment&, const TWatchMoment&) = default;
};

[[nodiscard]] bool IsValidMoment(const TWatchMoment& moment);

// A moment whose hours and minutes show the digit (0 to 9) in as many places as a time can.
[[nodiscard]] TWatchMoment MomentShowingDigit(int digit, int day);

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

// The display of watch 1..10 (its place in WatchNames) at the moment, kWatchDisplayColumns by
// kWatchDisplayRows dots, with the user's day label and big digits; nullopt for any other number
// or a moment that is no valid one.
[[nodiscard]] std::optional<TLcdMatrix> WatchDisplayDots(int watchNumber, const DayPatterns& days,
                                                         const DigitPatterns& digits, const TWatchMoment& moment = {});

// The day-and-date line that tops every watch's display: kWatchDisplayColumns by kDayAndDateRows
// dots with the day label given.
inline constexpr int kDayAndDateRows = 10;
[[nodiscard]] TLcdMatrix DayAndDateDots(const TLcdMatrix& dayLabel);

// True for the watch 1..10 whose display shows the user's big digits, false for every other.
[[nodiscard]] bool ShowsBigDigits(int watchNumber);

// A display's dots as the preview picture: kWatchPreviewWidth by kWatchPreviewHeight pixels of
// glass with a square for every dot, lit or unlit. Dots beyond the display's size are not shown.
[[nodiscard]] TPixels PaintWatchDisplay(const TLcdMatrix& display);

// Dots of any size as the previews draw them, with the same glass around them.
[[nodiscard]] TPixels PaintDisplayDots(const TLcdMatrix& dots);

// Both in one: the preview picture of watch 1..10 at the moment; the null picture for any other
// number or moment.
[[nodiscard]] TPixels DrawWatchPreview(int watchNumber, const DayPatterns& days, const DigitPatterns& digits,
                                       const TWatchMoment& moment = {});

} // namespace kalivo
