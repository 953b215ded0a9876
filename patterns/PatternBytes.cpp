/*
 * Converts between a dot matrix and its column bytes. ByteBands decides the split of the rows, and
 * counting, reading and writing build on it; ByteOfDot tests the same split itself, so the two
 * must change together. Loading goes from PatternFromBytes through SetPatternByte to DotsOfByte,
 * whose index arithmetic must match the loop order in PatternBytes.
 */
#include "patterns/PatternBytes.h"

#include <stdexcept>

namespace kalivo {
namespace {

// The code file keeps at most five rows in a byte's low bits, the rest of a digit in a second byte.
constexpr int kFirstBandRows = 5;

} // namespace

std::vector<TByteBand> ByteBands(int rows)
{
    if (rows <= kFirstBandRows)
        return {{0, rows}};
    // The second band takes all remaining rows; up to 13 rows in total fit its byte.
    return {{0, kFirstBandRows}, {kFirstBandRows, rows - kFirstBandRows}};
}

int ByteCount(int columns, int rows)
{
    return columns * static_cast<int>(ByteBands(rows).size());
}

std::vector<std::uint8_t> PatternBytes(const TLcdMatrix& pattern)
{
    std::vector<std::uint8_t> bytes;
    for (const TByteBand& band : ByteBands(pattern.Rows()))
        for (int column = 0; column < pattern.Columns(); ++column)
            bytes.push_back(static_cast<std::uint8_t>(pattern.ColumnBits(column, band.FirstRow, band.Rows)));
    return bytes;
}

TByteDots DotsOfByte(int columns, int rows, int index)
{
    const std::vector<TByteBand> bands = ByteBands(rows);
    if (columns <= 0 || index < 0 || index >= columns * static_cast<int>(bands.size()))
        throw std::out_of_range("no such byte of the pattern");
    return {index % columns, bands[static_cast<std::size_t>(index / columns)]};
}

// Inverse of DotsOfByte, without its range check: with 8 columns and 11 rows, column 3, row 7
// gives 8 + 3 = 11.
int ByteOfDot(int columns, int rows, int column, int row)
{
    return row < kFirstBandRows || rows <= kFirstBandRows ? column : columns + column;
}

void SetPatternByte(TLcdMatrix& pattern, int index, std::uint8_t value)
{
    const TByteDots dots = DotsOfByte(pattern.Columns(), pattern.Rows(), index);
    // A band of 6 rows gives the mask 0x3F.
    pattern.SetColumnBits(dots.Column, dots.Band.FirstRow, dots.Band.Rows, value & ((1u << dots.Band.Rows) - 1));
}

TLcdMatrix PatternFromBytes(int columns, int rows, const std::vector<std::uint8_t>& bytes)
{
    if (static_cast<int>(bytes.size()) != ByteCount(columns, rows))
        throw std::invalid_argument("a pattern's bytes of another count");
    TLcdMatrix pattern(columns, rows);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        SetPatternByte(pattern, static_cast<int>(i), bytes[i]);
    return pattern;
}

} // namespace kalivo
