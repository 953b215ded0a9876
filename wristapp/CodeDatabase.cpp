#include "wristapp/CodeDatabase.h"

#include "lcd/ByteOrder.h"

namespace kalivo {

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
    if (recordCount == 0 || databaseSize > bytes.size() || kRecordTableOffset + 2 * recordCount > databaseSize)
        return std::nullopt;
    for (std::size_t k = 0; k < recordCount; ++k) {
        TDatabaseRecord record;
        record.Address = ReadU16Le(bytes, kRecordTableOffset + 2 * k);
        const std::size_t offset = kRecordTableOffset + record.Address;
        if (offset + kRecordSizeWordLength > databaseSize)
            return std::nullopt;
        record.Size = ReadU16Le(bytes, offset);
        if (record.Size < kRecordSizeWordLength || offset + record.Size > databaseSize)
            return std::nullopt;
        layout.Records.push_back(record);
    }
    return layout;
}

} // namespace kalivo
