#include "wristapp/Generation.h"

#include "app/WatchNames.h"
#include "wristapp/CodeDatabase.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kalivo {
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

constexpr std::uint8_t kGeneratedHeaderSize = 2;
constexpr std::size_t kAllocationUnit = 64;
constexpr int kFixedStateCount = 7;
// The common record is no state; its log line carries this number instead.
constexpr int kCommonStateNumber = 255;

constexpr const char* kNoWatchLine = "[i] No watch selected! The wristapp generation is stopped";

// Every read of a template goes through these, so a bad offset can never read past its bytes.
[[nodiscard]] ByteView SliceAt(ByteView bytes, std::size_t offset, std::size_t length)
{
    if (offset > bytes.size() || length > bytes.size() - offset)
        throw std::out_of_range("template read past its end");
    return bytes.subspan(offset, length);
}

[[nodiscard]] std::uint8_t U8At(ByteView bytes, std::size_t offset) { return SliceAt(bytes, offset, 1)[0]; }

[[nodiscard]] std::uint16_t U16At(ByteView bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(U8At(bytes, offset) | U8At(bytes, offset + 1) << 8);
}

void PutU16At(Bytes& bytes, std::size_t offset, std::size_t value)
{
    bytes.at(offset) = static_cast<std::uint8_t>(value & 0xFF);
    bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8 & 0xFF);
}

// Kept field by field so that each passes through with its own width.
struct TParameterRecord {
    std::array<std::uint8_t, 9> Bytes0{};
    std::uint16_t CodeAllocationSize = 0;
    std::array<std::uint16_t, 2> Words11{};
    std::array<std::uint8_t, 3> Bytes15{};
    std::array<std::uint16_t, 5> Words18{};
};

[[nodiscard]] TParameterRecord ReadParameterRecord(const fs::path& path)
{
    const Bytes bytes = ReadFileBytes(path);
    if (bytes.size() < kParameterRecordSize)
        throw IoError("Unable to read the " + std::to_string(kParameterRecordSize) + "-byte parameter record of \"" +
                      PathText(path) + "\": the file has " + std::to_string(bytes.size()) + " bytes");
    std::size_t at = 0;
    const auto next8 = [&] { return U8At(bytes, at++); };
    const auto next16 = [&] {
        const std::uint16_t value = U16At(bytes, at);
        at += 2;
        return value;
    };
    TParameterRecord record;
    for (auto& field : record.Bytes0)
        field = next8();
    record.CodeAllocationSize = next16();
    for (auto& field : record.Words11)
        field = next16();
    for (auto& field : record.Bytes15)
        field = next8();
    for (auto& field : record.Words18)
        field = next16();
    return record;
}

