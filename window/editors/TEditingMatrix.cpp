/*
 * Keeps the enlarged picture in step with the document and sends input the other way. The dots
 * belong to the document: a press only asks it to toggle, and its signals bring the selected
 * pattern back through Show. ColumnAt and RowAt count from 1, as the position label shows them,
 * while cells and the cursor count from 0, hence the - 1 in the conversions.
 */
#include "window/editors/TEditingMatrix.h"

#include "document/TPatternDocument.h"
#include "window/editors/TAccessibleMatrix.h"
#include "window/lcd/TPicture.h"

#include <QLabel>

TEditingMatrix::TEditingMatrix(TPatternDocument& document, TPicture& picture, QLabel& position, QObject* parent)
    : QObject(parent), document_(document), picture_(picture), position_(position)
{
    const TPatternKind& kind = document.Kind();
    // Sets the grid's size before the first Show puts dots into it.
    lcd_.Setup(&picture, kind.EditCell.width(), kind.EditCell.height(), kind.Columns, kind.Rows);
    connect(&document, &TPatternDocument::PatternsChanged, this, &TEditingMatrix::Show);
    connect(&document, &TPatternDocument::SelectionChanged, this, &TEditingMatrix::Show);
    connect(&picture, &TPicture::CursorKey, this, &TEditingMatrix::CursorKey);
    Show();
    TAccessibleMatrix::Register(picture, *this);
}

void TEditingMatrix::Show()
{
    lcd_.SetMatrix(document_.SelectedPattern());
}

void TEditingMatrix::Press(QPoint position)
{
    // A press left of or above the picture (possible while dragging) maps to no cell.
    const bool inside = position.x() >= 0 && position.y() >= 0;
    const int column = inside ? lcd_.ColumnAt(position.x()) - 1 : -1;
    const int row = inside ? lcd_.RowAt(position.y()) - 1 : -1;
    document_.Toggle(column, row);
    if (inside)
        lcd_.SetCursor(column, row);
}

void TEditingMatrix::Move(QPoint position)
{
    position_.setText(QStringLiteral("X=%1  Y=%2")
                          .arg(lcd_.ColumnAt(position.x()), 2)
                          .arg(lcd_.RowAt(position.y()), 2));
}

// Space presses at the cursor cell's picture position, so it takes the same path as the pointer,
// and returns early because the cursor has not moved.
void TEditingMatrix::CursorKey(Qt::Key key)
{
    const int column = lcd_.CursorColumn();
    const int row = lcd_.CursorRow();
    switch (key) {
    case Qt::Key_Left: lcd_.SetCursor(column - 1, row); break;
    case Qt::Key_Right: lcd_.SetCursor(column + 1, row); break;
    case Qt::Key_Up: lcd_.SetCursor(column, row - 1); break;
    case Qt::Key_Down: lcd_.SetCursor(column, row + 1); break;
    case Qt::Key_Space: Press({lcd_.CellX(column), lcd_.CellY(row)}); return;
    default: return;
    }
    // Reads the cursor back instead of using the wanted cell, since at an edge it stays where it
    // was.
    Move({lcd_.CellX(lcd_.CursorColumn()), lcd_.CellY(lcd_.CursorRow())});
}

std::optional<kalivo::TCell> TEditingMatrix::CellAt(QPoint position, bool clamp) const
{
    // The right and bottom limits are exclusive: in a picture 100 wide, x = 99 is inside and x =
    // 100 is not.
    const bool inside = position.x() >= 0 && position.y() >= 0 && position.x() < picture_.width()
                        && position.y() < picture_.height();
    if (!inside && !clamp)
        return std::nullopt;
    // ColumnAt and RowAt cap at the last cell; positions left of or above the picture are capped here.
    return kalivo::TCell{position.x() < 0 ? 0 : lcd_.ColumnAt(position.x()) - 1,
                         position.y() < 0 ? 0 : lcd_.RowAt(position.y()) - 1};
}

void TEditingMatrix::SetCellSize(QSize cell)
{
    // Setup is given only sizes, so the cursor is read before it and put back after.
    const int column = lcd_.CursorColumn();
    const int row = lcd_.CursorRow();
    const TPatternKind& kind = document_.Kind();
    lcd_.Setup(&picture_, cell.width(), cell.height(), kind.Columns, kind.Rows);
    lcd_.SetCursor(column, row);
    Show();
}
