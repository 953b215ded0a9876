#pragma once

#include "lcd/LcdMatrix.h"
#include "patterns/ImageDecode.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace kalivo {

enum class TPictureKind { Days, Digits };

// A picture that holds no patterns of the kind asked for. The text begins with what the picture
// is ("is 100 x 20 pixels") so that it reads after the file's name, and goes on with the sizes
// that are read.
class TPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The picture sizes read for a kind: the preview picture, a preview window's client area with the
// preview picture at x 4, y 3, and one pixel a dot.
[[nodiscard]] std::string PictureSizesText(TPictureKind kind);
// Whether the picture is one of those: of a size read, and a larger one with the preview picture's
// grid at x 4, y 3.
[[nodiscard]] bool IsPictureRead(TPictureKind kind, const TDecodedImage& image);

// The patterns a picture shows, a dark dot or cell being lit; throws TPictureError for a picture
// that is none of those, or for bytes that are no BMP or PNG picture.
[[nodiscard]] DayPatterns DaysFromImage(const TDecodedImage& image);
[[nodiscard]] DigitPatterns DigitsFromImage(const TDecodedImage& image);
[[nodiscard]] DayPatterns DaysFromPicture(std::span<const std::uint8_t> bytes);
[[nodiscard]] DigitPatterns DigitsFromPicture(std::span<const std::uint8_t> bytes);

// Picture files larger than this are not read at all.
inline constexpr std::size_t kMaxPictureFileSize = 64u << 20;

} // namespace kalivo
