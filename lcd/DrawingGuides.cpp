/*
 * Paints guides straight into a picture already drawn as a grid of cells. The dots must be drawn
 * first, because the axes recognise lit dots by their colour and leave them out.
 */
#include "lcd/DrawingGuides.h"

#include "lcd/LcdDrawing.h"

namespace kalivo {

namespace {

// A lit dot stays whole: the line shows in the grid and the unlit cells only.
void DrawAxisPixel(TPixels& picture, int x, int y)
{
    if (picture.At(x, y) != kLcdDotOn)
        picture.FillRect(x, y, 1, 1, kMirrorAxis);
}

} // namespace

void DrawMirrorAxes(TPixels& picture, int columns, int rows, int cellWidth, int cellHeight, TMirror mirror)
{
    // With 10-pixel cells, 12 columns put the line at x = 60, the grid line left of column 6; 5
    // rows put it at y = 25, inside row 2.
    if (mirror == TMirror::LeftRight || mirror == TMirror::Both)
        for (int y = 0; y <= rows * cellHeight; ++y)
            DrawAxisPixel(picture, columns * cellWidth / 2, y);
    if (mirror == TMirror::TopBottom || mirror == TMirror::Both)
        for (int x = 0; x <= columns * cellWidth; ++x)
            DrawAxisPixel(picture, x, rows * cellHeight / 2);
}

void DrawSelectionOutline(TPixels& picture, const TCellRect& rect, int cellWidth, int cellHeight)
{
    const int left = rect.TopLeft.Column * cellWidth;
    const int top = rect.TopLeft.Row * cellHeight;
    // The added pixel takes in the closing grid line: columns 2 to 4 at width 10 span x = 20 to
    // 50, 31 pixels.
    const int width = (rect.BottomRight.Column - rect.TopLeft.Column + 1) * cellWidth + 1;
    const int height = (rect.BottomRight.Row - rect.TopLeft.Row + 1) * cellHeight + 1;
    picture.FillRect(left, top, width, 1, kSelectionOutline);
    picture.FillRect(left, top + height - 1, width, 1, kSelectionOutline);
    picture.FillRect(left, top, 1, height, kSelectionOutline);
    picture.FillRect(left + width - 1, top, 1, height, kSelectionOutline);
}

} // namespace kalivo
