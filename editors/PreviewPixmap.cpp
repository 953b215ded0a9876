#include "editors/PreviewPixmap.h"

#include "lcd/window/LcdPainter.h"

namespace {

// The cells of the editors' small pattern pictures.
constexpr int kCellWidth = 4;
constexpr int kCellHeight = 7;

} // namespace

QPixmap PreviewPixmap(const kalivo::TLcdMatrix& pattern)
{
    return QPixmap::fromImage(PaintLcd(pattern, kCellWidth, kCellHeight));
}
