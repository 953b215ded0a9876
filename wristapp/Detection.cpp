#include "wristapp/Detection.h"

#include "wristapp/FindMarker.h"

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

TDetectionResult DetectWristapp(std::span<const std::uint8_t> bytes, std::string_view candidateText)
{
    TDetectionResult result;
    const int position = FindMarker(bytes, kMarkerVersion);
    if (position == 0) {
        result.LogLine = kLogNotFound;
        return result;
    }
    const std::span<const std::uint8_t> version = bytes.subspan(static_cast<std::size_t>(position) + kBlockOffset);
    if (!version.empty())
        result.Major = version[0];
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
        result.LogLine = kLogWrongVersion + std::to_string(result.Major) + "." + std::to_string(result.Minor);
    }
    return result;
}

} // namespace kalivo
