/*
 * Filters the picture's key events before the picture gets them. Key alone decides which keys
 * belong to the selection; it is asked at the shortcut override with act false and at the press
 * with act true, so both calls must judge by the same conditions. Edits are made on a copy of the
 * shown dots and go through Change to the document.
 */
#include "window/editors/TSelectionKeys.h"

#include "document/TPatternDocument.h"
#include "lcd/DotEdits.h"
#include "window/editors/TEditingMatrix.h"
#include "window/lcd/TPicture.h"

#include <QKeyEvent>

// The picture is the parent and deletes this filter with itself; the document and the matrix are
// only referenced and must outlive it.
TSelectionKeys::TSelectionKeys(TPatternDocument& document, TEditingMatrix& matrix, TPicture& picture,
                               std::function<bool()> applies, std::function<void()> finish)
    : QObject(&picture), document_(document), matrix_(matrix), applies_(std::move(applies)), finish_(std::move(finish))
{
    picture.installEventFilter(this);
}

bool TSelectionKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Claiming the key at its shortcut override keeps the window's shortcut of the same key from
    // running: the key then comes to the picture, and is done here.
    if (event->type() == QEvent::ShortcutOverride && Key(static_cast<QKeyEvent&>(*event), false)) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && Key(static_cast<QKeyEvent&>(*event), true))
        return true;
    return QObject::eventFilter(watched, event);
}

bool TSelectionKeys::Key(const QKeyEvent& key, bool act)
{
    if (!applies_())
        return false;
    TLcd& lcd = matrix_.Lcd();
    const std::optional<kalivo::TCellRect> selection = lcd.Selection();
    const kalivo::TLcdMatrix& shown = lcd.Matrix();
    // The keypad flag is masked out, so that arrows carrying it still count as plain keys.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool control = modifiers == Qt::ControlModifier;
    const int k = key.key();

    if (plain && (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down)) {
        // Unclaimed without a selection, the arrow goes on to the picture, which reports it as a
        // cursor key.
        if (!selection)
            return false;
        if (act) {
            const int columns = k == Qt::Key_Left ? -1 : k == Qt::Key_Right ? 1 : 0;
            const int rows = k == Qt::Key_Up ? -1 : k == Qt::Key_Down ? 1 : 0;
            kalivo::TLcdMatrix dots = shown;
            kalivo::MoveBlock(dots, *selection, columns, rows);
            lcd.SetSelection(kalivo::Clipped(kalivo::Moved(*selection, columns, rows), dots.Columns(), dots.Rows()));
            Change(dots, QStringLiteral("Move selection"));
        }
        return true;
    }
    if (plain && k == Qt::Key_Escape && selection) {
        if (act)
            lcd.SetSelection(std::nullopt);
        return true;
    }
    if (plain && k == Qt::Key_Delete && selection) {
        if (act) {
            kalivo::TLcdMatrix dots = shown;
            kalivo::ClearBlock(dots, *selection);
            Change(dots, QStringLiteral("Clear selection"));
        }
        return true;
    }
    if (control && k == Qt::Key_C && selection) {
        if (act)
            copied_ = kalivo::CutOut(shown, *selection);
        return true;
    }
    // The copy is held by this object and outlives the selection, so pasting needs no selection,
    // only an earlier Ctrl+C.
    if (control && k == Qt::Key_V && copied_) {
        if (act) {
            const kalivo::TCell at{lcd.CursorColumn(), lcd.CursorRow()};
            kalivo::TLcdMatrix dots = shown;
            kalivo::PlaceBlock(dots, *copied_, at);
            // Both corners are inclusive: a copy of 3 columns and 2 rows placed at column 4, row 1
            // covers columns 4 to 6 and rows 1 to 2. Clipping then keeps the selection inside the
            // matrix.
            const kalivo::TCellRect placed{at, {at.Column + copied_->Columns() - 1, at.Row + copied_->Rows() - 1}};
            lcd.SetSelection(kalivo::Clipped(placed, dots.Columns(), dots.Rows()));
            Change(dots, QStringLiteral("Paste selection"));
        }
        return true;
    }
    return false;
}

void TSelectionKeys::Change(const kalivo::TLcdMatrix& dots, const QString& stepText)
{
    // The gesture under way ends before this change opens and closes a drawing of its own.
    finish_();
    // Equal dots, as after pasting a block over itself, make no step; the selection set by the
    // caller stays.
    if (dots == matrix_.Lcd().Matrix())
        return;
    document_.ShowDrawing(dots);
    document_.EndDrawing(stepText);
}
