#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

// The bytes of the version block that the code file holds (major, minor, count): nullopt without
// its marker, fewer than three when the file ends first.
[[nodiscard]] std::optional<std::span<const std::uint8_t>> ReadVersionBlock(std::span<const std::uint8_t> bytes);

// Decides whether the candidate's bytes are an installed wristapp of the accepted version; a
// missing candidate has no bytes. candidateText is its path as the user sees it, for the line.
[[nodiscard]] TDetectionResult DetectWristapp(std::span<const std::uint8_t> bytes, std::string_view candidateText);

} // namespace kalivo
