#pragma once

#include "fonts/PixelFont.h"
#include "lcd/LcdMatrix.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kalivo {

// The seven labels, Sunday first, as code points.
using TDayLabels = std::array<std::u32string, kDayCount>;

// A label that the font cannot draw; the text names the label and why, in UTF-8.
class TDayLabelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The letters of the label that the font lacks, each once, in the order they first appear.
[[nodiscard]] std::u32string MissingLetters(const TLetterFont& font, std::u32string_view label);
[[nodiscard]] bool FitsDay(const TLetterFont& font, std::u32string_view label);

// The label's letters one column apart, centred in the 12 columns; an odd spare column stays at
// the right, so a full label starts in column 0. Letters the font lacks and those beyond the
// width stay dark.
[[nodiscard]] TLcdMatrix DayLabelPattern(const TLetterFont& font, std::u32string_view label);

// All seven patterns; throws TDayLabelError for the first label that is too wide or has a letter
// that the font lacks.
[[nodiscard]] DayPatterns DayLabelPatterns(const TLetterFont& font, const TDayLabels& labels);

} // namespace kalivo
