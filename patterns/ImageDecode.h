#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kalivo {

// A decoded picture: four bytes a pixel (red, green, blue, alpha), rows from the top, no padding.
struct TDecodedImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
};

// The largest picture decoded, in pixels; a header that claims more is refused before decoding.
inline constexpr long long kMaxDecodedPixels = 1LL << 24;
// The most bytes a PNG's pixel data may inflate to: the most pixels at four bytes each, each in a
// row of its own with its filter byte. Decoding takes about twice this and the file's bytes at most.
inline constexpr std::size_t kMaxInflatedSize = static_cast<std::size_t>(kMaxDecodedPixels) * 5;

// A BMP or PNG picture from its file's bytes; nullopt for anything else, also for a cut file.
[[nodiscard]] std::optional<TDecodedImage> DecodeImage(std::span<const std::uint8_t> bytes);

} // namespace kalivo
