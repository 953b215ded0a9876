#pragma once

#include "lcd/StrokeCells.h"
#include "window/lcd/TLcd.h"

#include <QObject>
#include <QPoint>
#include <QSize>

#include <optional>

class QLabel;
class TPatternDocument;
class TPicture;

// The enlarged matrix that shows a document's selected pattern, with the keyboard cursor and the
// position label; it turns a press, a pointer move and a cursor key into the document's commands.
class TEditingMatrix : public QObject {
    Q_OBJECT
public:
    TEditingMatrix(TPatternDocument& document, TPicture& picture, QLabel& position, QObject* parent = nullptr);

    [[nodiscard]] TLcd& Lcd() { return lcd_; }
    [[nodiscard]] const TLcd& Lcd() const { return lcd_; }
    [[nodiscard]] TPatternDocument& Document() const { return document_; }

    // Toggles the dot under the picture position; the keyboard goes on from there.
    void Press(QPoint position);
    // Names the cell under the picture position in the position label.
    void Move(QPoint position);
    // The cell under a picture position; outside the matrix none, or with clamp the nearest cell.
    [[nodiscard]] std::optional<kalivo::TCell> CellAt(QPoint position, bool clamp) const;
    // Arrow keys move the keyboard cursor, stopping at the edges; Space presses the cursor's cell.
    void CursorKey(Qt::Key key);
    // Draws the pattern in cells of this size, grid line included; the cursor stays on its cell.
    void SetCellSize(QSize cell);

private:
    void Show();

    TPatternDocument& document_;
    TPicture& picture_;
    QLabel& position_;
    TLcd lcd_;
};
