#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// Code files for the core's tests, built byte by byte; the same helpers as the window tests have,
// over plain bytes.
using TBytes = std::vector<std::uint8_t>;

[[nodiscard]] inline TBytes Text(std::string_view text)
{
    return {text.begin(), text.end()};
}

[[nodiscard]] inline TBytes Raw(std::initializer_list<int> bytes)
{
    TBytes raw;
    for (const int byte : bytes)
        raw.push_back(static_cast<std::uint8_t>(byte));
    return raw;
}

// Bytes that differ from their neighbours and never spell a marker, so a shifted or stray write shows.
[[nodiscard]] inline TBytes Filler(int size, int seed = 0)
{
    TBytes filler(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        filler[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(((i + seed) * 37 + 11) % 64);
    return filler;
}

[[nodiscard]] inline TBytes operator+(TBytes left, const TBytes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// A marker followed by its block's bytes.
[[nodiscard]] inline TBytes Block(std::string_view marker, const TBytes& bytes)
{
    return Text(marker) + bytes;
}

[[nodiscard]] inline TBytes VersionBlock(int major, int minor, int count = 0)
{
    return Block("KV10D", Raw({major, minor, count}));
}
