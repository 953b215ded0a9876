#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "lcd/LcdMatrix.h"

namespace kalivo {

inline constexpr std::size_t kDayBlockSize = 84;
inline constexpr std::size_t kDigitBlockSize = 160;
inline constexpr std::size_t kLetterBlockSize = 2;
inline constexpr std::size_t kVersionBlockSize = 3;
// Offset of the count of selected watches inside the version block.
inline constexpr std::size_t kCountOffset = 2;

[[nodiscard]] std::array<std::uint8_t, kDayBlockSize> EncodeDayBlock(const DayPatterns& days);
void DecodeDayBlock(std::span<const std::uint8_t, kDayBlockSize> block, DayPatterns& days);

[[nodiscard]] std::array<std::uint8_t, kDigitBlockSize> EncodeDigitBlock(const DigitPatterns& digits);
// Clears each digit before lighting its dots, so the result is exactly the block.
void DecodeDigitBlock(std::span<const std::uint8_t, kDigitBlockSize> block, DigitPatterns& digits);

} // namespace kalivo
