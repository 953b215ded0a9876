#pragma once

#include <filesystem>
#include <string>

namespace kalivo::cli {

// Why nothing was patched when a command finds no wristapp at all, in the tool's words: nothing
// there, or a file (read is true) that holds no version block.
[[nodiscard]] std::string NoWristappText(const std::filesystem::path& wristapp, bool read);

} // namespace kalivo::cli
