#pragma once

#include <cstdint>
#include <vector>

namespace kalivo {

// What a PNG's header claims: its size, bits a sample, colour type (3: with a palette of one
// colour) and whether it is interlaced.
struct TPngShape {
    std::uint32_t Width = 1;
    std::uint32_t Height = 1;
    std::uint8_t BitDepth = 8;
    std::uint8_t ColourType = 6;
    bool Interlaced = false;
};

// A PNG of that shape whose pixel data inflates to `inflatedSize` zero bytes: rows with no filter
// and pixels of value zero, as many as the shape needs when the size is right. Zeros compress a
// thousand times, so a file of a few kilobytes can inflate to megabytes, one of a megabyte to a
// gigabyte: the tests and the fuzz seeds make such bombs with it.
// `stored` leaves the data uncompressed (deflate's stored blocks): the file is then as large as
// what it inflates to.
[[nodiscard]] std::vector<std::uint8_t> ZeroPng(const TPngShape& shape, std::uint64_t inflatedSize,
                                                bool stored = false);

} // namespace kalivo
