#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace kalivo::cli {

// The bytes of the version block that the code file holds (major, minor, count): nullopt without
// its marker, fewer than three when the file ends first.
[[nodiscard]] std::optional<std::span<const std::uint8_t>> ReadVersionBlock(std::span<const std::uint8_t> bytes);

} // namespace kalivo::cli
