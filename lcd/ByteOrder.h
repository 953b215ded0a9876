#pragma once

// Multi-byte values in the files the core reads and writes: the code database, the parameter record
// and BMP headers keep theirs little-endian, PNG chunks big-endian. Every access is bounded by the
// bytes it is given.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace kalivo {

namespace detail {

inline void RequireInside(std::size_t size, std::size_t offset, std::size_t length)
{
    if (offset > size || length > size - offset)
        throw std::out_of_range("read or write past the end of the bytes");
}

} // namespace detail

// The little-endian 16-bit value at offset; throws std::out_of_range when it lies past the end.
[[nodiscard]] inline std::uint16_t ReadU16Le(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    detail::RequireInside(bytes.size(), offset, 2);
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Writes the value little-endian at offset; throws std::out_of_range when it would lie past the end.
inline void WriteU16Le(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value)
{
    detail::RequireInside(bytes.size(), offset, 2);
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void AppendU16Le(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The big-endian 32-bit value at offset; throws std::out_of_range when it lies past the end.
[[nodiscard]] inline std::uint32_t ReadU32Be(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    detail::RequireInside(bytes.size(), offset, 4);
    return static_cast<std::uint32_t>(bytes[offset]) << 24 | static_cast<std::uint32_t>(bytes[offset + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 8 | bytes[offset + 3];
}

} // namespace kalivo
