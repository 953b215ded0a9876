#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace kalivo {

inline constexpr std::string_view kMarkerDays = "KV10C";
inline constexpr std::string_view kMarkerDigits = "KV10B";
inline constexpr std::string_view kMarkerLetters = "KV10S";
inline constexpr std::string_view kMarkerVersion = "KV10D";

// A marker's block starts this many bytes after the 1-based marker position P, that is at the
// 0-based offset P + 4, the byte right after the marker.
inline constexpr int kBlockOffset = 4;

// The search reads the file in chunks of this size.
inline constexpr std::size_t kMarkerSearchChunk = 65536;

// 1-based position of the first byte of the first occurrence of marker in the file; 0 when the
// file is missing or lacks the marker. The marker's block starts at the 0-based offset P + 4.
// The file is opened for reading and writing, as every caller goes on to patch it; one that
// exists but cannot be opened so, or fails while read, throws IoError.
[[nodiscard]] int FindMarker(const std::filesystem::path& path, std::string_view marker);

} // namespace kalivo
