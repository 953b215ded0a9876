#pragma once

#include "lcd/LcdMatrix.h"

#include <cstdint>
#include <vector>

namespace kalivo {

// The bytes of one pattern as the code file stores them: a byte per column of each band of rows,
// the first band's columns first. A day pattern (5 rows) is one band, 12 bytes; a digit (11 rows)
// two, rows 0 to 4 and rows 5 to 10, 16 bytes. Bit i of a byte is the band's i-th row.
struct TByteBand {
    int FirstRow;
    int Rows;
};

[[nodiscard]] std::vector<TByteBand> ByteBands(int rows);
[[nodiscard]] int ByteCount(int columns, int rows);
[[nodiscard]] std::vector<std::uint8_t> PatternBytes(const TLcdMatrix& pattern);
// The byte's column and band; a byte outside the pattern is refused with std::out_of_range.
struct TByteDots {
    int Column;
    TByteBand Band;
};
[[nodiscard]] TByteDots DotsOfByte(int columns, int rows, int index);
// The byte that holds a dot.
[[nodiscard]] int ByteOfDot(int columns, int rows, int column, int row);
// Sets the byte's dots from its bits; bits beyond its band are ignored.
void SetPatternByte(TLcdMatrix& pattern, int index, std::uint8_t value);
// A pattern of that size from exactly ByteCount bytes; std::invalid_argument for any other count.
[[nodiscard]] TLcdMatrix PatternFromBytes(int columns, int rows, const std::vector<std::uint8_t>& bytes);

} // namespace kalivo
