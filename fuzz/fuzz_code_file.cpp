// Any bytes as the installed code file: its database layout, the detection, the reading of every
// block and a patch of every block, all in memory. The patch must give exactly the bytes that
// patching the file block by block gave, each block written at its marker as found after the
// blocks before it, so the bytes change only inside the blocks found; the block codecs must keep
// exactly the bits they carry.
#include "FuzzSupport.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/CodeDatabase.h"
#include "wristapp/Detection.h"
#include "wristapp/FindMarker.h"
#include "wristapp/WristappFile.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kDayBits = 0x1F;
constexpr std::uint8_t kUpperDigitBits = 0x1F;
constexpr std::uint8_t kLowerDigitBits = 0x3F;

// The patterns that the file's first bytes give as blocks (blank where there are too few), with
// those blocks encoded back.
struct TFirstBlocks {
    kalivo::DayPatterns Days = kalivo::BlankDays();
    kalivo::DigitPatterns Digits = kalivo::BlankDigits();
    std::array<std::uint8_t, kalivo::kDayBlockSize> DayBlock{};
    std::array<std::uint8_t, kalivo::kDigitBlockSize> DigitBlock{};
};

// The checks and the reference model are oracles, not code under test: their comparisons, byte by
// byte over the whole input, guide no search and would cost most of each run.
#define KALIVO_ORACLE __attribute__((no_sanitize("coverage")))

[[nodiscard]] KALIVO_ORACLE TFirstBlocks CheckBlockCodecs(std::span<const std::uint8_t> data)
{
    TFirstBlocks first;
    if (data.size() >= kalivo::kDayBlockSize) {
        const auto block = data.first<kalivo::kDayBlockSize>();
        kalivo::DecodeDayBlock(block, first.Days);
        first.DayBlock = kalivo::EncodeDayBlock(first.Days);
        for (std::size_t i = 0; i < block.size(); ++i)
            Require(first.DayBlock[i] == (block[i] & kDayBits), "a day block keeps its five row bits");
    }
    if (data.size() >= kalivo::kDigitBlockSize) {
        const auto block = data.first<kalivo::kDigitBlockSize>();
        kalivo::DecodeDigitBlock(block, first.Digits);
        first.DigitBlock = kalivo::EncodeDigitBlock(first.Digits);
        const std::size_t half = block.size() / 2;
        for (std::size_t i = 0; i < block.size(); ++i)
            Require(first.DigitBlock[i] == (block[i] & (i < half ? kUpperDigitBits : kLowerDigitBits)),
                    "a digit block keeps its row bits");
    }
    return first;
}

// The old search: byte by byte from the start, as the file was read; 1-based, 0 when absent. Plain
// loops, as a library algorithm would be instantiated with coverage tracing.
[[nodiscard]] KALIVO_ORACLE std::size_t ReferenceFind(const Bytes& file, std::string_view marker)
{
    for (std::size_t start = 0; start + marker.size() <= file.size(); ++start) {
        std::size_t matched = 0;
        while (matched < marker.size() && file[start + matched] == static_cast<std::uint8_t>(marker[matched]))
            ++matched;
        if (matched == marker.size())
            return start + 1;
    }
    return 0;
}

// The old patch of one block: search the marker in the file as it is now and overwrite the block,
// unless it would run past the end; the range written is recorded.
struct TReferencePatch {
    Bytes File;
    std::vector<std::pair<std::size_t, std::size_t>> Written; // [begin, end)
    std::size_t Lines = 0;

    KALIVO_ORACLE void Block(std::string_view marker, std::size_t blockOffset,
                             std::span<const std::uint8_t> bytes, std::size_t lines)
    {
        const std::size_t position = ReferenceFind(File, marker);
        if (position == 0)
            return;
        const std::size_t start = position + static_cast<std::size_t>(kalivo::kBlockOffset) + blockOffset;
        if (start + bytes.size() > File.size())
            return;
        std::copy(bytes.begin(), bytes.end(), File.begin() + static_cast<std::ptrdiff_t>(start));
        Written.emplace_back(start, start + bytes.size());
        Lines += lines;
    }
};

KALIVO_ORACLE void RequireChangesInside(const Bytes& original, Bytes patched,
                                        const std::vector<std::pair<std::size_t, std::size_t>>& written)
{
    // Undoing the blocks found must give the original back.
    for (const auto& [begin, end] : written)
        std::copy(original.begin() + static_cast<std::ptrdiff_t>(begin), original.begin() + static_cast<std::ptrdiff_t>(end),
                  patched.begin() + static_cast<std::ptrdiff_t>(begin));
    Require(patched == original, "patching changes bytes only inside the blocks found");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    TFirstBlocks first = CheckBlockCodecs(bytes);
    if (const auto layout = kalivo::ReadDatabaseLayout(bytes))
        Require(layout->DatabaseSize <= size && !layout->Records.empty(), "a layout lies inside the bytes");

    const Bytes original(bytes.begin(), bytes.end());
    for (const auto marker : {kalivo::kMarkerDays, kalivo::kMarkerDigits, kalivo::kMarkerLetters, kalivo::kMarkerVersion})
        Require(static_cast<std::size_t>(kalivo::FindMarker(bytes, marker)) == ReferenceFind(original, marker),
                "the search finds the first occurrence");
    const kalivo::TDetectionResult detection = kalivo::DetectWristapp(bytes, "code.bin");
    Require((detection.Outcome == kalivo::TDetectionOutcome::NotFound) ==
                (ReferenceFind(original, kalivo::kMarkerVersion) == 0),
            "only a file without the version marker is not found");
    (void)kalivo::ReadWristapp(bytes);

    // Patterns from the file's first bytes, letters from its last ones and its length as the
    // count: letters and count can be any bytes, so they can break a marker a later block needs.
    kalivo::TWristappPatch patch;
    patch.Days = std::move(first.Days);
    patch.Digits = std::move(first.Digits);
    const auto fromEnd = [&](std::size_t back) { return size > back ? data[size - 1 - back] : std::uint8_t{0}; };
    patch.Letters = kalivo::LetterCodes{fromEnd(0), fromEnd(1)};
    patch.Count = static_cast<std::uint8_t>(size);
    Bytes patched = original;
    const std::vector<std::string> lines = kalivo::PatchWristapp(patched, patch);

    TReferencePatch reference{original, {}, 0};
    reference.Block(kalivo::kMarkerDays, 0, first.DayBlock, 1);
    reference.Block(kalivo::kMarkerLetters, 0, *patch.Letters, 2);
    reference.Block(kalivo::kMarkerVersion, kalivo::kCountOffset, std::array<std::uint8_t, 1>{*patch.Count}, 1);
    reference.Block(kalivo::kMarkerDigits, 0, first.DigitBlock, 1);
    Require(patched.size() == size, "patching keeps the file's length");
    Require(patched == reference.File, "patching in memory gives the bytes of patching block by block");
    Require(lines.size() == reference.Lines, "a line for each block patched");
    RequireChangesInside(original, patched, reference.Written);
    return 0;
}
