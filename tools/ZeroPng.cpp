/*
 * Builds a PNG in memory whose image data is nothing but zero bytes. ZeroPng writes the signature
 * and then the chunks in the order the format demands, IHDR, PLTE if there is a palette, IDAT and
 * IEND, each framed by AppendChunk. CompressedZeros supplies the zlib stream for IDAT.
 */
#include "tools/ZeroPng.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace kalivo {
namespace {

using Bytes = std::vector<std::uint8_t>;

void AppendBigEndian32(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(Bytes& out, std::string_view type, const Bytes& data)
{
    AppendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum starts at the type and leaves out the length before it, so the type's position
    // is kept here.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    AppendBigEndian32(out, static_cast<std::uint32_t>(crc));
}

// The zlib stream of `size` zero bytes, compressed piece by piece so that no more than a piece of
// them is ever held.
[[nodiscard]] Bytes CompressedZeros(std::uint64_t size, bool stored)
{
    z_stream stream{};
    if (deflateInit(&stream, stored ? Z_NO_COMPRESSION : Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib cannot start compressing");
    // One shared block of 1 MiB serves as input for each piece. zlib only reads it, which is why
    // the const_cast below is harmless.
    static const Bytes zeros(1 << 20);
    std::array<std::uint8_t, 1 << 16> piece{};
    Bytes out;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        // For 2.5 MiB the pieces are 1, 1 and 0.5 MiB, the last with Z_FINISH. A size of 0 still
        // makes one pass, giving a complete, empty stream.
        const std::uint64_t left = std::min<std::uint64_t>(size, zeros.size());
        size -= left;
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(left);
        const int flush = size == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer means deflate may have more to give, so it is called until room is
        // left over; by then the input is used up too.
        do {
            stream.next_out = piece.data();
            stream.avail_out = static_cast<uInt>(piece.size());
            result = deflate(&stream, flush);
            out.insert(out.end(), piece.begin(), piece.end() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

} // namespace

std::vector<std::uint8_t> ZeroPng(const TPngShape& shape, std::uint64_t inflatedSize, bool stored)
{
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    AppendBigEndian32(header, shape.Width);
    AppendBigEndian32(header, shape.Height);
    // The zeros are the compression and filter methods, for which PNG defines no other value.
    header.insert(header.end(), {shape.BitDepth, shape.ColourType, 0, 0, static_cast<std::uint8_t>(shape.Interlaced)});
    AppendChunk(png, "IHDR", header);
    // Colour type 3 needs a palette before the image data. One entry is enough, because each pixel
    // has index 0.
    if (shape.ColourType == 3)
        AppendChunk(png, "PLTE", Bytes{0xD3, 0xD8, 0xD2});
    AppendChunk(png, "IDAT", CompressedZeros(inflatedSize, stored));
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace kalivo
