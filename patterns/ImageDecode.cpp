#include "patterns/ImageDecode.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace kalivo {
namespace {

constexpr int kChannels = 4;

// The file's bytes as the decoder reads them. The decoder would read zeros past the end of a cut
// file and call it a picture, so a read past the end is noted and fails the decoding.
struct TReader {
    std::span<const std::uint8_t> Bytes;
    std::size_t Position = 0;
    bool Overrun = false;

    [[nodiscard]] std::size_t Remaining() const { return Bytes.size() - Position; }
};

int Read(void* user, char* data, int size)
{
    auto& reader = *static_cast<TReader*>(user);
    if (reader.Remaining() == 0) {
        reader.Overrun = true;
        return 0;
    }
    const std::size_t count = std::min(reader.Remaining(), static_cast<std::size_t>(std::max(size, 0)));
    std::memcpy(data, reader.Bytes.data() + reader.Position, count);
    reader.Position += count;
    return static_cast<int>(count);
}

// A negative count steps back over bytes already read.
void Skip(void* user, int count)
{
    auto& reader = *static_cast<TReader*>(user);
    if (count < 0) {
        reader.Position -= std::min(reader.Position, static_cast<std::size_t>(-static_cast<long long>(count)));
    } else if (static_cast<std::size_t>(count) > reader.Remaining()) {
        reader.Overrun = true;
        reader.Position = reader.Bytes.size();
    } else {
        reader.Position += static_cast<std::size_t>(count);
    }
}

int AtEnd(void* user)
{
    return static_cast<TReader*>(user)->Remaining() == 0 ? 1 : 0;
}

constexpr stbi_io_callbacks kCallbacks{Read, Skip, AtEnd};

struct TStbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

} // namespace

std::optional<TDecodedImage> DecodeImage(std::span<const std::uint8_t> bytes)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    TReader header{bytes};
    if (!stbi_info_from_callbacks(&kCallbacks, &header, &width, &height, &channels) || width <= 0 || height <= 0
        || static_cast<long long>(width) * height > kMaxDecodedPixels)
        return std::nullopt;
    TReader reader{bytes};
    const std::unique_ptr<stbi_uc, TStbFree> pixels(
        stbi_load_from_callbacks(&kCallbacks, &reader, &width, &height, &channels, kChannels));
    if (!pixels || reader.Overrun)
        return std::nullopt;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
    return TDecodedImage{width, height, std::vector<std::uint8_t>(pixels.get(), pixels.get() + size)};
}

} // namespace kalivo
