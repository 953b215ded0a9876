/*
 * Builds a smaller code database and its matching parameter record from two template files,
 * entirely in memory. Write checks the watch order, validates the templates, lays out the chosen
 * records, copies them into a zeroed buffer, and finally patches the wristapp's blocks. The layout
 * from NewRecordList is the common ground: the log, the size check and BuildDatabase all work from
 * it, so addresses and copied bytes agree. Each step adds to the result's log, and an early return
 * leaves Generated false.
 */
#include "wristapp/Generation.h"

#include "lcd/ByteOrder.h"
#include "watches/WatchNames.h"
#include "wristapp/CodeDatabase.h"
#include "wristapp/CountText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace kalivo {

namespace {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using TLines = std::vector<std::string>;

constexpr std::uint8_t kGeneratedHeaderSize = 2;
constexpr std::size_t kAllocationUnit = 64;
// Template records 1 to 7, which go into each new database whatever watches are chosen.
constexpr int kFixedStateCount = 7;
// The common record is no state; its log line carries this number instead.
constexpr int kCommonStateNumber = 255;

constexpr const char* kNoWatchLine = "[i] No watch selected! The wristapp generation is stopped";

// Every read of a template goes through these, so a bad offset can never read past its bytes.
[[nodiscard]] ByteView SliceAt(ByteView bytes, std::size_t offset, std::size_t length)
{
    // The first test must come first: it keeps the subtraction from wrapping, and subtracting
    // avoids an offset + length that could overflow. With 10 bytes, offset 8 and length 3, 3 > 2
    // throws.
    if (offset > bytes.size() || length > bytes.size() - offset)
        throw std::out_of_range("template read past its end");
    return bytes.subspan(offset, length);
}

[[nodiscard]] std::uint8_t U8At(ByteView bytes, std::size_t offset) { return SliceAt(bytes, offset, 1)[0]; }

// Every value written is below kBufferSize, so it fits its 16 bits.
void PutU16At(Bytes& bytes, std::size_t offset, std::size_t value)
{
    WriteU16Le(bytes, offset, static_cast<std::uint16_t>(value));
}

// Kept field by field so that each passes through with its own width.
struct TParameterRecord {
    // The number in each array's name is its byte offset in the record: 9 bytes, the allocation
    // size at 9, two words at 11, three bytes at 15 and five words at 18, which end at
    // kParameterRecordSize, 28.
    std::array<std::uint8_t, 9> Bytes0{};
    std::uint16_t CodeAllocationSize = 0;
    std::array<std::uint16_t, 2> Words11{};
    std::array<std::uint8_t, 3> Bytes15{};
    std::array<std::uint16_t, 5> Words18{};
};

// Only call on bytes of at least one record.
[[nodiscard]] TParameterRecord ReadParameterRecord(ByteView bytes)
{
    // The position advances with each read, so the order of the loops below is the file layout
    // itself.
    std::size_t at = 0;
    const auto next8 = [&] { return U8At(bytes, at++); };
    const auto next16 = [&] {
        const std::uint16_t value = ReadU16Le(bytes, at);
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
    // The fields must go out in the same order and widths as ReadParameterRecord takes them in;
    // otherwise the untouched ones would no longer pass through unchanged.
    Bytes bytes;
    bytes.reserve(kParameterRecordSize);
    const auto put8 = [&](std::uint8_t value) { bytes.push_back(value); };
    const auto put16 = [&](std::uint16_t value) { AppendU16Le(bytes, value); };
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

// Record addresses count from the start of the address table, not of the file. In a table of 18
// two-byte entries, address 36 is the first byte after the table.
[[nodiscard]] std::size_t RecordOffset(std::uint16_t address) { return kRecordTableOffset + address; }

using TRecordTable = std::vector<TDatabaseRecord>;

// The template's records, or the first reason why they cannot be walked safely.
struct TTemplateTable {
    TRecordTable Records;
    // When this is set, Records is empty, so it has to be checked before the table is indexed.
    std::optional<std::string> Problem;
};

[[nodiscard]] std::string RecordFaultText(const TRecordWalk& walk)
{
    const std::string record = "Record " + std::to_string(walk.Records.size()) + " of the code template";
    switch (walk.Fault) {
    case TRecordFault::TablePastEnd:
        return "The record table of the code template runs past its end";
    case TRecordFault::StartsPastEnd:
        return record + " starts past the end of the template";
    case TRecordFault::SmallerThanSizeWord:
        return record + " has the size " + std::to_string(walk.FaultySize) + ", less than its own size word";
    case TRecordFault::RunsPastEnd:
    // ReadTemplateTable asks for a text only after a fault, so None is listed just to complete the
    // switch.
    case TRecordFault::None:
        break;
    }
    return record + " runs past the end of the template";
}

[[nodiscard]] TTemplateTable ReadTemplateTable(ByteView code)
{
    if (code.size() > kBufferSize)
        return {{}, "The code template is " + CountText(code.size(), "byte") + ", more than the " +
                        std::to_string(kBufferSize) + " bytes a code database can hold"};
    // This has to precede the read of the record count, which lies in the header; LogRecordTable's
    // header reads rely on it too.
    if (code.size() < kRecordTableOffset)
        return {{}, "The code template is " + CountText(code.size(), "byte") + ", too short for a database header"};
    const std::uint16_t recordCount = ReadU16Le(code, kRecordCountOffset);
    // An exact match is required because the fixed states and the watches are picked by record
    // index; a different count would make those indexes point elsewhere or past the table.
    if (recordCount != kTemplateRecordCount)
        return {{}, "The code template holds " + CountText(recordCount, "record") + " instead of " +
                        std::to_string(kTemplateRecordCount)};
    TRecordWalk walk = WalkRecordTable(code, kTemplateRecordCount);
    if (walk.Fault != TRecordFault::None)
        return {{}, RecordFaultText(walk)};
    return {std::move(walk.Records), std::nullopt};
}

void LogRecordTable(ByteView code, const TRecordTable& table, TLines& log)
{
    log.push_back("Allocation_size =" + std::to_string(ReadU16Le(code, 0)));
    log.push_back("Database size   =" + std::to_string(ReadU16Le(code, 2)));
    log.push_back("Header size     =" + std::to_string(U8At(code, kHeaderSizeOffset)));
    log.push_back("Nb records      =" + std::to_string(ReadU16Le(code, kRecordCountOffset)));
    for (std::size_t k = 0; k < table.size(); ++k) {
        // Record 0 is the common one, so state numbers lag the record index by one: record 1 is
        // State 0.
        const std::string name = k == 0 ? std::string("Common") : "State " + std::to_string(k - 1);
        log.push_back(name + " addr=" + std::to_string(table[k].Address));
        log.push_back(name + " size=" + std::to_string(table[k].Size));
    }
}

struct TNewRecord {
    // Index into the template's table, from which both the size and the bytes are taken.
    int TemplateRecord = 0;
    // The number the state had in the template, used only in the log.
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
    for (const int watch : watchOrder) {
        // Watch numbers start at 1 and the array at 0. CheckWatchOrder has already refused numbers
        // that would index outside it.
        const int record = kWatches[static_cast<std::size_t>(watch - 1)].TemplateRecord;
        records.push_back({record, record - 1, 0, 0});
    }
    // The first record follows the address table, which takes two bytes per record. Three watches
    // make 1 + 7 + 3 = 11 records, so the first address is 22; a common record of 100 bytes puts
    // the next at 122.
    int address = 2 * static_cast<int>(records.size());
    for (TNewRecord& record : records) {
        record.Size = table[static_cast<std::size_t>(record.TemplateRecord)].Size;
        record.Address = address;
        address += record.Size;
    }
    return records;
}

void LogNewRecords(const std::vector<TNewRecord>& records, TLines& log)
{
    // The common record is not counted as a state: 11 records are logged as 10.
    log.push_back(std::to_string(records.size() - 1));
    char line[96];
    std::snprintf(line, sizeof line, "Common: Num=%2d Addr=%5d Size=%d", records[0].State, records[0].Address,
                  records[0].Size);
    log.push_back(line);
    for (std::size_t e = 1; e < records.size(); ++e) {
        // The first number is the place in the new database, Num the place in the template.
        // Template record 12, chosen as the first watch, sits at e = 8 and is logged as State 7
        // with Num=11.
        std::snprintf(line, sizeof line, "State %2d: Num=%2d Addr=%5d Size=%d", static_cast<int>(e - 1),
                      records[e].State, records[e].Address, records[e].Size);
        log.push_back(line);
    }
}

[[nodiscard]] std::size_t RoundUpToAllocationUnit(std::size_t size)
{
    // Subtracting one first keeps exact multiples as they are: 64 stays 64, while 65 becomes 128.
    return ((size - 1) / kAllocationUnit + 1) * kAllocationUnit;
}

[[nodiscard]] Bytes BuildDatabase(ByteView code, const TRecordTable& table, const std::vector<TNewRecord>& records,
                                  std::size_t databaseSize, std::size_t allocationSize, TLines& log)
{
    // The buffer starts as zeros, so the bytes between the database's end and the allocation size
    // are zero padding.
    Bytes database(allocationSize, 0);
    PutU16At(database, 0, allocationSize);
    PutU16At(database, 2, databaseSize);
    database.at(kHeaderSizeOffset) = kGeneratedHeaderSize;
    PutU16At(database, kRecordCountOffset, records.size());
    for (std::size_t e = 0; e < records.size(); ++e)
        PutU16At(database, kRecordTableOffset + 2 * e, static_cast<std::size_t>(records[e].Address));

    // This is the file offset of the first address given by NewRecordList. Since both advance by
    // the same sizes, each record lands exactly where its table entry says.
    std::size_t writePosition = kRecordTableOffset + 2 * records.size();
    for (std::size_t e = 0; e < records.size(); ++e) {
        const std::size_t from = RecordOffset(table[static_cast<std::size_t>(records[e].TemplateRecord)].Address);
        const auto size = static_cast<std::size_t>(records[e].Size);
        // SliceAt bounds the source; the destination has room because databaseSize was computed
        // from the same list of records.
        const ByteView source = SliceAt(code, from, size);
        std::copy(source.begin(), source.end(), database.begin() + static_cast<std::ptrdiff_t>(writePosition));
        writePosition += size;
        const std::string name = e == 0 ? std::string("the common state") : "the state " + std::to_string(e - 1);
        log.push_back("Copy of " + name + " done - Pos_Start:" + std::to_string(from) + " Size:" + std::to_string(size));
    }
    return database;
}

void CheckWatchOrder(const std::vector<int>& watchOrder)
{
    // One slot more than there are watches, so that the 1-based number is the index; slot 0 stays
    // unused.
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

// The last step: the wristapp's blocks, in the new code file itself or in the installed file.
void Patch(const TWriteInput& input, TWriteResult& result)
{
    TWristappPatch patch = input.Patch;
    // Replaces any count the caller put in the patch. The order holds distinct numbers within
    // range, so its length fits in a byte.
    patch.Count = static_cast<std::uint8_t>(input.WatchOrder.size());
    switch (input.Target) {
    case TPatchTarget::None:
        break;
    case TPatchTarget::NewCodeFile:
        // Blocks are overwritten in place and the size stays the same, so the byte count already
        // put in WrittenLines still holds.
        result.PatchLines = PatchWristapp(result.Code, patch);
        break;
    case TPatchTarget::Installed:
        if (input.Wristapp.ReadError) {
            // Generated stays true here: the regenerated files are still to be written, and only
            // the wristapp is given up.
            result.WristappFailure = input.Wristapp.ReadError;
            break;
        }
        // The patch works on a copy, as the input is const.
        result.Wristapp = input.Wristapp.Bytes;
        result.PatchLines = PatchWristapp(*result.Wristapp, patch);
        // Nothing patched, nothing to write: the file stays untouched.
        if (result.PatchLines.empty())
            result.Wristapp.reset();
        break;
    case TPatchTarget::Gone:
        // Found at start-up but gone since: skipping every block in silence would look like success.
        result.PatchLines.push_back(WristappGoneLine(input.Wristapp.Name));
        break;
    }
}

} // namespace

TWriteResult Write(const TWriteInput& input)
{
    // Has to run before the log loop, which indexes WatchNames by these numbers.
    CheckWatchOrder(input.WatchOrder);
    TWriteResult result;
    TLines& log = result.Lines;
    log.push_back("-- Watch list --");
    for (const int watch : input.WatchOrder)
        log.push_back(std::to_string(watch) + " - " + std::string(WatchNames[static_cast<std::size_t>(watch - 1)]));
    // Without watches there is no Failure, only the logged line; Generated stays false and tells
    // the caller to write nothing.
    if (input.WatchOrder.empty()) {
        log.push_back(kNoWatchLine);
        return result;
    }

    const TInputFile& parameterTemplate = input.ParameterTemplate;
    // The parameter template is dealt with first, so when both templates are unreadable its error
    // is the one reported.
    if (parameterTemplate.ReadError) {
        result.Failure = parameterTemplate.ReadError;
        return result;
    }
    // ReadParameterRecord needs a whole record; longer files are accepted and only their first 28
    // bytes used.
    if (parameterTemplate.Bytes.size() < kParameterRecordSize) {
        result.Failure = "Unable to read the " + std::to_string(kParameterRecordSize) +
                         "-byte parameter record of \"" + parameterTemplate.Name + "\": the file has " +
                         CountText(parameterTemplate.Bytes.size(), "byte");
        return result;
    }
    TParameterRecord parameters = ReadParameterRecord(parameterTemplate.Bytes);
    log.push_back("[i] Parameters file readed");
    if (input.CodeTemplate.ReadError) {
        result.Failure = input.CodeTemplate.ReadError;
        return result;
    }
    const ByteView code = input.CodeTemplate.Bytes;
    log.push_back("[i] Code file readed. " + CountText(code.size(), "byte") + ".");
    const TTemplateTable templateTable = ReadTemplateTable(code);
    // A malformed code template is reported in the log, not in Failure, which is kept for files
    // that could not be read.
    if (templateTable.Problem) {
        log.push_back("[!] " + *templateTable.Problem);
        return result;
    }

    const TRecordTable& table = templateTable.Records;
    LogRecordTable(code, table, log);
    const std::vector<TNewRecord> records = NewRecordList(table, input.WatchOrder);
    LogNewRecords(records, log);
    // Records are laid out without gaps, so the end of the last one is the end of the database.
    // Addresses count from the address table, hence the header's length is added.
    const auto databaseSize =
        static_cast<std::size_t>(records.back().Address + records.back().Size) + kRecordTableOffset;
    if (databaseSize > kBufferSize) {
        log.push_back("[!] The new code database would be " + std::to_string(databaseSize) + " bytes, more than the " +
                      std::to_string(kBufferSize) + " bytes it can hold");
        return result;
    }
    log.push_back("Database size=" + std::to_string(databaseSize));
    // The limit checked above is itself a multiple of 64, so rounding cannot pass it: 32700
    // becomes 32704, and 32768 stays. The result therefore fits the 16-bit fields.
    const std::size_t allocationSize = RoundUpToAllocationUnit(databaseSize);
    log.push_back("Allocation Size =" + std::to_string(allocationSize));
    // The only field of the parameter record that changes. It must equal the allocation size
    // stored at the start of the database.
    parameters.CodeAllocationSize = static_cast<std::uint16_t>(allocationSize);

    result.Code = BuildDatabase(code, table, records, databaseSize, allocationSize, log);
    log.push_back("size =" + std::to_string(databaseSize + 1));
    result.Parameters = EncodeParameterRecord(parameters);
    // Set once both outputs are complete, so the caller does not see one without the other.
    result.Generated = true;
    result.WrittenLines = {"[i] Parameters file writed",
                           "[i] Code file writed. " + CountText(result.Code.size(), "byte") + "."};
    Patch(input, result);
    return result;
}

} // namespace kalivo
