/*
 * Holds a dot matrix and hands its picture a function that draws it, rather than pixels. Setup has
 * to come first, as it sets the picture, the cell size and the matrix. Redraw passes on a new
 * snapshot after a change. ToggleDot and Shift recurse along the linked LCDs, so the links must
 * not form a loop.
 */
#include "window/lcd/TLcd.h"

#include "lcd/DrawingGuides.h"
#include "lcd/LcdDrawing.h"
#include "render/LcdPainter.h"
#include "window/lcd/TPicture.h"

#include <algorithm>

void TLcd::Setup(TPicture* image, int cellWidth, int cellHeight, int columns, int rows)
{
    Image = image;
    CellWidth = cellWidth;
    CellHeight = cellHeight;
    // Cells of 6 by 9 pixels in 5 columns and 8 rows give 32 by 74.
    pixelWidth_ = cellWidth * columns + 2;
    pixelHeight_ = cellHeight * rows + 2;
    // The matrix needs its new size before Redraw and SetCursor, which both read it.
    Dots = kalivo::TLcdMatrix(columns, rows);
    Redraw();
    SetCursor(0, 0);
}

void TLcd::Redraw()
{
    // Drawn once it is shown or asked for: most of the matrices lie on tabs that are not shown.
    if (Image)
        Image->SetImageSource({kalivo::LcdPictureExtent(Dots.Columns(), CellWidth),
                               kalivo::LcdPictureExtent(Dots.Rows(), CellHeight)},
                              [dots = Dots, reference = reference_, width = CellWidth, height = CellHeight,
                               mirror = mirror_, selection = selection_] {
                                  // This runs later, when the LCD may have changed or gone, so it
                                  // works on captured copies and not on this. The axes and the
                                  // outline come after the dots in order to lie on top.
                                  kalivo::TPixels pixels = kalivo::DrawLcd(dots, width, height, reference);
                                  kalivo::DrawMirrorAxes(pixels, dots.Columns(), dots.Rows(), width, height, mirror);
                                  if (selection)
                                      kalivo::DrawSelectionOutline(pixels, *selection, width, height);
                                  return ToQImage(pixels);
                              });
}

int TLcd::ColumnAt(int x) const
{
    // With cells 6 wide, x from 0 to 5 gives 1 and x = 6 gives 2. Division rounds toward zero, so
    // -5 to -1 also give 1, which is why ToggleAt tests the sign itself.
    return std::min(x / CellWidth + 1, Dots.Columns());
}

int TLcd::RowAt(int y) const
{
    return std::min(y / CellHeight + 1, Dots.Rows());
}

void TLcd::ToggleAt(int x, int y)
{
    const int column = ColumnAt(x) - 1;
    const int row = RowAt(y) - 1;
    // A press left of or above the picture (possible while dragging) maps to no cell.
    if (x < 0 || y < 0 || !Dots.Contains(column, row))
        return;
    ToggleDot(column, row);
}

void TLcd::ToggleDot(int column, int row)
{
    Dots.ToggleDot(column, row);
    if (Linked) {
        Linked->ToggleDot(column, row);
        Linked->Redraw();
    }
}

void TLcd::Shift(void (kalivo::TLcdMatrix::*move)(bool), bool wrap)
{
    (Dots.*move)(wrap);
    Redraw();
    if (Linked)
        Linked->Shift(move, wrap);
}

void TLcd::SetCursor(int column, int row)
{
    // The inner max serves an empty matrix: its upper bound would be -1, below the lower one,
    // which std::clamp does not allow.
    cursorColumn_ = std::clamp(column, 0, std::max(Dots.Columns() - 1, 0));
    cursorRow_ = std::clamp(row, 0, std::max(Dots.Rows() - 1, 0));
    // The extra pixel takes in the grid line on the far side: column 2 with cells 6 wide covers x
    // from 12 to 18.
    if (Image)
        Image->SetCursor({cursorColumn_ * CellWidth, cursorRow_ * CellHeight, CellWidth + 1, CellHeight + 1});
}

void TLcd::CopyTo(TLcd* destination) const
{
    if (!destination)
        return;
    Dots.CopyTo(destination->Dots);
    destination->Redraw();
}

void TLcd::Clear()
{
    Dots.Clear();
    Redraw();
}

void TLcd::SetReference(const kalivo::TLcdMatrix& reference)
{
    if (reference == reference_)
        return;
    reference_ = reference;
    Redraw();
}

void TLcd::SetMatrix(const kalivo::TLcdMatrix& dots)
{
    dots.CopyTo(Dots);
    Redraw();
}

void TLcd::SetMirror(kalivo::TMirror mirror)
{
    if (mirror == mirror_)
        return;
    mirror_ = mirror;
    Redraw();
}

void TLcd::SetSelection(const std::optional<kalivo::TCellRect>& selection)
{
    if (selection == selection_)
        return;
    selection_ = selection;
    Redraw();
}
