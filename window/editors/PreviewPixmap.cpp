/*
 * Turns patterns into the small pictures of the dialogs. Both overloads paint the dots through
 * PaintLcd at the same cell size; the one for font patterns then lays the lost cells and the
 * faulty edges over that image before it becomes a pixmap.
 */
#include "window/editors/PreviewPixmap.h"

#include "render/LcdPainter.h"

#include <QPainter>

namespace {

// The cells of the editors' small pattern pictures.
constexpr int kCellWidth = 4;
constexpr int kCellHeight = 7;
// Wide enough to see, narrow enough to stay off the cells' middles, which are what a dot reads as.
constexpr int kEdgeMark = 2;
const QColor kFaultColour(0xE0, 0x20, 0x20);
const QColor kLostCellColour(0xF0, 0x90, 0x90);

} // namespace

QPixmap PreviewPixmap(const kalivo::TLcdMatrix& pattern)
{
    return QPixmap::fromImage(PaintLcd(pattern, kCellWidth, kCellHeight));
}

QPixmap PreviewPixmap(const kalivo::TFontPattern& pattern)
{
    QImage image = PaintLcd(pattern.Dots, kCellWidth, kCellHeight);
    QPainter painter(&image);
    // The first pixel column and row of each cell stay as painted: lost cell (2, 1) is filled over
    // x 9 to 11 and y 8 to 13.
    for (int c = 0; c < pattern.Lost.Columns(); ++c)
        for (int r = 0; r < pattern.Lost.Rows(); ++r)
            if (pattern.Lost.GetDot(c, r))
                painter.fillRect(c * kCellWidth + 1, r * kCellHeight + 1, kCellWidth - 1, kCellHeight - 1, kLostCellColour);
    const int width = image.width();
    const int height = image.height();
    // Edges come after the lost cells and so cover them where they meet. Touching an edge and
    // being cut at it look the same here, and a fault of another kind marks no edge.
    for (const kalivo::TFontFault& fault : pattern.Faults) {
        switch (fault.Kind) {
        case kalivo::TFontFault::TouchesLeft:
        case kalivo::TFontFault::CutLeft: painter.fillRect(0, 0, kEdgeMark, height, kFaultColour); break;
        case kalivo::TFontFault::TouchesRight:
        case kalivo::TFontFault::CutRight: painter.fillRect(width - kEdgeMark, 0, kEdgeMark, height, kFaultColour); break;
        case kalivo::TFontFault::CutTop: painter.fillRect(0, 0, width, kEdgeMark, kFaultColour); break;
        case kalivo::TFontFault::CutBottom: painter.fillRect(0, height - kEdgeMark, width, kEdgeMark, kFaultColour); break;
        default: break;
        }
    }
    // The painter has to let go of the image before it is converted.
    painter.end();
    return QPixmap::fromImage(image);
}
