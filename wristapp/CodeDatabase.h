#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kalivo {

// Offsets of the fixed header that begins every code database (16-bit values are little-endian).
inline constexpr std::size_t kHeaderSizeOffset = 4;
inline constexpr std::size_t kRecordCountOffset = 5;
// Record addresses count from the start of the address table, right after the fixed header.
inline constexpr std::size_t kRecordTableOffset = 7;
// A record begins with its own size word.
inline constexpr std::size_t kRecordSizeWordLength = 2;

struct TDatabaseRecord {
    std::uint16_t Address = 0; // counted from the start of the address table
    std::uint16_t Size = 0;
};

// The header and record table of a code database.
struct TDatabaseLayout {
    std::uint16_t AllocationSize = 0;
    std::uint16_t DatabaseSize = 0;
    std::uint8_t HeaderSize = 0;
    std::vector<TDatabaseRecord> Records;
};

// The layout when the bytes begin with a code database: at least one record, the address table
// and every record inside the database, and the database inside the bytes. nullopt otherwise.
[[nodiscard]] std::optional<TDatabaseLayout> ReadDatabaseLayout(std::span<const std::uint8_t> bytes);

} // namespace kalivo
