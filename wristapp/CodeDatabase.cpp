#include "wristapp/CodeDatabase.h"

namespace kalivo {

namespace {

[[nodiscard]] std::uint16_t U16At(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

} // namespace

std::optional<TDatabaseLayout> ReadDatabaseLayout(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kRecordTableOffset)
        return std::nullopt;
    TDatabaseLayout layout;
    layout.AllocationSize = U16At(bytes, 0);
    layout.DatabaseSize = U16At(bytes, 2);
    layout.HeaderSize = bytes[kHeaderSizeOffset];
    const std::size_t recordCount = U16At(bytes, kRecordCountOffset);
    const std::size_t databaseSize = layout.DatabaseSize;
    if (recordCount == 0 || databaseSize > bytes.size() || kRecordTableOffset + 2 * recordCount > databaseSize)
        return std::nullopt;
    for (std::size_t k = 0; k < recordCount; ++k) {
        TDatabaseRecord record;
        record.Address = U16At(bytes, kRecordTableOffset + 2 * k);
        const std::size_t offset = kRecordTableOffset + record.Address;
        if (offset + kRecordSizeWordLength > databaseSize)
            return std::nullopt;
        record.Size = U16At(bytes, offset);
        if (record.Size < kRecordSizeWordLength || offset + record.Size > databaseSize)
            return std::nullopt;
        layout.Records.push_back(record);
    }
    return layout;
}

} // namespace kalivo