[[nodiscard]] Bytes EncodeParameterRecord(const TParameterRecord& record)
{
    Bytes bytes;
    bytes.reserve(kParameterRecordSize);
    const auto put8 = [&](std::uint8_t value) { bytes.push_back(value); };
    const auto put16 = [&](std::uint16_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    for (const auto field : record.Bytes0)
        put8(field);
    put16(record.CodeAllocationSize);
    for (const auto field : record.Words11)
        put16(field);
    for (const auto field : record.Bytes15)
        put8(field);
    for (const auto field : record.Words18)
        put16(field);
    return bytes;
}

[[nodiscard]] std::size_t RecordOffset(std::uint16_t address) { return kRecordTableOffset + address; }

// The first reason why the template cannot be walked safely, if any.
[[nodiscard]] std::optional<std::string> CodeTemplateProblem(ByteView code)
{
    if (code.size() > kBufferSize)
        return "The code template is " + std::to_string(code.size()) + " bytes, more than the " +
               std::to_string(kBufferSize) + " bytes a code database can hold";
    if (code.size() < kRecordTableOffset)
        return "The code template is " + std::to_string(code.size()) + " bytes, too short for a database header";
    const std::uint16_t recordCount = U16At(code, kRecordCountOffset);
    if (recordCount != kTemplateRecordCount)
        return "The code template holds " + std::to_string(recordCount) + " records instead of " +
               std::to_string(kTemplateRecordCount);
    if (kRecordTableOffset + 2 * kTemplateRecordCount > code.size())
        return std::string("The record table of the code template runs past its end");
    for (int k = 0; k < kTemplateRecordCount; ++k) {
        const std::string record = "Record " + std::to_string(k) + " of the code template";
        const std::size_t offset = RecordOffset(U16At(code, kRecordTableOffset + 2 * static_cast<std::size_t>(k)));
        if (offset + kRecordSizeWordLength > code.size())
            return record + " starts past the end of the template";
        const std::uint16_t size = U16At(code, offset);
        if (size < kRecordSizeWordLength)
            return record + " has the size " + std::to_string(size) + ", less than its own size word";
        if (offset + size > code.size())
            return record + " runs past the end of the template";
    }
    return std::nullopt;
}

struct TRecordSpan {
    std::uint16_t Address = 0;
    std::uint16_t Size = 0;
};
using TRecordTable = std::array<TRecordSpan, kTemplateRecordCount>;

// Only call on a template that CodeTemplateProblem accepted.
[[nodiscard]] TRecordTable ReadRecordTable(ByteView code, const LogSink& log)
{
    log("Allocation_size =" + std::to_string(U16At(code, 0)));
    log("Database size   =" + std::to_string(U16At(code, 2)));
    log("Header size     =" + std::to_string(U8At(code, kHeaderSizeOffset)));
    log("Nb records      =" + std::to_string(U16At(code, kRecordCountOffset)));
    TRecordTable table;
    for (int k = 0; k < kTemplateRecordCount; ++k) {
        TRecordSpan& record = table[static_cast<std::size_t>(k)];
        record.Address = U16At(code, kRecordTableOffset + 2 * static_cast<std::size_t>(k));
        record.Size = U16At(code, RecordOffset(record.Address));
        const std::string name = k == 0 ? std::string("Common") : "State " + std::to_string(k - 1);
        log(name + " addr=" + std::to_string(record.Address));
        log(name + " size=" + std::to_string(record.Size));
    }
    return table;
}

struct TNewRecord {
    int TemplateRecord = 0;
    int State = 0;
    int Address = 0;
    int Size = 0;
};

// The common record, the fixed states, then the chosen watches, laid out without gaps after the
// new address table.
[[nodiscard]] std::vector<TNewRecord> NewRecordList(const TRecordTable& table, const std::vector<int>& watchOrder)
{
    std::vector<TNewRecord> records;
    records.push_back({0, kCommonStateNumber, 0, 0});
    for (int k = 1; k <= kFixedStateCount; ++k)
        records.push_back({k, k - 1, 0, 0});
    for (const int watch : watchOrder)
        records.push_back({watch + kFixedStateCount, watch + kFixedStateCount - 1, 0, 0});
    int address = 2 * static_cast<int>(records.size());
    for (TNewRecord& record : records) {
        record.Size = table[static_cast<std::size_t>(record.TemplateRecord)].Size;
        record.Address = address;
        address += record.Size;
    }
    return records;
}

void LogNewRecords(const std::vector<TNewRecord>& records, const LogSink& log)
{
    log(std::to_string(records.size() - 1));
    char line[96];
    std::snprintf(line, sizeof line, "Common: Num=%2d Addr=%5d Size=%d", records[0].State, records[0].Address,
                  records[0].Size);
    log(line);
    for (std::size_t e = 1; e < records.size(); ++e) {
        std::snprintf(line, sizeof line, "State %2d: Num=%2d Addr=%5d Size=%d", static_cast<int>(e - 1),
                      records[e].State, records[e].Address, records[e].Size);
        log(line);
    }
}

[[nodiscard]] std::size_t RoundUpToAllocationUnit(std::size_t size)
{
    return ((size - 1) / kAllocationUnit + 1) * kAllocationUnit;
}

[[nodiscard]] Bytes BuildDatabase(ByteView code, const TRecordTable& table, const std::vector<TNewRecord>& records,
                                  std::size_t databaseSize, std::size_t allocationSize, const LogSink& log)
{
    Bytes database(allocationSize, 0);
    PutU16At(database, 0, allocationSize);
    PutU16At(database, 2, databaseSize);
    database.at(kHeaderSizeOffset) = kGeneratedHeaderSize;
    PutU16At(database, kRecordCountOffset, records.size());
    for (std::size_t e = 0; e < records.size(); ++e)
        PutU16At(database, kRecordTableOffset + 2 * e, static_cast<std::size_t>(records[e].Address));

    std::size_t writePosition = kRecordTableOffset + 2 * records.size();
    for (std::size_t e = 0; e < records.size(); ++e) {
        const std::size_t from = RecordOffset(table[static_cast<std::size_t>(records[e].TemplateRecord)].Address);
        const auto size = static_cast<std::size_t>(records[e].Size);
        const ByteView source = SliceAt(code, from, size);
        std::copy(source.begin(), source.end(), database.begin() + static_cast<std::ptrdiff_t>(writePosition));
        writePosition += size;
        const std::string name = e == 0 ? std::string("the common state") : "the state " + std::to_string(e - 1);
        log("Copy of " + name + " done - Pos_Start:" + std::to_string(from) + " Size:" + std::to_string(size));
    }
    return database;
}

void CheckWatchOrder(const std::vector<int>& watchOrder)
{
    std::array<bool, kWatchCount + 1> seen{};
    for (const int watch : watchOrder) {
        if (watch < 1 || watch > kWatchCount)
            throw std::invalid_argument("watch number " + std::to_string(watch) + " is not one of 1 to " +
                                        std::to_string(kWatchCount));
        if (seen[static_cast<std::size_t>(watch)])
            throw std::invalid_argument("watch number " + std::to_string(watch) + " is chosen twice");
        seen[static_cast<std::size_t>(watch)] = true;
    }
}

// Both files are complete on disk before either replaces its old version.
void WriteBoth(const fs::path& appDir, ByteView parameters, ByteView database)
{
    const fs::path parameterPath = appDir / kParameterFileName;
    std::optional<Bytes> oldParameters;
    if (IsFile(parameterPath))
        oldParameters = ReadFileBytes(parameterPath);
    TPendingFile parameterFile(parameterPath, parameters);
    TPendingFile codeFile(appDir / kCodeFileName, database);
    CommitPair(parameterFile, codeFile, oldParameters);
}

} // namespace

