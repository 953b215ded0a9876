/*
 * Reads the header and record table of a code database out of raw bytes, checking each offset
 * before it is used. ReadDatabaseLayout checks the header and the declared size, then lets
 * WalkRecordTable check the records against that size. The walk reports where it stopped, while
 * the layout is all or nothing.
 */
#include "wristapp/CodeDatabase.h"

#include "lcd/ByteOrder.h"

#include <utility>

namespace kalivo {

TRecordWalk WalkRecordTable(std::span<const std::uint8_t> bytes, std::size_t count)
{
    TRecordWalk walk;
    // Two address bytes per record: three records need 7 + 6 = 13 bytes.
    if (kRecordTableOffset + 2 * count > bytes.size()) {
        walk.Fault = TRecordFault::TablePastEnd;
        return walk;
    }
    for (std::size_t k = 0; k < count; ++k) {
        TDatabaseRecord record;
        record.Address = ReadU16Le(bytes, kRecordTableOffset + 2 * k);
        const std::size_t offset = kRecordTableOffset + record.Address;
        // The size word must fit before it is read. Address 6 means offset 13, which needs at
        // least 15 bytes.
        if (offset + kRecordSizeWordLength > bytes.size()) {
            walk.Fault = TRecordFault::StartsPastEnd;
            return walk;
        }
        record.Size = ReadU16Le(bytes, offset);
        // The size counts its own word, so 2 is the smallest accepted and means a record without
        // content.
        if (record.Size < kRecordSizeWordLength || offset + record.Size > bytes.size()) {
            walk.Fault =
                record.Size < kRecordSizeWordLength ? TRecordFault::SmallerThanSizeWord : TRecordFault::RunsPastEnd;
            walk.FaultySize = record.Size;
            return walk;
        }
        walk.Records.push_back(record);
    }
    return walk;
}

std::optional<TDatabaseLayout> ReadDatabaseLayout(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kRecordTableOffset)
        return std::nullopt;
    TDatabaseLayout layout;
    layout.AllocationSize = ReadU16Le(bytes, 0);
    layout.DatabaseSize = ReadU16Le(bytes, 2);
    layout.HeaderSize = bytes[kHeaderSizeOffset];
    const std::size_t recordCount = ReadU16Le(bytes, kRecordCountOffset);
    const std::size_t databaseSize = layout.DatabaseSize;
    if (recordCount == 0 || databaseSize > bytes.size())
        return std::nullopt;
    // first() needs the size check above, as a length beyond the span is undefined. A database
    // size too small for the table ends as TablePastEnd.
    TRecordWalk walk = WalkRecordTable(bytes.first(databaseSize), recordCount);
    if (walk.Fault != TRecordFault::None)
        return std::nullopt;
    layout.Records = std::move(walk.Records);
    return layout;
}

} // namespace kalivo
