#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kalivo {

// The dots of one dot matrix, indexed [column][row] from the top-left; true is lit.
class TLcdMatrix {
public:
    TLcdMatrix() = default;
    TLcdMatrix(int columns, int rows);

    [[nodiscard]] int Columns() const { return columns_; }
    [[nodiscard]] int Rows() const { return rows_; }
    [[nodiscard]] bool Contains(int column, int row) const;

    // Out-of-range indices are ignored, so a stray position never writes outside the matrix.
    void SetDot(int column, int row, bool lit);
    [[nodiscard]] bool GetDot(int column, int row) const;
    void ToggleDot(int column, int row);
    // Up to 32 dots of a column from firstRow down, or of a row from firstColumn rightwards, as bits:
    // bit i is the i-th dot. Dots outside the matrix read unlit and are not set, as with GetDot
    // and SetDot; the pattern files and blocks are read and written this way.
    [[nodiscard]] std::uint32_t ColumnBits(int column, int firstRow, int count) const;
    void SetColumnBits(int column, int firstRow, int count, std::uint32_t bits);
    [[nodiscard]] std::uint32_t RowBits(int row, int firstColumn, int count) const;
    void SetRowBits(int row, int firstColumn, int count, std::uint32_t bits);

    // With wrap the line that leaves re-enters on the opposite side; without it the new line is off.
    void ShiftLeft(bool wrap);
    void ShiftRight(bool wrap);
    void ShiftUp(bool wrap);
    void ShiftDown(bool wrap);

    void Clear();
    void Invert();
    // Mirrors the columns (the left edge becomes the right edge) or the rows.
    void FlipLeftRight();
    void FlipTopBottom();
    // Dots outside the destination are dropped; destination dots beyond this matrix keep their values.
    void CopyTo(TLcdMatrix& destination) const;

    friend bool operator==(const TLcdMatrix&, const TLcdMatrix&) = default;

private:
    [[nodiscard]] std::size_t Index(int column, int row) const { return static_cast<std::size_t>(column * rows_ + row); }
    [[nodiscard]] std::uint8_t& At(int column, int row) { return dots_[Index(column, row)]; }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> dots_;
};

inline constexpr int kDayColumns = 12;
inline constexpr int kDayRows = 5;
inline constexpr int kDayCount = 7;
inline constexpr int kDigitColumns = 8;
inline constexpr int kDigitRows = 11;
inline constexpr int kDigitCount = 10;

// Sunday first.
using DayPatterns = std::array<TLcdMatrix, kDayCount>;
// Digit 0 first.
using DigitPatterns = std::array<TLcdMatrix, kDigitCount>;

// Bit r is the dot of row r (row 0 at the top) of a 5-row column, as the wristapp and the day
// pattern file store it; bits 5 to 7 are 0.
[[nodiscard]] std::uint8_t GetLCDCol(const TLcdMatrix& lcd, int column);
// Sets rows 0 to 4 of the column from bits 0 to 4; the upper bits are ignored.
void SetColLCD(TLcdMatrix& lcd, int column, std::uint8_t value);

[[nodiscard]] DayPatterns BlankDays();
[[nodiscard]] DigitPatterns BlankDigits();

} // namespace kalivo
