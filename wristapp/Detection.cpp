/*
 * Finds the version block in a code file and judges whether its version is the accepted one.
 * ReadVersionBlock locates the block behind its marker and cuts it to the bytes present.
 * DetectWristapp turns that into an outcome, the numbers read and one log line, and changes
 * nothing else.
 */
#include "wristapp/Detection.h"

#include "wristapp/CodeBlocks.h"
#include "wristapp/FindMarker.h"

#include <algorithm>

namespace kalivo {
namespace {

constexpr std::size_t kVersionByteCount = 2;

constexpr const char* kLogNotFound =
    "[!] Wristapp not found press [Set Wristapp location] to select the wrisatpp";
constexpr const char* kLogFoundAt = "[i] Wristapp found at ";
constexpr const char* kLogWrongVersion =
    "[!] Wristapp found but it's not the correct version. The wristapp version found is ";
constexpr const char* kLogVersionMissing =
    "[!] Wristapp found but its version cannot be read: the file ends before both version bytes";

} // namespace

std::optional<std::span<const std::uint8_t>> ReadVersionBlock(std::span<const std::uint8_t> bytes)
{
    // Position 0 is taken to mean that there is no marker.
    const int position = FindMarker(bytes, kMarkerVersion);
    if (position == 0)
        return std::nullopt;
    // An offset equal to the size gives an empty rest, but a larger one is undefined, so a found
    // marker must leave kBlockOffset bytes from its position.
    const std::span<const std::uint8_t> rest = bytes.subspan(static_cast<std::size_t>(position) + kBlockOffset);
    return rest.first(std::min(rest.size(), kVersionBlockSize));
}

TDetectionResult DetectWristapp(std::span<const std::uint8_t> bytes, std::string_view candidateText)
{
    // Starts as NotFound with version 0.0, so the early return below need only add its line.
    TDetectionResult result;
    const std::optional<std::span<const std::uint8_t>> block = ReadVersionBlock(bytes);
    if (!block) {
        result.LogLine = kLogNotFound;
        return result;
    }
    const std::span<const std::uint8_t> version = *block;
    // Major is kept even when the minor byte is cut off.
    if (!version.empty())
        result.Major = version[0];
    // The count byte plays no part in the decision, so two bytes are enough.
    if (version.size() < kVersionByteCount) {
        result.Outcome = TDetectionOutcome::VersionMissing;
        result.LogLine = kLogVersionMissing;
        return result;
    }
    result.Minor = version[1];
    if (result.Major == kAcceptedMajor && result.Minor == kAcceptedMinor) {
        result.Outcome = TDetectionOutcome::Accepted;
        result.LogLine = kLogFoundAt + std::string(candidateText);
    } else {
        result.Outcome = TDetectionOutcome::WrongVersion;
        // The numbers are held as int, so bytes 2 and 1 print as "2.1" and not as characters.
        result.LogLine = kLogWrongVersion + std::to_string(result.Major) + "." + std::to_string(result.Minor);
    }
    return result;
}

} // namespace kalivo
