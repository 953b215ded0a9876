#pragma once

#include "core/CodeBytes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// Templates for the generation tests: 18 records back to back, record k being its size word
// followed by the byte RecordFill(k), so a record copied from the wrong place shows.

inline constexpr int kRecords = 18;
using RecordSizes = std::array<int, kRecords>;

[[nodiscard]] inline std::uint8_t RecordFill(int record) { return static_cast<std::uint8_t>(0xA0 + record); }

[[nodiscard]] inline int U16(const TBytes& bytes, int offset)
{
    return bytes.at(static_cast<std::size_t>(offset)) | bytes.at(static_cast<std::size_t>(offset) + 1) << 8;
}

inline void PutU16(TBytes& bytes, int offset, int value)
{
    bytes.at(static_cast<std::size_t>(offset)) = static_cast<std::uint8_t>(value & 0xFF);
    bytes.at(static_cast<std::size_t>(offset) + 1) = static_cast<std::uint8_t>(value >> 8 & 0xFF);
}

[[nodiscard]] inline TBytes RecordBytes(int record, int size)
{
    TBytes bytes(static_cast<std::size_t>(size), RecordFill(record));
    PutU16(bytes, 0, size);
    return bytes;
}

[[nodiscard]] inline int RoundUp64(int size) { return (size + 63) / 64 * 64; }

// Header, address table, records, then zeros up to the next multiple of 64.
[[nodiscard]] inline TBytes CodeTemplate(const RecordSizes& sizes)
{
    TBytes code(7 + 2 * kRecords, 0);
    int address = 2 * kRecords;
    TBytes records;
    for (int k = 0; k < kRecords; ++k) {
        PutU16(code, 7 + 2 * k, address);
        records = records + RecordBytes(k, sizes[static_cast<std::size_t>(k)]);
        address += sizes[static_cast<std::size_t>(k)];
    }
    code = code + records;
    const int databaseSize = static_cast<int>(code.size());
    code.resize(static_cast<std::size_t>(RoundUp64(databaseSize)), 0);
    PutU16(code, 0, static_cast<int>(code.size()));
    PutU16(code, 2, databaseSize);
    code[4] = 2;
    PutU16(code, 5, kRecords);
    return code;
}

// The sizes of the worked example: common 100, states 10, analog 30, big time 50.
[[nodiscard]] inline RecordSizes WorkedSizes()
{
    return {100, 10, 10, 10, 10, 10, 10, 10, 30, 40, 50, 20, 20, 20, 20, 20, 20, 20};
}

[[nodiscard]] inline RecordSizes DistinctSizes()
{
    RecordSizes sizes{};
    for (int k = 0; k < kRecords; ++k)
        sizes[static_cast<std::size_t>(k)] = 12 + 3 * k;
    return sizes;
}

// Byte i is 0x10 + i, so every byte is told apart from its neighbours.
[[nodiscard]] inline TBytes ParameterTemplate(int length)
{
    TBytes bytes(static_cast<std::size_t>(length), 0);
    for (int i = 0; i < length; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x10 + i);
    return bytes;
}

// The bytes from `offset` on, `length` of them at most; none past the end.
[[nodiscard]] inline TBytes Slice(const TBytes& bytes, int offset, int length = -1)
{
    const std::size_t from = std::min(bytes.size(), static_cast<std::size_t>(offset));
    const std::size_t to = length < 0 ? bytes.size() : std::min(bytes.size(), from + static_cast<std::size_t>(length));
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to)};
}
