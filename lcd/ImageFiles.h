#pragma once

#include "lcd/Pixels.h"

#include <cstdint>
#include <vector>

namespace kalivo {

// A picture as the bytes of an image file: 24-bit uncompressed BMP, or PNG of 8-bit RGB.
// Both throw std::runtime_error for a null picture or when encoding fails.
[[nodiscard]] std::vector<std::uint8_t> EncodeBmp(const TPixels& pixels);
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const TPixels& pixels);

} // namespace kalivo
