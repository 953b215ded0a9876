/*
 * Builds a code template and a parameter template byte by byte and installs them together with a
 * wristapp generated from them. kRecordSizes drives the layout: the sizes in the header, the
 * record table and the records themselves are derived from it, so they agree as long as each
 * record is filled to its listed size. InstallSampleSet must write both templates before it calls
 * WriteWristapp, which generates the wristapp from them.
 */
#include "tools/SampleSet.h"

#include "lcd/Utils.h"
#include "tools/SampleGlyphs.h"
#include "watches/WatchNames.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/Detection.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"
#include "wristapp/Generation.h"
#include "wristapp/WristappFile.h"

#include <array>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace kalivo {
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every record a different size, so a record taken from the wrong place changes the layout.
constexpr std::array<int, kTemplateRecordCount> kRecordSizes = {160, 24, 30, 36, 42, 48, 54, 60, 70,
                                                                82,  200, 94, 106, 118, 130, 142, 154, 166};
constexpr std::size_t kCommonRecord = 0;
// Index 10, the record of watch 3, which is the big time watch in the order of kWatchPainters. Its
// 200 bytes have to hold the digit marker and the digit block.
constexpr std::size_t kBigTimeRecord = 7 + 3;
// The bytes ahead of the record table: two size words, the header size byte and the record count
// word, 2 + 2 + 1 + 2.
constexpr std::size_t kRecordTableOffset = 7;
constexpr std::size_t kAllocationUnit = 64;
constexpr std::uint8_t kHeaderSize = 2;
// Holds no 'K', so it can never spell a marker.
constexpr std::string_view kFiller = "SAMPLE DATA - NOT WATCH CODE ";

// Low byte first: 1792, which is 0x0700, becomes 00 07. Anything above 65535 would lose its upper
// bits.
void AppendU16(Bytes& bytes, std::size_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

template <typename Range>
void Append(Bytes& bytes, const Range& range)
{
    for (const auto byte : range)
        bytes.push_back(static_cast<std::uint8_t>(byte));
}

// The byte stored is one less than the position CharToCode reports. A letter without a code is a
// mistake in the constants, hence the logic_error.
[[nodiscard]] std::uint8_t LetterCode(std::uint8_t letter)
{
    int position = 0;
    if (!CharToCode(letter, position))
        throw std::logic_error("sample letter missing from the character table");
    return static_cast<std::uint8_t>(position - 1);
}

// The blocks a record must carry after its size word. Records other than the common one and the
// big time one return nothing and end up as filler.
[[nodiscard]] Bytes RecordContent(std::size_t record)
{
    Bytes content;
    if (record == kCommonRecord) {
        Append(content, kMarkerDays);
        Append(content, EncodeDayBlock(SampleDays()));
        Append(content, kMarkerLetters);
        content.push_back(LetterCode(kDefaultLetterJD));
        content.push_back(LetterCode(kDefaultLetterWN));
        Append(content, kMarkerVersion);
        content.push_back(static_cast<std::uint8_t>(kAcceptedMajor));
        content.push_back(static_cast<std::uint8_t>(kAcceptedMinor));
        content.push_back(0); // the count, patched once the watches are chosen
    } else if (record == kBigTimeRecord) {
        Append(content, kMarkerDigits);
        Append(content, EncodeDigitBlock(SampleDigits()));
    }
    return content;
}

// The size word, the record's blocks, then filler up to its size.
[[nodiscard]] Bytes RecordBytes(std::size_t record)
{
    // The listed size includes the size word itself, so record 1, with size 24, has 22 bytes of
    // content and filler.
    const auto size = static_cast<std::size_t>(kRecordSizes[record]);
    Bytes bytes;
    AppendU16(bytes, size);
    Append(bytes, RecordContent(record));
    // Checked before filling, since a record longer than its listed size would shift the later
    // ones away from their table addresses.
    if (bytes.size() > size)
        throw std::logic_error("sample record " + std::to_string(record) + " is too small for its blocks");
    for (std::size_t i = 0; bytes.size() < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(kFiller[i % kFiller.size()]));
    return bytes;
}

// Header, table of two bytes a record, then the records: 7 + 36 + 1716 = 1759 bytes. It must equal
// what SampleCodeTemplate appends before padding.
[[nodiscard]] std::size_t DatabaseSize()
{
    return kRecordTableOffset + 2 * kRecordSizes.size() +
           static_cast<std::size_t>(std::accumulate(kRecordSizes.begin(), kRecordSizes.end(), 0));
}

[[nodiscard]] std::size_t AllocationSize()
{
    // Rounds up to a whole number of units: 1759 becomes 1792, and an exact multiple stays as it
    // is.
    return (DatabaseSize() + kAllocationUnit - 1) / kAllocationUnit * kAllocationUnit;
}

} // namespace

Bytes SampleCodeTemplate()
{
    Bytes code;
    AppendU16(code, AllocationSize());
    AppendU16(code, DatabaseSize());
    code.push_back(kHeaderSize);
    AppendU16(code, kRecordSizes.size());
    // Addresses count from the start of the table, not of the file. The first record follows the
    // 36-byte table, so its address is 36 and the second's is 36 + 160 = 196.
    std::size_t address = 2 * kRecordSizes.size();
    for (const int size : kRecordSizes) {
        AppendU16(code, address);
        address += static_cast<std::size_t>(size);
    }
    for (std::size_t record = 0; record < kRecordSizes.size(); ++record)
        Append(code, RecordBytes(record));
    // Zero bytes pad the database to its allocation, 33 of them with the present sizes.
    code.resize(AllocationSize(), 0);
    return code;
}

Bytes SampleParameterTemplate()
{
    Bytes parameters;
    Append(parameters, std::string_view("SAMPLEPAR"));
    AppendU16(parameters, AllocationSize()); // the field that Write replaces
    AppendU16(parameters, 0x1234);
    AppendU16(parameters, 0x5678);
    Append(parameters, std::array<std::uint8_t, 3>{0xAA, 0xBB, 0xCC});
    for (std::size_t word = 1; word <= 5; ++word)
        AppendU16(parameters, word);
    return parameters;
}

void InstallSampleSet(const fs::path& dir)
{
    const fs::path templates = dir / kTemplateFolder;
    std::error_code ec;
    fs::create_directories(templates, ec);
    // Only the error code tells of a failure, as create_directories also returns false when the
    // folder already exists.
    if (ec)
        throw IoError("Unable to create \"" + PathText(templates) + "\": " + ec.message());
    ReplaceFile(templates / kParameterFileName, SampleParameterTemplate());
    ReplaceFile(templates / kCodeFileName, SampleCodeTemplate());

    std::vector<int> allWatches(kWatchCount);
    // Watch numbers start at 1, so the list runs from 1 to kWatchCount.
    std::iota(allWatches.begin(), allWatches.end(), 1);
    // Each reported line replaces the one before, so after a stop this holds the last line, which
    // becomes the exception's message.
    std::string lastLine;
    // The wristapp is the new code file; patching it only writes the count.
    if (WriteWristapp(dir, allWatches, dir / kCodeFileName, TWristappPatch(),
                      [&](const std::string& line) { lastLine = line; }) == TWriteOutcome::Stopped)
        throw std::runtime_error(lastLine);
}

} // namespace kalivo
