#include "lcd/LcdMatrix.h"

#include <algorithm>
#include <utility>

namespace kalivo {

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

[[nodiscard]] TBitRange BitsInside(int first, int count, int size)
{
    const int begin = first < 0 ? -first : 0;
    const int end = size - first < count ? size - first : count;
    return {begin, end > begin ? end : begin};
}

} // namespace

std::uint32_t TLcdMatrix::ColumnBits(int column, int firstRow, int count) const
{
    std::uint32_t bits = 0;
    if (column < 0 || column >= columns_)
        return bits;
    // A column's dots lie side by side.
    const TBitRange inside = BitsInside(firstRow, count, rows_);
    if (inside.Begin == inside.End)
        return bits;
    const std::uint8_t* dot = dots_.data() + Index(column, firstRow + inside.Begin);
    for (int bit = inside.Begin; bit < inside.End; ++bit, ++dot)
        bits |= static_cast<std::uint32_t>(*dot) << bit;
    return bits;
}

void TLcdMatrix::SetColumnBits(int column, int firstRow, int count, std::uint32_t bits)
{
    if (column < 0 || column >= columns_)
        return;
    const TBitRange inside = BitsInside(firstRow, count, rows_);
    if (inside.Begin == inside.End)
        return;
    std::uint8_t* dot = dots_.data() + Index(column, firstRow + inside.Begin);
    for (int bit = inside.Begin; bit < inside.End; ++bit, ++dot)
        *dot = static_cast<std::uint8_t>(bits >> bit & 1u);
}

std::uint32_t TLcdMatrix::RowBits(int row, int firstColumn, int count) const
{
    std::uint32_t bits = 0;
    if (row < 0 || row >= rows_)
        return bits;
    const TBitRange inside = BitsInside(firstColumn, count, columns_);
    if (inside.Begin == inside.End)
        return bits;
    // A row's dots lie a column apart.
    const auto stride = static_cast<std::size_t>(rows_);
    std::size_t at = Index(firstColumn + inside.Begin, row);
    for (int bit = inside.Begin; bit < inside.End; ++bit, at += stride)
        bits |= static_cast<std::uint32_t>(dots_[at]) << bit;
    return bits;
}

void TLcdMatrix::SetRowBits(int row, int firstColumn, int count, std::uint32_t bits)
{
    if (row < 0 || row >= rows_)
        return;
    const TBitRange inside = BitsInside(firstColumn, count, columns_);
    if (inside.Begin == inside.End)
        return;
    const auto stride = static_cast<std::size_t>(rows_);
    std::size_t at = Index(firstColumn + inside.Begin, row);
    for (int bit = inside.Begin; bit < inside.End; ++bit, at += stride)
        dots_[at] = static_cast<std::uint8_t>(bits >> bit & 1u);
}

void TLcdMatrix::ShiftLeft(bool wrap)
{
    if (columns_ == 0)
        return;
    for (int r = 0; r < rows_; ++r) {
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
    for (int c = 0; c < columns_; ++c)
        for (int r = 0; r < rows_; ++r)
            destination.SetDot(c, r, GetDot(c, r));
}

DayPatterns BlankDays()
{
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

} // namespace kalivo
