/*
 * Keeps a matrix as one byte per dot, column after column in a single vector, so the dots of a
 * column are adjacent and neighbours in a row lie rows_ apart. Single-dot calls check their
 * position each time; the bit methods clip a whole line once and then step through it; shifts and
 * flips use the unchecked At, so their loop limits must stay inside the matrix. Each byte has to
 * be exactly 0 or 1, because toggling, inverting, bit packing and comparison work on the raw
 * value.
 */
#include "lcd/LcdMatrix.h"

#include <algorithm>
#include <utility>

namespace kalivo {

// A negative size becomes 0. The vector's size is taken from the clamped members, which works
// because they are declared before dots_.
TLcdMatrix::TLcdMatrix(int columns, int rows)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)),
      dots_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0)
{
}

bool TLcdMatrix::Contains(int column, int row) const
{
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

void TLcdMatrix::SetDot(int column, int row, bool lit)
{
    if (Contains(column, row))
        At(column, row) = lit ? 1 : 0;
}

bool TLcdMatrix::GetDot(int column, int row) const
{
    // The bounds test must come first: with 5 rows, column 0 row 5 would give index 5, which is
    // column 1 row 0.
    return Contains(column, row) && dots_[static_cast<std::size_t>(column * rows_ + row)] != 0;
}

void TLcdMatrix::ToggleDot(int column, int row)
{
    if (Contains(column, row))
        At(column, row) ^= 1;
}

namespace {

// The bits [begin, end) of count bits from first whose dots lie inside a line of size dots: the
// line is read and written whole, its bounds checked once.
struct TBitRange {
    int Begin;
    int End;
};

// With size 5, first -2 and count 5 give bits 2 to 4, and first 3 gives bits 0 and 1. A line
// wholly outside, such as first 7, gives Begin equal to End, which callers take as nothing to do.
[[nodiscard]] TBitRange BitsInside(int first, int count, int size)
{
    const int begin = first < 0 ? -first : 0;
    const int end = size - first < count ? size - first : count;
    return {begin, end > begin ? end : begin};
}

// The bits `inside` of a line whose dots lie `stride` apart (1 in a column, the column height in
// a row), bit inside.Begin's dot at `at`; callers find `at` only for a range that holds a dot.
[[nodiscard]] std::uint32_t LineBits(const std::vector<std::uint8_t>& dots, std::size_t at, std::size_t stride,
                                     TBitRange inside)
{
    std::uint32_t bits = 0;
    // A bit keeps its number when earlier ones are clipped, so clipped positions stay 0. Shifting
    // a 32-bit value limits bit to 31.
    for (int bit = inside.Begin; bit < inside.End; ++bit, at += stride)
        bits |= static_cast<std::uint32_t>(dots[at]) << bit;
    return bits;
}

void SetLineBits(std::vector<std::uint8_t>& dots, std::size_t at, std::size_t stride, TBitRange inside,
                 std::uint32_t bits)
{
    // Dots of clipped bits are left as they were; the mask stores just 0 or 1.
    for (int bit = inside.Begin; bit < inside.End; ++bit, at += stride)
        dots[at] = static_cast<std::uint8_t>(bits >> bit & 1u);
}

} // namespace

std::uint32_t TLcdMatrix::ColumnBits(int column, int firstRow, int count) const
{
    const TBitRange inside = BitsInside(firstRow, count, rows_);
    if (column < 0 || column >= columns_ || inside.Begin == inside.End)
        return 0;
    // The first dot read belongs to bit Begin, not bit 0, so the row is moved on by the same
    // amount.
    return LineBits(dots_, Index(column, firstRow + inside.Begin), 1, inside);
}

void TLcdMatrix::SetColumnBits(int column, int firstRow, int count, std::uint32_t bits)
{
    const TBitRange inside = BitsInside(firstRow, count, rows_);
    if (column < 0 || column >= columns_ || inside.Begin == inside.End)
        return;
    SetLineBits(dots_, Index(column, firstRow + inside.Begin), 1, inside, bits);
}

std::uint32_t TLcdMatrix::RowBits(int row, int firstColumn, int count) const
{
    const TBitRange inside = BitsInside(firstColumn, count, columns_);
    if (row < 0 || row >= rows_ || inside.Begin == inside.End)
        return 0;
    // The next dot of a row is one whole column further on, hence the stride of rows_.
    return LineBits(dots_, Index(firstColumn + inside.Begin, row), static_cast<std::size_t>(rows_), inside);
}

void TLcdMatrix::SetRowBits(int row, int firstColumn, int count, std::uint32_t bits)
{
    const TBitRange inside = BitsInside(firstColumn, count, columns_);
    if (row < 0 || row >= rows_ || inside.Begin == inside.End)
        return;
    SetLineBits(dots_, Index(firstColumn + inside.Begin, row), static_cast<std::size_t>(rows_), inside, bits);
}

void TLcdMatrix::ShiftLeft(bool wrap)
{
    // A matrix can have rows but no columns, and then At(0, r) would lie outside the vector.
    if (columns_ == 0)
        return;
    for (int r = 0; r < rows_; ++r) {
        // The edge dot is saved before the loop overwrites it. With a single column the loop does
        // nothing and the dot is kept or cleared by wrap alone.
        const std::uint8_t save = At(0, r);
        for (int c = 1; c < columns_; ++c)
            At(c - 1, r) = At(c, r);
        At(columns_ - 1, r) = wrap ? save : 0;
    }
}

void TLcdMatrix::ShiftRight(bool wrap)
{
    if (columns_ == 0)
        return;
    for (int r = 0; r < rows_; ++r) {
        const std::uint8_t save = At(columns_ - 1, r);
        // Runs from the right so that each dot is moved before its place is overwritten; the other
        // direction would spread column 0 over the whole row.
        for (int c = columns_ - 2; c >= 0; --c)
            At(c + 1, r) = At(c, r);
        At(0, r) = wrap ? save : 0;
    }
}

void TLcdMatrix::ShiftUp(bool wrap)
{
    if (rows_ == 0)
        return;
    for (int c = 0; c < columns_; ++c) {
        const std::uint8_t save = At(c, 0);
        for (int r = 1; r < rows_; ++r)
            At(c, r - 1) = At(c, r);
        At(c, rows_ - 1) = wrap ? save : 0;
    }
}

void TLcdMatrix::ShiftDown(bool wrap)
{
    if (rows_ == 0)
        return;
    for (int c = 0; c < columns_; ++c) {
        const std::uint8_t save = At(c, rows_ - 1);
        // From the bottom up, for the same reason as in ShiftRight.
        for (int r = rows_ - 2; r >= 0; --r)
            At(c, r + 1) = At(c, r);
        At(c, 0) = wrap ? save : 0;
    }
}

void TLcdMatrix::Clear()
{
    std::fill(dots_.begin(), dots_.end(), std::uint8_t{0});
}

void TLcdMatrix::Invert()
{
    for (std::uint8_t& dot : dots_)
        dot ^= 1;
}

void TLcdMatrix::FlipLeftRight()
{
    // Stops at half the columns, since going on would swap the pairs back; the middle column of an
    // odd count stays in place.
    for (int c = 0; c < columns_ / 2; ++c)
        for (int r = 0; r < rows_; ++r)
            std::swap(At(c, r), At(columns_ - 1 - c, r));
}

void TLcdMatrix::FlipTopBottom()
{
    for (int c = 0; c < columns_; ++c)
        for (int r = 0; r < rows_ / 2; ++r)
            std::swap(At(c, r), At(c, rows_ - 1 - r));
}

void TLcdMatrix::CopyTo(TLcdMatrix& destination) const
{
    // SetDot checks against the destination's own size, so the two matrices may differ in size.
    for (int c = 0; c < columns_; ++c)
        for (int r = 0; r < rows_; ++r)
            destination.SetDot(c, r, GetDot(c, r));
}

DayPatterns BlankDays()
{
    // The array starts with 0 by 0 matrices, which would ignore every SetDot, so each gets a
    // sized, unlit copy.
    DayPatterns days;
    days.fill(TLcdMatrix(kDayColumns, kDayRows));
    return days;
}

DigitPatterns BlankDigits()
{
    DigitPatterns digits;
    digits.fill(TLcdMatrix(kDigitColumns, kDigitRows));
    return digits;
}

std::uint8_t GetLCDCol(const TLcdMatrix& lcd, int column)
{
    // Five bits give at most 31, so the cast loses nothing. A column outside the matrix gives 0.
    return static_cast<std::uint8_t>(lcd.ColumnBits(column, 0, kDayRows));
}

void SetColLCD(TLcdMatrix& lcd, int column, std::uint8_t value)
{
    lcd.SetColumnBits(column, 0, kDayRows, value);
}

} // namespace kalivo
