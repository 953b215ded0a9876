#pragma once

#include "lcd/Pixels.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kalivo {

// A picture as the bytes of an image file: 24-bit uncompressed BMP, or PNG of 8-bit RGB.
// Both throw std::runtime_error for a null picture or when encoding fails.
[[nodiscard]] std::vector<std::uint8_t> EncodeBmp(const TPixels& pixels);
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const TPixels& pixels);

// The formats a picture is saved in, by the name and the file name extension they go by.
struct TImageFormat {
    std::string_view Name;      // "png"
    std::string_view Extension; // ".png"
    std::vector<std::uint8_t> (*Encode)(const TPixels& pixels);
};
inline constexpr std::array<TImageFormat, 2> kImageFormats{{{"png", ".png", EncodePng}, {"bmp", ".bmp", EncodeBmp}}};

} // namespace kalivo
