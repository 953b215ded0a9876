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

// The codes of the letters the letter fields start with, and that stand for letters not read.
[[nodiscard]] LetterCodes DefaultLetterCodes();

// A letter the user gives in place of the one read.
struct TLetterGiven {
    std::optional<std::uint8_t> FirstChar; // Windows-1252 byte of its first character; nullopt: empty
    // Typed since the wristapp was read (every letter given to the tool is): the table's code for its
    // character. Otherwise a letter field as it stands, which keeps the code read while it shows it.
    bool Typed = false;
};

// What the user gives for each block of a patch; nullopt: nothing.
struct TPatchGiven {
    std::optional<DayPatterns> Days;
    std::array<std::optional<TLetterGiven>, 2> Letters; // julian date, week number
    std::optional<std::uint8_t> Count;
    std::optional<DigitPatterns> Digits;
};

enum class TBlocksPatched {
    // Write's: days, letters and digits, each given or as read; not read, as the window starts
    // (blank patterns, the default letters).
    All,
    // Only the blocks given; a letter not given beside one that is keeps its code.
    Given,
};

// The patch that a wristapp read turns into with what the user gives. A letter not given keeps
// exactly the code read (the default letter's, when none was read).
[[nodiscard]] TWristappPatch PatchAfterReading(const TWristappContents& read, const TPatchGiven& given,
                                               TBlocksPatched blocks);

} // namespace kalivo
