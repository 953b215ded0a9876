#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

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

// Searches and reads each block on its own, as the code file's format asks. Throws IoError.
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
// file's length and every other byte stay as they were. Throws IoError.
void PatchWristapp(const std::filesystem::path& path, const TWristappPatch& patch, const LogSink& log);

// The code a letter field is patched with: an empty field counts as its default letter; a
// character outside the table keeps the code that was read for the field.
[[nodiscard]] std::uint8_t LetterFieldCode(std::optional<std::uint8_t> firstChar, std::uint8_t defaultChar,
                                           std::uint8_t codeRead);

inline constexpr std::uint8_t kDefaultLetterJD = 'D';
inline constexpr std::uint8_t kDefaultLetterWN = 'W';

} // namespace kalivo