void CommitPair(TPendingFile& first, TPendingFile& second, const std::optional<std::vector<std::uint8_t>>& firstOldBytes)
{
    first.Commit();
    try {
        second.Commit();
    } catch (const IoError& failure) {
        try {
            if (firstOldBytes) {
                ReplaceFile(first.Target(), *firstOldBytes);
            } else {
                std::error_code ec;
                fs::remove(first.Target(), ec);
                if (ec)
                    throw IoError("Unable to remove \"" + PathText(first.Target()) + "\"");
            }
        } catch (const IoError& restore) {
            throw IoError(std::string(failure.what()) + "; " + restore.what());
        }
        throw;
    }
}

bool GenerateWristapp(const fs::path& appDir, const std::vector<int>& watchOrder, const LogSink& log)
{
    CheckWatchOrder(watchOrder);
    log("-- Watch list --");
    for (const int watch : watchOrder)
        log(std::to_string(watch) + " - " + std::string(WatchNames[static_cast<std::size_t>(watch - 1)]));
    if (watchOrder.empty()) {
        log(kNoWatchLine);
        return false;
    }

    const fs::path templates = appDir / kTemplateFolder;
    TParameterRecord parameters = ReadParameterRecord(templates / kParameterFileName);
    log("[i] Parameters file readed");
    const Bytes code = ReadFileBytes(templates / kCodeFileName);
    log("[i] Code file readed. " + std::to_string(code.size()) + " bytes.");
    if (const auto problem = CodeTemplateProblem(code)) {
        log("[!] " + *problem);
        return false;
    }

    const TRecordTable table = ReadRecordTable(code, log);
    const std::vector<TNewRecord> records = NewRecordList(table, watchOrder);
    LogNewRecords(records, log);
    const auto databaseSize =
        static_cast<std::size_t>(records.back().Address + records.back().Size) + kRecordTableOffset;
    if (databaseSize > kBufferSize) {
        log("[!] The new code database would be " + std::to_string(databaseSize) + " bytes, more than the " +
            std::to_string(kBufferSize) + " bytes it can hold");
        return false;
    }
    log("Database size=" + std::to_string(databaseSize));
    const std::size_t allocationSize = RoundUpToAllocationUnit(databaseSize);
    log("Allocation Size =" + std::to_string(allocationSize));
    parameters.CodeAllocationSize = static_cast<std::uint16_t>(allocationSize);

    const Bytes database = BuildDatabase(code, table, records, databaseSize, allocationSize, log);
    log("size =" + std::to_string(databaseSize + 1));

    WriteBoth(appDir, EncodeParameterRecord(parameters), database);
    log("[i] Parameters file writed");
    log("[i] Code file writed. " + std::to_string(database.size()) + " bytes.");
    return true;
}

} // namespace kalivo
