#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace kalivo::cli {

// The bytes of the version block that the file holds (major, minor, count): nullopt without its
// marker, fewer than three when the file ends first. Throws IoError.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadVersionBlock(const std::filesystem::path& path);

} // namespace kalivo::cli
