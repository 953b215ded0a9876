/*
 * Paints the LCD preview of one numbered watch and hands it over as a QImage.
 */
#include "render/WatchPreviews.h"

#include "render/LcdPainter.h"

namespace kalivo {

QImage WatchPreview(int watchNumber, const DayPatterns& days, const DigitPatterns& digits, const TWatchMoment& moment)
{
    return ToQImage(DrawWatchPreview(watchNumber, days, digits, moment));
}

} // namespace kalivo
