#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace kalivo::cli {

// What info prints, as one JSON object for scripts (see the help of info): a missing block is null.
[[nodiscard]] std::string InfoJson(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace kalivo::cli
