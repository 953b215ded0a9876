#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "lcd/LcdMatrix.h"
#include "wristapp/FileIo.h"

namespace kalivo {

using LetterCodes = std::array<std::uint8_t, 2>; // julian date, week number

// What reading the code file found; a block whose marker is missing, or whose bytes would run
// past the end of the file, is left empty.
struct TWristappContents {
    std::optional<DayPatterns> Days;
    std::optional<DigitPatterns> Digits;
    std::optional<LetterCodes> Letters;
};

// Searches and reads each block on its own, in the order days, digits, letters; writes no log
// line. Throws IoError.
[[nodiscard]] TWristappContents ReadWristapp(const std::filesystem::path& path);

// The blocks to write; an empty one is left alone.
struct TWristappPatch {
    std::optional<DayPatterns> Days;
    std::optional<LetterCodes> Letters;
    std::optional<std::uint8_t> Count;
    std::optional<DigitPatterns> Digits;
};

// Patches in place, in the order days, letters, count, digits, logging each patched block. A block
// whose marker is missing, or that would run past the end of the file, is skipped silently; the
// file's length and every other byte stay as they were. A file that is gone logs one "[!] " line
// and patches nothing. Throws IoError, and then logs nothing for the block that failed.
void PatchWristapp(const std::filesystem::path& path, const TWristappPatch& patch, const LogSink& log);

// The code a letter field is patched with. firstChar is the Windows-1252 byte of the field's first
// character, nullopt for an empty field, which counts as its default letter; a character outside
// the table keeps codeRead, the code that was read for the field.
[[nodiscard]] std::uint8_t LetterFieldCode(std::optional<std::uint8_t> firstChar, std::uint8_t defaultChar,
                                           std::uint8_t codeRead);

inline constexpr std::uint8_t kDefaultLetterJD = 'D';
inline constexpr std::uint8_t kDefaultLetterWN = 'W';

// Up to count bytes of the file from the 0-based offset, fewer when the file ends first, read
// through one call. Throws IoError when the file cannot be opened or read.
[[nodiscard]] std::vector<std::uint8_t> ReadBytesAt(const std::filesystem::path& path, std::uintmax_t offset,
                                                    std::size_t count);

} // namespace kalivo
