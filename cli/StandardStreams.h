#pragma once

#include "patterns/TextLines.h"
#include "wristapp/FileIo.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalivo::cli {

// "-" in place of a file: standard input where a file is read, standard output where one is
// written. Standard input is read whole at the edge, as a file is, and only once.
[[nodiscard]] bool IsStandardStream(const std::filesystem::path& path);

// ReadInputFile (a regular file, a pipe or a device), or all of standard input for "-", bounded
// alike. Throws IoError, or TUsageError when standard input was read before.
[[nodiscard]] std::vector<std::uint8_t> ReadInputBytes(const std::filesystem::path& path,
                                                       std::size_t limit = kCodeFileReadLimit);

// ReadInputLeadingLines, or the leading lines of standard input for "-"; throws as ReadInputBytes.
[[nodiscard]] std::string ReadInputLines(const std::filesystem::path& path, TLinesNeeded needed);

// ReplaceFile (which throws IoError), or the bytes written to out for "-", whose failure the tool
// reports as it ends.
void WriteOutput(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::ostream& out);
void WriteOutput(const std::filesystem::path& path, const std::string& text, std::ostream& out);

} // namespace kalivo::cli
