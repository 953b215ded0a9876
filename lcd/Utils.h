#pragma once

#include <cstdint>
#include <optional>

namespace kalivo {

// The watch's own character codes 0..85; each entry is a Windows-1252 byte.
inline constexpr int kCharTableSize = 86;
inline constexpr std::uint8_t kFillerByte = 0xB2;
// What a filler code reads back as: a character that no entry holds.
inline constexpr std::uint8_t kFillerChar = 0x7F;

// The Windows-1252 byte shown for a watch character code.
[[nodiscard]] std::uint8_t CodeToChar(std::uint8_t code);
// On success position is the 1-based place of the first entry equal to ch (code = position - 1); else 0.
[[nodiscard]] bool CharToCode(std::uint8_t ch, int& position);

// Windows-1252 to Unicode and back, for the bytes the table can hold.
[[nodiscard]] char32_t Cp1252ToUnicode(std::uint8_t ch);
[[nodiscard]] std::optional<std::uint8_t> UnicodeToCp1252(char32_t ch);

} // namespace kalivo
