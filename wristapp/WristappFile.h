#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lcd/LcdMatrix.h"

namespace kalivo {

using LetterCodes = std::array<std::uint8_t, 2>; // julian date, week number

// What reading the code file found; a block whose marker is missing, or whose bytes would run
// past the end of the file, is left empty.
struct TWristappContents {
    std::optional<DayPatterns> Days;
    std::optional<DigitPatterns> Digits;
    std::optional<LetterCodes> Letters;
};

// Searches and reads each block of the code file's bytes on its own, in the order days, digits,
// letters.
[[nodiscard]] TWristappContents ReadWristapp(std::span<const std::uint8_t> bytes);

// The blocks to write; an empty one is left alone.
struct TWristappPatch {
    std::optional<DayPatterns> Days;
    std::optional<LetterCodes> Letters;
    std::optional<std::uint8_t> Count;
    std::optional<DigitPatterns> Digits;
};

// Patches the code file's bytes in the order days, letters, count, digits, each block's marker
// searched again in the bytes as patched so far, and returns the message-list line of each
// patched block. A block whose marker is missing, or that would run past the end, is skipped
// silently; the length and every other byte stay as they were.
[[nodiscard]] std::vector<std::string> PatchWristapp(std::vector<std::uint8_t>& bytes, const TWristappPatch& patch);

// The line of a wristapp that was found but is gone when Write patches it.
[[nodiscard]] std::string WristappGoneLine(const std::string& pathText);

// The code a letter field is patched with. firstChar is the Windows-1252 byte of the field's first
// character, nullopt for an empty field, which counts as its default letter. The character shown
// for codeRead, the code that was read for the field, and any character outside the table keep
// codeRead.
[[nodiscard]] std::uint8_t LetterFieldCode(std::optional<std::uint8_t> firstChar, std::uint8_t defaultChar,
                                           std::uint8_t codeRead);
// The code of a letter the user gave: the table's code for its character, whatever code was read;
// an empty field counts as its default letter, and a character outside the table keeps codeRead.
[[nodiscard]] std::uint8_t TypedLetterCode(std::optional<std::uint8_t> firstChar, std::uint8_t defaultChar,
                                           std::uint8_t codeRead);

inline constexpr std::uint8_t kDefaultLetterJD = 'D';
inline constexpr std::uint8_t kDefaultLetterWN = 'W';

} // namespace kalivo
