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

// What stopped a walk of the record table short.
enum class TRecordFault {
    None,
    TablePastEnd,        // the address table itself runs past the end
    StartsPastEnd,       // the record's size word lies past the end
    SmallerThanSizeWord, // the record's size leaves no room for its own size word
    RunsPastEnd,         // the record runs past the end
};

struct TRecordWalk {
    std::vector<TDatabaseRecord> Records;    // the sound records, in table order, up to the first fault
    TRecordFault Fault = TRecordFault::None; // what is wrong with the table, or with the record after them
    std::uint16_t FaultySize = 0;            // that record's size word, when it could be read
};

// The table's first `count` records, walked in order until one does not lie inside the bytes, whose
// end is the end that no record may pass. Every walk of a record table is this one.
[[nodiscard]] TRecordWalk WalkRecordTable(std::span<const std::uint8_t> bytes, std::size_t count);

// The layout when the bytes begin with a code database: at least one record, the address table
// and every record inside the database, and the database inside the bytes. nullopt otherwise.
[[nodiscard]] std::optional<TDatabaseLayout> ReadDatabaseLayout(std::span<const std::uint8_t> bytes);

} // namespace kalivo
