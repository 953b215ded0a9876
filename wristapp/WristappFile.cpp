#include "wristapp/WristappFile.h"

#include "lcd/Utils.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/FindMarker.h"

#include <algorithm>
#include <string_view>

namespace kalivo {

namespace {

constexpr const char* kLogDaysPatched = "[i] Common part patched with custom Day of week :-)";
constexpr const char* kLogJulianLetterPatched = "[i] Common part patched with custom Julian date letter :-)";
constexpr const char* kLogWeekLetterPatched = "[i] Common part patched with custom Week number letter :-)";
constexpr const char* kLogCountPatched = "[i] Common part patched with the number selected watch :-)";
constexpr const char* kLogDigitsPatched = "[i] Big digit watch patched :-)";
constexpr const char* kLogGoneBefore = "[!] The wristapp is no longer at ";
constexpr const char* kLogGoneAfter = ": nothing patched";

// The 0-based offset blockOffset bytes into the marker's block, when count bytes from there lie
// inside; nullopt when the marker is absent or the bytes end first: a cut block counts as missing.
[[nodiscard]] std::optional<std::size_t> BlockAt(std::span<const std::uint8_t> bytes, std::string_view marker,
                                                 std::size_t blockOffset, std::size_t count)
{
    const int position = FindMarker(bytes, marker);
    if (position == 0)
        return std::nullopt;
    const std::size_t start = static_cast<std::size_t>(position) + kBlockOffset + blockOffset;
    if (start > bytes.size() || count > bytes.size() - start)
        return std::nullopt;
    return start;
}

template <std::size_t Size>
[[nodiscard]] std::optional<std::span<const std::uint8_t, Size>> ReadBlock(std::span<const std::uint8_t> bytes,
                                                                           std::string_view marker)
{
    const auto start = BlockAt(bytes, marker, 0, Size);
    if (!start)
        return std::nullopt;
    return bytes.subspan(*start).first<Size>();
}

// True when the block was written: the marker is searched in the bytes as they are now, since a
// block written before may have moved or made it.
[[nodiscard]] bool PatchBlock(std::vector<std::uint8_t>& bytes, std::string_view marker, std::size_t blockOffset,
                              std::span<const std::uint8_t> block)
{
    const auto start = BlockAt(bytes, marker, blockOffset, block.size());
    if (!start)
        return false;
    std::copy(block.begin(), block.end(), bytes.begin() + static_cast<std::ptrdiff_t>(*start));
    return true;
}

} // namespace

TWristappContents ReadWristapp(std::span<const std::uint8_t> bytes)
{
    TWristappContents contents;
    if (const auto block = ReadBlock<kDayBlockSize>(bytes, kMarkerDays)) {
        contents.Days = BlankDays();
        DecodeDayBlock(*block, *contents.Days);
    }
    if (const auto block = ReadBlock<kDigitBlockSize>(bytes, kMarkerDigits)) {
        contents.Digits = BlankDigits();
        DecodeDigitBlock(*block, *contents.Digits);
    }
    if (const auto block = ReadBlock<kLetterBlockSize>(bytes, kMarkerLetters))
        contents.Letters = LetterCodes{(*block)[0], (*block)[1]};
    return contents;
}

std::vector<std::string> PatchWristapp(std::vector<std::uint8_t>& bytes, const TWristappPatch& patch)
{
    std::vector<std::string> lines;
    if (patch.Days && PatchBlock(bytes, kMarkerDays, 0, EncodeDayBlock(*patch.Days)))
        lines.emplace_back(kLogDaysPatched);
    if (patch.Letters && PatchBlock(bytes, kMarkerLetters, 0, *patch.Letters)) {
        lines.emplace_back(kLogJulianLetterPatched);
        lines.emplace_back(kLogWeekLetterPatched);
    }
    if (patch.Count) {
        // Only the count: the version bytes before it belong to the wristapp.
        const std::array<std::uint8_t, 1> count{*patch.Count};
        if (PatchBlock(bytes, kMarkerVersion, kCountOffset, count))
            lines.emplace_back(kLogCountPatched);
    }
    if (patch.Digits && PatchBlock(bytes, kMarkerDigits, 0, EncodeDigitBlock(*patch.Digits)))
        lines.emplace_back(kLogDigitsPatched);
    return lines;
}

std::string WristappGoneLine(const std::string& pathText)
{
    return kLogGoneBefore + pathText + kLogGoneAfter;
}

std::uint8_t LetterFieldCode(std::optional<std::uint8_t> firstChar, std::uint8_t defaultChar, std::uint8_t codeRead)
{
    // A field that still shows what was read gives back the very code read, also one that shares
    // its character with another code or lies past the table.
    if (firstChar && *firstChar == CodeToChar(codeRead))
        return codeRead;
    return TypedLetterCode(firstChar, defaultChar, codeRead);
}

std::uint8_t TypedLetterCode(std::optional<std::uint8_t> firstChar, std::uint8_t defaultChar, std::uint8_t codeRead)
{
    int position = 0;
    if (CharToCode(firstChar.value_or(defaultChar), position))
        return static_cast<std::uint8_t>(position - 1);
    return codeRead;
}

LetterCodes DefaultLetterCodes()
{
    // No code to keep: both default letters are in the table.
    return {TypedLetterCode(std::nullopt, kDefaultLetterJD, 0), TypedLetterCode(std::nullopt, kDefaultLetterWN, 0)};
}

TWristappPatch PatchAfterReading(const TWristappContents& read, const TPatchGiven& given, TBlocksPatched blocks)
{
    const bool all = blocks == TBlocksPatched::All;
    TWristappPatch patch;
    patch.Days = given.Days ? given.Days : all ? std::optional(read.Days.value_or(BlankDays())) : std::nullopt;
    patch.Digits = given.Digits ? given.Digits
                                : all ? std::optional(read.Digits.value_or(BlankDigits())) : std::nullopt;
    patch.Count = given.Count;
    if (all || given.Letters[0] || given.Letters[1]) {
        const LetterCodes codesRead = read.Letters.value_or(DefaultLetterCodes());
        const std::array<std::uint8_t, 2> defaults{kDefaultLetterJD, kDefaultLetterWN};
        LetterCodes codes{};
        for (std::size_t k = 0; k < codes.size(); ++k) {
            const std::optional<TLetterGiven>& letter = given.Letters[k];
            codes[k] = !letter         ? codesRead[k]
                       : letter->Typed ? TypedLetterCode(letter->FirstChar, defaults[k], codesRead[k])
                                       : LetterFieldCode(letter->FirstChar, defaults[k], codesRead[k]);
        }
        patch.Letters = codes;
    }
    return patch;
}

} // namespace kalivo
