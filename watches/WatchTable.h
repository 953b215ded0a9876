#pragma once

#include "lcd/LcdMatrix.h"

#include <array>
#include <string_view>

namespace kalivo {

class TDotCanvas;
struct TWatchMoment;

// Draws a watch's own part of the display, below the day-and-date line.
using TWatchPicture = void (*)(TDotCanvas& canvas, const DigitPatterns& digits, const TWatchMoment& moment);

void AnalogWatch(TDotCanvas& canvas, const DigitPatterns& digits, const TWatchMoment& moment);
void VerticalBinaryWatch(TDotCanvas& canvas, const DigitPatterns& digits, const TWatchMoment& moment);
void BigTimeWatch(TDotCanvas& canvas, const DigitPatterns& digits, const TWatchMoment& moment);
void HorizontalBinaryWatch(TDotCanvas& canvas, const DigitPatterns& digits, const TWatchMoment& moment);
void SnakeWatch(TDotCanvas& canvas, const DigitPatterns& digits, const TWatchMoment& moment);
void BigBinaryWatch(TDotCanvas& canvas, const DigitPatterns& digits, const TWatchMoment& moment);
void BigAnalogWatch(TDotCanvas& canvas, const DigitPatterns& digits, const TWatchMoment& moment);
void DualTimeZoneWatch(TDotCanvas& canvas, const DigitPatterns& digits, const TWatchMoment& moment);
void DiceWatch(TDotCanvas& canvas, const DigitPatterns& digits, const TWatchMoment& moment);
void HundredthMinuteWatch(TDotCanvas& canvas, const DigitPatterns& digits, const TWatchMoment& moment);

// One watch that a wristapp can offer.
struct TWatchRow {
    std::string_view Name;
    TWatchPicture Picture;
    // Whether its display shows the user's big digits (and follows the moment's seconds).
    bool ShowsBigDigits;
    // Its state's record in the code template.
    int TemplateRecord;
    // Where its preview lies in the main window's Preview group, from the group's left.
    int PreviewLeft;
};

// Every watch, one row each; a watch's number is its place here, from 1, and everything that
// counts, lists or names the watches comes from here.
inline constexpr std::array kWatches{
    TWatchRow{"Analog watch", &AnalogWatch, false, 8, 8},
    TWatchRow{"Vertical binary watch", &VerticalBinaryWatch, false, 9, 8},
    TWatchRow{"Big time watch", &BigTimeWatch, true, 10, 8},
    TWatchRow{"Horizontal binary watch", &HorizontalBinaryWatch, false, 11, 8},
    TWatchRow{"Snake watch", &SnakeWatch, false, 12, 8},
    TWatchRow{"Big binary watch", &BigBinaryWatch, false, 13, 8},
    TWatchRow{"Big analog watch", &BigAnalogWatch, false, 14, 8},
    TWatchRow{"Dual time zone watch", &DualTimeZoneWatch, false, 15, 8},
    TWatchRow{"Dice watch", &DiceWatch, false, 16, 8},
    // Its display is a pixel wider on the left.
    TWatchRow{"100th minute watch", &HundredthMinuteWatch, false, 17, 7},
};

inline constexpr int kWatchCount = static_cast<int>(kWatches.size());

// The number of the watch whose display shows the big digits.
[[nodiscard]] constexpr int BigDigitsWatch()
{
    for (int w = 0; w < kWatchCount; ++w)
        if (kWatches[static_cast<std::size_t>(w)].ShowsBigDigits)
            return w + 1;
    return 0;
}

} // namespace kalivo
