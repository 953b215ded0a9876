#pragma once

#include <filesystem>
#include <string>

namespace kalivo {

inline constexpr int kAcceptedMajor = 2;
inline constexpr int kAcceptedMinor = 2;

enum class TDetectionOutcome {
    NotFound,       // missing file or no version marker: the wristapp is not found
    Accepted,       // version 2.2: the candidate becomes the wristapp
    WrongVersion,   // another version: nothing changes
    VersionMissing, // the file ends before both version bytes: nothing changes
};

struct TDetectionResult {
    TDetectionOutcome Outcome = TDetectionOutcome::NotFound;
    int Major = 0;
    int Minor = 0;
    std::string LogLine; // the one message-list line of this outcome
};

// Decides whether the candidate is an installed wristapp of the accepted version. Throws IoError
// as FindMarker does.
[[nodiscard]] TDetectionResult DetectWristapp(const std::filesystem::path& candidate);

} // namespace kalivo
