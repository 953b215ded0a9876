#pragma once

#include "lcd/DotEdits.h"
#include "lcd/LcdMatrix.h"

#include <optional>

class TPicture;

// One dot matrix painted as an enlarged grid on a picture. A linked LCD repeats this one's
// toggles and shifts, which keeps an editor and the pattern it edits equal.
class TLcd {
public:
    TLcd() = default;
    TLcd(const TLcd&) = delete;
    TLcd& operator=(const TLcd&) = delete;

    void Setup(TPicture* image, int cellWidth, int cellHeight, int columns, int rows);
    void Redraw();

    // 1-based, capped at the last column or row; the grid line left of or above a cell counts to it.
    [[nodiscard]] int ColumnAt(int x) const;
    [[nodiscard]] int RowAt(int y) const;

    void SetDot(int column, int row, bool lit) { Dots.SetDot(column, row, lit); }
    [[nodiscard]] bool GetDot(int column, int row) const { return Dots.GetDot(column, row); }

    // Inverts the dot under the position here and along the link chain. The linked LCDs are
    // repainted (the last of the chain first); this one is repainted by the caller.
    void ToggleAt(int x, int y);
    void ToggleDot(int column, int row);

    void ShiftLeft(bool wrap) { Shift(&kalivo::TLcdMatrix::ShiftLeft, wrap); }
    void ShiftRight(bool wrap) { Shift(&kalivo::TLcdMatrix::ShiftRight, wrap); }
    void ShiftUp(bool wrap) { Shift(&kalivo::TLcdMatrix::ShiftUp, wrap); }
    void ShiftDown(bool wrap) { Shift(&kalivo::TLcdMatrix::ShiftDown, wrap); }

    // The keyboard cursor's cell, 0-based and kept inside the matrix; the picture marks it while
    // it has the keyboard focus.
    void SetCursor(int column, int row);
    [[nodiscard]] int CursorColumn() const { return cursorColumn_; }
    [[nodiscard]] int CursorRow() const { return cursorRow_; }
    // A picture position inside the cell, away from its grid lines.
    [[nodiscard]] int CellX(int column) const { return column * CellWidth + CellWidth / 2; }
    [[nodiscard]] int CellY(int row) const { return row * CellHeight + CellHeight / 2; }

    void CopyTo(TLcd* destination) const;
    void Clear();

    void SetLinked(TLcd* linked) { Linked = linked; }
    [[nodiscard]] TLcd* GetLinked() const { return Linked; }

    // Another matrix whose lit dots the picture shows faintly in the unlit cells; an empty one shows
    // none. It is only drawn: the dots, the linked LCD and every picture made of the dots stay without it.
    void SetReference(const kalivo::TLcdMatrix& reference);

    // The mirror axes and the selected cells, drawn over the picture alone, as the reference is.
    void SetMirror(kalivo::TMirror mirror);
    void SetSelection(const std::optional<kalivo::TCellRect>& selection);
    [[nodiscard]] const std::optional<kalivo::TCellRect>& Selection() const { return selection_; }

    [[nodiscard]] const kalivo::TLcdMatrix& Matrix() const { return Dots; }
    void SetMatrix(const kalivo::TLcdMatrix& dots); // keeps this LCD's size; repaints
    [[nodiscard]] TPicture* Picture() const { return Image; }
    [[nodiscard]] int PixelWidth() const { return pixelWidth_; }
    [[nodiscard]] int PixelHeight() const { return pixelHeight_; }

private:
    void Shift(void (kalivo::TLcdMatrix::*move)(bool), bool wrap);

    TPicture* Image = nullptr;
    int CellWidth = 6;
    int CellHeight = 9;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    kalivo::TLcdMatrix Dots;
    kalivo::TLcdMatrix reference_;
    kalivo::TMirror mirror_ = kalivo::TMirror::Off;
    std::optional<kalivo::TCellRect> selection_;
    TLcd* Linked = nullptr;
    int cursorColumn_ = 0;
    int cursorRow_ = 0;
};
