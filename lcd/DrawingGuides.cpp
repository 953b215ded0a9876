#include "lcd/DrawingGuides.h"

namespace kalivo {

void DrawMirrorAxes(TPixels& picture, int columns, int rows, int cellWidth, int cellHeight, TMirror mirror)
{
    if (mirror == TMirror::LeftRight || mirror == TMirror::Both)
        picture.FillRect(columns * cellWidth / 2, 0, 1, rows * cellHeight + 1, kMirrorAxis);
    if (mirror == TMirror::TopBottom || mirror == TMirror::Both)
        picture.FillRect(0, rows * cellHeight / 2, columns * cellWidth + 1, 1, kMirrorAxis);
}

void DrawSelectionOutline(TPixels& picture, const TCellRect& rect, int cellWidth, int cellHeight)
{
    const int left = rect.TopLeft.Column * cellWidth;
    const int top = rect.TopLeft.Row * cellHeight;
    const int width = (rect.BottomRight.Column - rect.TopLeft.Column + 1) * cellWidth + 1;
    const int height = (rect.BottomRight.Row - rect.TopLeft.Row + 1) * cellHeight + 1;
    picture.FillRect(left, top, width, 1, kSelectionOutline);
    picture.FillRect(left, top + height - 1, width, 1, kSelectionOutline);
    picture.FillRect(left, top, 1, height, kSelectionOutline);
    picture.FillRect(left + width - 1, top, 1, height, kSelectionOutline);
}

} // namespace kalivo
