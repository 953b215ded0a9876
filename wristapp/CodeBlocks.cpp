/*
 * Converts day and digit patterns to and from the fixed-size byte blocks of the code file. A day
 * column takes one byte, and the days follow one another. A digit column has more rows than a byte
 * has bits, so its two parts lie in two halves of the block at the same offset. Encoding and
 * decoding share the offset functions and must stay mirror images of each other.
 */
#include "wristapp/CodeBlocks.h"

namespace kalivo {
namespace {

// A digit is stored as two column bytes: rows 0..4 in the upper half, rows 5..10 in the lower.
constexpr int kUpperRows = 5;
constexpr int kLowerFirstRow = kUpperRows;
constexpr int kLowerRows = kDigitRows - kUpperRows;
constexpr std::uint32_t kUpperMask = (1u << kUpperRows) - 1;
constexpr std::uint32_t kLowerMask = (1u << kLowerRows) - 1;
// Start of the lower halves, which follow the upper halves of all digits: byte 80 of 160.
constexpr std::size_t kLowerHalf = static_cast<std::size_t>(kDigitCount * kDigitColumns);
static_assert(kDayBlockSize == static_cast<std::size_t>(kDayCount * kDayColumns));
static_assert(kDigitBlockSize == 2 * kLowerHalf);

[[nodiscard]] std::size_t DayOffset(int day, int column)
{
    return static_cast<std::size_t>(day * kDayColumns + column);
}

[[nodiscard]] std::size_t DigitOffset(int digit, int column)
{
    return static_cast<std::size_t>(digit * kDigitColumns + column);
}

} // namespace

std::array<std::uint8_t, kDayBlockSize> EncodeDayBlock(const DayPatterns& days)
{
    std::array<std::uint8_t, kDayBlockSize> block{};
    for (int day = 0; day < kDayCount; ++day)
        for (int column = 0; column < kDayColumns; ++column)
            block[DayOffset(day, column)] = GetLCDCol(days[static_cast<std::size_t>(day)], column);
    return block;
}

// Unlike DecodeDigitBlock this clears nothing first; each column is handed to SetColLCD as it is.
void DecodeDayBlock(std::span<const std::uint8_t, kDayBlockSize> block, DayPatterns& days)
{
    for (int day = 0; day < kDayCount; ++day)
        for (int column = 0; column < kDayColumns; ++column)
            SetColLCD(days[static_cast<std::size_t>(day)], column, block[DayOffset(day, column)]);
}

std::array<std::uint8_t, kDigitBlockSize> EncodeDigitBlock(const DigitPatterns& digits)
{
    std::array<std::uint8_t, kDigitBlockSize> block{};
    for (int digit = 0; digit < kDigitCount; ++digit) {
        const TLcdMatrix& lcd = digits[static_cast<std::size_t>(digit)];
        for (int column = 0; column < kDigitColumns; ++column) {
            const std::size_t offset = DigitOffset(digit, column);
            // Bit 0 is row 0. Bits 0x41, rows 0 and 6, split into 0x01 for the upper byte and 0x41
            // >> 5 = 0x02 for the lower.
            const std::uint32_t bits = lcd.ColumnBits(column, 0, kDigitRows);
            block[offset] = static_cast<std::uint8_t>(bits & kUpperMask);
            block[kLowerHalf + offset] = static_cast<std::uint8_t>(bits >> kLowerFirstRow);
        }
    }
    return block;
}

void DecodeDigitBlock(std::span<const std::uint8_t, kDigitBlockSize> block, DigitPatterns& digits)
{
    for (int digit = 0; digit < kDigitCount; ++digit) {
        TLcdMatrix& lcd = digits[static_cast<std::size_t>(digit)];
        lcd.Clear();
        for (int column = 0; column < kDigitColumns; ++column) {
            const std::size_t offset = DigitOffset(digit, column);
            // The masks drop stray high bits of both bytes; unmasked, bit 5 of an upper byte would
            // light row 5, which belongs to the lower byte.
            const std::uint32_t lower = block[kLowerHalf + offset] & kLowerMask;
            lcd.SetColumnBits(column, 0, kDigitRows, (block[offset] & kUpperMask) | lower << kLowerFirstRow);
        }
    }
}

} // namespace kalivo
