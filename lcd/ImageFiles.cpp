// The one place the image library is compiled in.
#include "lcd/ImageFiles.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <stdexcept>

namespace kalivo {
namespace {

// Files saved before the encoder moved into the core carried the pixel data's size and a
// resolution of 96 dots per inch; the encoder leaves both zero, and readers may look at them.
constexpr std::size_t kBmpImageSizeField = 34;
constexpr std::size_t kBmpResolutionFields = 38;
constexpr std::uint32_t kPixelsPerMetreAt96Dpi = 3780;

void Append(void* context, void* data, int size)
{
    auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void RequirePicture(const TPixels& pixels)
{
    if (pixels.IsNull())
        throw std::runtime_error("A picture without pixels cannot be encoded");
}

[[noreturn]] void EncodingFailed()
{
    throw std::runtime_error("The picture could not be encoded");
}

} // namespace

std::vector<std::uint8_t> EncodeBmp(const TPixels& pixels)
{
    RequirePicture(pixels);
    std::vector<std::uint8_t> bytes;
    if (!stbi_write_bmp_to_func(Append, &bytes, pixels.Width(), pixels.Height(), TPixels::kBytesPerPixel,
                                pixels.Bytes().data()))
        EncodingFailed();
    const auto paddedLine = static_cast<std::uint32_t>((pixels.BytesPerLine() + 3) / 4 * 4);
    PutLittleEndian(bytes, kBmpImageSizeField, paddedLine * static_cast<std::uint32_t>(pixels.Height()));
    PutLittleEndian(bytes, kBmpResolutionFields, kPixelsPerMetreAt96Dpi);
    PutLittleEndian(bytes, kBmpResolutionFields + 4, kPixelsPerMetreAt96Dpi);
    return bytes;
}

std::vector<std::uint8_t> EncodePng(const TPixels& pixels)
{
    RequirePicture(pixels);
    std::vector<std::uint8_t> bytes;
    if (!stbi_write_png_to_func(Append, &bytes, pixels.Width(), pixels.Height(), TPixels::kBytesPerPixel,
                                pixels.Bytes().data(), pixels.BytesPerLine()))
        EncodingFailed();
    return bytes;
}

} // namespace kalivo
