/*
 * Turns the drawn preview of a watch into a QImage.
 */
#include "app/WatchPreviews.h"

#include "lcd/LcdPainter.h"

namespace kalivo {

QImage WatchPreview(int watchNumber)
{
    return ToQImage(DrawWatchPreview(watchNumber));
}

} // namespace kalivo
