#pragma once

#include <QImage>

#include "watches/WatchDisplay.h"

namespace kalivo {

// DrawWatchPreview as an image for the main window; a null image for a number outside 1..10.
[[nodiscard]] QImage WatchPreview(int watchNumber, const DayPatterns& days, const DigitPatterns& digits,
                                  const TWatchMoment& moment = {});

} // namespace kalivo
