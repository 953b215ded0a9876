/*
 * Converts between table codes, Windows-1252 bytes and Unicode. The table is built at compile
 * time; CodeToChar indexes it and CharToCode searches it.
 */
#include "lcd/Utils.h"

#include <array>

namespace kalivo {
namespace {

constexpr std::array<std::uint8_t, kCharTableSize> MakeTable()
{
    // The order is the encoding, as a byte's index is its code: digits 0 to 9, space 10, letters
    // 11 to 36, punctuation 37 to 68, the final list from 69.
    std::array<std::uint8_t, kCharTableSize> table{};
    int code = 0;
    for (std::uint8_t ch = '0'; ch <= '9'; ++ch)
        table[code++] = ch;
    table[code++] = ' ';
    for (std::uint8_t ch = 'A'; ch <= 'Z'; ++ch)
        table[code++] = ch;
    for (std::uint8_t ch = 0x21; ch <= 0x2F; ++ch)
        table[code++] = ch;
    for (std::uint8_t ch = 0x3A; ch <= 0x40; ++ch)
        table[code++] = ch;
    for (std::uint8_t ch = 0x5B; ch <= 0x60; ++ch)
        table[code++] = ch;
    for (std::uint8_t ch = 0x7B; ch <= 0x7E; ++ch)
        table[code++] = ch;
    for (std::uint8_t ch : {0x24, 0x80, 0xA3, 0xB2, 0xC4, 0xB2, 0xB2, 0xE7, 0xF1, 0xF6,
                            0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB0})
        table[code++] = ch;
    return table;
}

constexpr auto kTable = MakeTable();
// Stops the build if a change to an earlier run moves the final list.
static_assert(kTable[69] == 0x24 && kTable[70] == 0x80 && kTable[85] == 0xB0);

} // namespace

std::uint8_t CodeToChar(std::uint8_t code)
{
    if (code >= kCharTableSize)
        return ' ';
    const std::uint8_t entry = kTable[code];
    // The filler byte stands at several codes and is replaced on the way out; CharToCode refuses
    // it, so it has no way back.
    return entry == kFillerByte ? kFillerChar : entry;
}

bool CharToCode(std::uint8_t ch, int& position)
{
    position = 0;
    if (ch == kFillerByte)
        return false;
    // The first match wins: 0x24 is at codes 40 and 69 and yields position 41. Positions are one
    // above the code, and 0 means not found.
    for (int code = 0; code < kCharTableSize; ++code) {
        if (kTable[static_cast<std::size_t>(code)] == ch) {
            position = code + 1;
            return true;
        }
    }
    return false;
}

char32_t Cp1252ToUnicode(std::uint8_t ch)
{
    // The euro sign is the only byte of the table whose code point differs from Latin-1.
    return ch == 0x80 ? U'\u20AC' : static_cast<char32_t>(ch);
}

std::optional<std::uint8_t> UnicodeToCp1252(char32_t ch)
{
    // Tested first, because the euro's code point is above 0xFF and would be turned away below.
    if (ch == U'\u20AC')
        return std::uint8_t{0x80};
    // 0x80..0x9F are other Windows-1252 characters, none of them in the table.
    if (ch > 0xFF || (ch >= 0x80 && ch <= 0x9F))
        return std::nullopt;
    return static_cast<std::uint8_t>(ch);
}

} // namespace kalivo
