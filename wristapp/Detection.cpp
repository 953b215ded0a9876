#include "wristapp/Detection.h"

#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"
#include "wristapp/WristappFile.h"

#include <cstdint>
#include <string>
#include <vector>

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

TDetectionResult DetectWristapp(const std::filesystem::path& candidate)
{
    TDetectionResult result;
    const int position = FindMarker(candidate, kMarkerVersion);
    if (position == 0) {
        result.LogLine = kLogNotFound;
        return result;
    }
    const std::vector<std::uint8_t> version =
        ReadBytesAt(candidate, static_cast<std::uintmax_t>(position) + kBlockOffset, kVersionByteCount);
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
        result.LogLine = kLogFoundAt + PathText(candidate);
    } else {
        result.Outcome = TDetectionOutcome::WrongVersion;
        result.LogLine = kLogWrongVersion + std::to_string(result.Major) + "." + std::to_string(result.Minor);
    }
    return result;
}

} // namespace kalivo
