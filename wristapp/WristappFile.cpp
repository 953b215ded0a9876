#include "wristapp/WristappFile.h"

#include "lcd/Utils.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/FindMarker.h"

#include <algorithm>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace kalivo {
namespace fs = std::filesystem;

namespace {

constexpr const char* kLogDaysPatched = "[i] Common part patched with custom Day of week :-)";
constexpr const char* kLogJulianLetterPatched = "[i] Common part patched with custom Julian date letter :-)";
constexpr const char* kLogWeekLetterPatched = "[i] Common part patched with custom Week number letter :-)";
constexpr const char* kLogCountPatched = "[i] Common part patched with the number selected watch :-)";
constexpr const char* kLogDigitsPatched = "[i] Big digit watch patched :-)";
constexpr const char* kLogVanishedBefore = "[!] The wristapp is no longer at ";
constexpr const char* kLogVanishedAfter = ": nothing patched";

[[nodiscard]] IoError ErrorNaming(std::string_view what, const fs::path& path)
{
    return IoError(std::string(what) + " \"" + PathText(path) + "\"");
}

// The 0-based file offset where the marker's block begins; nullopt when the marker is absent.
// Searched anew on every call, since patching changes the file between blocks.
[[nodiscard]] std::optional<std::uintmax_t> BlockStart(const fs::path& path, std::string_view marker)
{
    const int position = FindMarker(path, marker);
    if (position == 0)
        return std::nullopt;
    return static_cast<std::uintmax_t>(position) + kBlockOffset;
}

// nullopt also when the file ends inside the block: a cut block is as good as a missing one.
template <std::size_t Size>
[[nodiscard]] std::optional<std::array<std::uint8_t, Size>> ReadBlock(const fs::path& path, std::string_view marker)
{
    const auto start = BlockStart(path, marker);
    if (!start)
        return std::nullopt;
    const std::vector<std::uint8_t> bytes = ReadBytesAt(path, *start, Size);
    if (bytes.size() < Size)
        return std::nullopt;
    std::array<std::uint8_t, Size> block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// False, with nothing written, when the bytes would run past the end of the file: patching
// must never change the file's length.
[[nodiscard]] bool WriteBytesAt(const fs::path& path, std::uintmax_t offset, std::span<const std::uint8_t> bytes)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file)
        throw ErrorNaming("Unable to open", path);
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0)
        throw ErrorNaming("Unable to read", path);
    if (offset + bytes.size() > static_cast<std::uintmax_t>(size))
        return false;
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        throw ErrorNaming("Unable to write", path);
    return true;
}

// True when the block was written; a missing marker or a cut block skips it.
[[nodiscard]] bool PatchBlock(const fs::path& path, std::string_view marker, std::size_t blockOffset,
                              std::span<const std::uint8_t> bytes)
{
    const auto start = BlockStart(path, marker);
    return start && WriteBytesAt(path, *start + blockOffset, bytes);
}

} // namespace

std::vector<std::uint8_t> ReadBytesAt(const fs::path& path, std::uintmax_t offset, std::size_t count)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw ErrorNaming("Unable to open", path);
    std::vector<std::uint8_t> bytes(count);
    file.seekg(static_cast<std::streamoff>(offset));
    if (!file)
        throw ErrorNaming("Unable to read", path);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    if (file.bad())
        throw ErrorNaming("Unable to read", path);
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

TWristappContents ReadWristapp(const fs::path& path)
{
    TWristappContents contents;
    if (const auto block = ReadBlock<kDayBlockSize>(path, kMarkerDays)) {
        contents.Days = BlankDays();
        DecodeDayBlock(*block, *contents.Days);
    }
    if (const auto block = ReadBlock<kDigitBlockSize>(path, kMarkerDigits)) {
        contents.Digits = BlankDigits();
        DecodeDigitBlock(*block, *contents.Digits);
    }
    contents.Letters = ReadBlock<kLetterBlockSize>(path, kMarkerLetters);
    return contents;
}

void PatchWristapp(const fs::path& path, const TWristappPatch& patch, const LogSink& log)
{
    // Found at start-up but gone since: skipping every block in silence would look like success.
    if (!IsFile(path)) {
        log(kLogVanishedBefore + PathText(path) + kLogVanishedAfter);
        return;
    }
    if (patch.Days && PatchBlock(path, kMarkerDays, 0, EncodeDayBlock(*patch.Days)))
        log(kLogDaysPatched);
    if (patch.Letters && PatchBlock(path, kMarkerLetters, 0, *patch.Letters)) {
        log(kLogJulianLetterPatched);
        log(kLogWeekLetterPatched);
    }
    if (patch.Count) {
        // Only the count: the version bytes before it belong to the wristapp.
        const std::array<std::uint8_t, 1> count{*patch.Count};
        if (PatchBlock(path, kMarkerVersion, kCountOffset, count))
            log(kLogCountPatched);
    }
    if (patch.Digits && PatchBlock(path, kMarkerDigits, 0, EncodeDigitBlock(*patch.Digits)))
        log(kLogDigitsPatched);
}

std::uint8_t LetterFieldCode(std::optional<std::uint8_t> firstChar, std::uint8_t defaultChar, std::uint8_t codeRead)
{
    int position = 0;
    if (CharToCode(firstChar.value_or(defaultChar), position))
        return static_cast<std::uint8_t>(position - 1);
    return codeRead;
}

} // namespace kalivo
