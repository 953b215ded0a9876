// Any bytes as the installed code file: its database layout, the detection, the reading of every
// block and a patch of every block. Patching must keep the file's length and every byte up to the end of its first
// marker, and the block codecs must keep exactly the bits they carry.
#include "FuzzSupport.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/CodeDatabase.h"
#include "wristapp/Detection.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"
#include "wristapp/WristappFile.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::uint8_t kDayBits = 0x1F;
constexpr std::uint8_t kUpperDigitBits = 0x1F;
constexpr std::uint8_t kLowerDigitBits = 0x3F;

void CheckBlockCodecs(std::span<const std::uint8_t> data)
{
    if (data.size() >= kalivo::kDayBlockSize) {
        const auto block = data.first<kalivo::kDayBlockSize>();
        kalivo::DayPatterns days = kalivo::BlankDays();
        kalivo::DecodeDayBlock(block, days);
        const auto encoded = kalivo::EncodeDayBlock(days);
        for (std::size_t i = 0; i < block.size(); ++i)
            Require(encoded[i] == (block[i] & kDayBits), "a day block keeps its five row bits");
    }
    if (data.size() >= kalivo::kDigitBlockSize) {
        const auto block = data.first<kalivo::kDigitBlockSize>();
        kalivo::DigitPatterns digits = kalivo::BlankDigits();
        kalivo::DecodeDigitBlock(block, digits);
        const auto encoded = kalivo::EncodeDigitBlock(digits);
        const std::size_t half = block.size() / 2;
        for (std::size_t i = 0; i < block.size(); ++i)
            Require(encoded[i] == (block[i] & (i < half ? kUpperDigitBits : kLowerDigitBits)),
                    "a digit block keeps its row bits");
    }
}

// The 0-based end of the earliest marker, 0 when the file holds none.
[[nodiscard]] std::size_t FirstMarkerEnd(const std::filesystem::path& path)
{
    std::size_t first = 0;
    for (const auto marker : {kalivo::kMarkerDays, kalivo::kMarkerDigits, kalivo::kMarkerLetters, kalivo::kMarkerVersion}) {
        const auto position = static_cast<std::size_t>(kalivo::FindMarker(path, marker));
        if (position != 0 && (first == 0 || position < first))
            first = position;
    }
    return first == 0 ? 0 : first - 1 + kalivo::kMarkerDays.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    CheckBlockCodecs(bytes);
    if (const auto layout = kalivo::ReadDatabaseLayout(bytes))
        Require(layout->DatabaseSize <= size && !layout->Records.empty(), "a layout lies inside the bytes");

    const std::filesystem::path path = Scratch().Path() / "code.bin";
    WriteScratchFile(path, bytes);
    (void)kalivo::DetectWristapp(path);
    const kalivo::TWristappContents contents = kalivo::ReadWristapp(path);

    kalivo::TWristappPatch patch;
    patch.Days = contents.Days.value_or(kalivo::BlankDays());
    patch.Letters = contents.Letters.value_or(kalivo::LetterCodes{});
    patch.Count = static_cast<std::uint8_t>(size);
    patch.Digits = contents.Digits.value_or(kalivo::BlankDigits());
    const std::size_t kept = FirstMarkerEnd(path);
    kalivo::PatchWristapp(path, patch, [](const std::string&) {});

    const std::vector<std::uint8_t> patched = kalivo::ReadFileBytes(path);
    Require(patched.size() == size, "patching keeps the file's length");
    const std::size_t unchanged = kept == 0 ? size : kept;
    Require(std::equal(patched.begin(), patched.begin() + static_cast<std::ptrdiff_t>(unchanged), data),
            "patching keeps every byte up to the end of the first marker");
    return 0;
}
