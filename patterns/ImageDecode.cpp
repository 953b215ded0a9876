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
#include <string_view>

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

[[nodiscard]] std::uint32_t LittleEndian16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8;
}

[[nodiscard]] std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16
           | static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// A BMP holds every row its header claims, each of whole bytes at the bits a pixel that the header
// gives. A shorter file is cut: refused before the decoder fills the whole picture with zeros only
// to fail at its end.
[[nodiscard]] bool IsCutBmp(std::span<const std::uint8_t> bytes, int width, int height)
{
    constexpr std::size_t kInfoSizeAt = 14;
    constexpr std::size_t kOldInfoSize = 12; // whose bits a pixel lie 4 bytes earlier
    constexpr std::size_t kBitsAt = 28;
    if (bytes.size() < kBitsAt + 2)
        return true;
    const std::size_t bitsAt = bytes[kInfoSizeAt] == kOldInfoSize ? kBitsAt - 4 : kBitsAt;
    const std::size_t bits = std::max<std::size_t>(LittleEndian16(bytes, bitsAt), 1);
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * bits + 7) / 8;
    return bytes.size() / rowBytes < static_cast<std::size_t>(height);
}

// A PNG's chunks, up to the end chunk's header, each hold the bytes their length claims and a CRC.
// One that claims more is cut: refused before the decoder allocates what it claims, which a file
// of a hundred bytes can make gigabytes.
[[nodiscard]] bool IsCutPng(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kChunkHeaderSize = 8; // length, type
    constexpr std::size_t kCrcSize = 4;
    constexpr std::uint32_t kEndType = 0x49454E44; // "IEND"
    for (std::size_t at = kSignatureSize; bytes.size() - at >= kChunkHeaderSize;) {
        if (BigEndian32(bytes, at + 4) == kEndType)
            return false;
        const std::size_t length = BigEndian32(bytes, at);
        const std::size_t rest = bytes.size() - at - kChunkHeaderSize;
        if (length > rest || rest - length < kCrcSize)
            return true;
        at += kChunkHeaderSize + length + kCrcSize;
    }
    return true;
}

[[nodiscard]] bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view signature)
{
    return bytes.size() >= signature.size()
           && std::equal(signature.begin(), signature.end(), bytes.begin(),
                         [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

[[nodiscard]] bool IsCut(std::span<const std::uint8_t> bytes, int width, int height)
{
    if (StartsWith(bytes, "BM"))
        return IsCutBmp(bytes, width, height);
    return StartsWith(bytes, "\x89PNG\r\n\x1A\n") && IsCutPng(bytes);
}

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
        || static_cast<long long>(width) * height > kMaxDecodedPixels || IsCut(bytes, width, height))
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
