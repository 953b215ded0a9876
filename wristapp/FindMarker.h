#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kalivo {

inline constexpr std::string_view kMarkerDays = "KV10C";
inline constexpr std::string_view kMarkerDigits = "KV10B";
inline constexpr std::string_view kMarkerLetters = "KV10S";
inline constexpr std::string_view kMarkerVersion = "KV10D";

// A marker's block starts this many bytes after the 1-based marker position P, that is at the
// 0-based offset P + 4, the byte right after the marker.
inline constexpr int kBlockOffset = 4;

// 1-based position of the first byte of the first occurrence of marker in the bytes; 0 when they
// lack it (or the marker is empty). The marker's block starts at the 0-based offset P + 4.
[[nodiscard]] int FindMarker(std::span<const std::uint8_t> bytes, std::string_view marker);

} // namespace kalivo
