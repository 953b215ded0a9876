#include "patterns/ImageDecode.h"

#include "lcd/ByteOrder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <climits>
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
    const std::size_t bits = std::max<std::size_t>(ReadU16Le(bytes, bitsAt), 1);
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * bits + 7) / 8;
    return bytes.size() / rowBytes < static_cast<std::size_t>(height);
}

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

// Calls `take` with each chunk's type and data up to the end chunk. False when a chunk claims more
// bytes than the file holds (with its CRC) or no end chunk comes: the file is cut.
template <typename TTake>
[[nodiscard]] bool ForEachPngChunk(std::span<const std::uint8_t> bytes, TTake take)
{
    constexpr std::size_t kChunkHeaderSize = 8; // length, type
    constexpr std::size_t kCrcSize = 4;
    constexpr std::uint32_t kEndType = 0x49454E44; // "IEND"
    for (std::size_t at = kPngSignature.size(); bytes.size() - at >= kChunkHeaderSize;) {
        const std::uint32_t type = ReadU32Be(bytes, at + 4);
        if (type == kEndType)
            return true;
        const std::size_t length = ReadU32Be(bytes, at);
        const std::size_t rest = bytes.size() - at - kChunkHeaderSize;
        if (length > rest || rest - length < kCrcSize)
            return false;
        take(type, bytes.subspan(at + kChunkHeaderSize, length));
        at += kChunkHeaderSize + length + kCrcSize;
    }
    return false;
}

// A cut PNG is refused before the decoder allocates what its chunks claim, which a file of a
// hundred bytes can make gigabytes.
[[nodiscard]] bool IsCutPng(std::span<const std::uint8_t> bytes)
{
    return !ForEachPngChunk(bytes, [](std::uint32_t, std::span<const std::uint8_t>) {});
}

// What a PNG's header says of its rows.
struct TPngRows {
    std::size_t Width = 0;
    std::size_t Height = 0;
    std::size_t BitsPerPixel = 0;
    bool Interlaced = false;
};

[[nodiscard]] TPngRows PngRowsOf(std::span<const std::uint8_t> header)
{
    constexpr std::size_t kHeaderSize = 13;
    if (header.size() != kHeaderSize)
        return {};
    const std::size_t depth = header[8];
    const std::uint8_t colourType = header[9];
    // Grey, -, RGB, palette, grey and alpha, -, RGBA; any other type is refused by the decoder.
    constexpr std::array<std::size_t, 7> kChannels{1, 0, 3, 1, 2, 0, 4};
    const std::size_t channels = colourType < kChannels.size() ? kChannels[colourType] : 0;
    return {ReadU32Be(header, 0), ReadU32Be(header, 4), depth * channels, header[12] == 1};
}

// Each row starts with its filter byte; its pixels take whole bytes.
[[nodiscard]] std::size_t RowsSize(std::size_t width, std::size_t height, std::size_t bitsPerPixel)
{
    return width == 0 || height == 0 ? 0 : height * (1 + (width * bitsPerPixel + 7) / 8);
}

// The bytes a PNG's pixel data inflates to: its rows, or the rows of its seven interlace passes.
[[nodiscard]] std::size_t InflatedSize(const TPngRows& rows)
{
    if (!rows.Interlaced)
        return RowsSize(rows.Width, rows.Height, rows.BitsPerPixel);
    struct TPass {
        std::size_t Left, Top, Step, RowStep;
    };
    constexpr std::array<TPass, 7> kPasses{{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::size_t size = 0;
    for (const TPass& pass : kPasses) {
        const auto count = [](std::size_t total, std::size_t first, std::size_t step) {
            return total > first ? (total - first + step - 1) / step : 0;
        };
        size += RowsSize(count(rows.Width, pass.Left, pass.Step), count(rows.Height, pass.Top, pass.RowStep),
                         rows.BitsPerPixel);
    }
    return size;
}

// Whether a PNG's pixel data inflates to no more than its header's size needs, and to no more than
// kMaxInflatedSize. The decoder would grow its buffer for as long as the data goes on, so a file of
// a few megabytes could take gigabytes; here the same inflater writes into a buffer of the size
// needed and stops as soon as the data passes it.
[[nodiscard]] bool InflatesWithinNeed(std::span<const std::uint8_t> bytes)
{
    constexpr std::uint32_t kHeaderType = 0x49484452; // "IHDR"
    constexpr std::uint32_t kDataType = 0x49444154;   // "IDAT"
    constexpr std::uint32_t kAppleType = 0x43674249;  // "CgBI": raw deflate data, without zlib's header
    std::span<const std::uint8_t> header;
    std::size_t dataSize = 0;
    bool apple = false;
    (void)ForEachPngChunk(bytes, [&](std::uint32_t type, std::span<const std::uint8_t> data) {
        if (type == kHeaderType && header.empty())
            header = data;
        dataSize += type == kDataType ? data.size() : 0;
        apple = apple || type == kAppleType;
    });
    const std::size_t needed = InflatedSize(PngRowsOf(header));
    if (needed == 0 || needed > kMaxInflatedSize || dataSize > static_cast<std::size_t>(INT_MAX))
        return false;
    std::vector<char> data;
    data.reserve(dataSize);
    (void)ForEachPngChunk(bytes, [&](std::uint32_t type, std::span<const std::uint8_t> chunk) {
        if (type == kDataType)
            data.insert(data.end(), chunk.begin(), chunk.end());
    });
    std::vector<char> rows(needed);
    const int size = static_cast<int>(rows.size());
    const int dataLength = static_cast<int>(data.size());
    const int inflated = apple ? stbi_zlib_decode_noheader_buffer(rows.data(), size, data.data(), dataLength)
                               : stbi_zlib_decode_buffer(rows.data(), size, data.data(), dataLength);
    return inflated >= 0;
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
    return StartsWith(bytes, kPngSignature) && IsCutPng(bytes);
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
        || static_cast<long long>(width) * height > kMaxDecodedPixels || IsCut(bytes, width, height)
        || (StartsWith(bytes, kPngSignature) && !InflatesWithinNeed(bytes)))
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
