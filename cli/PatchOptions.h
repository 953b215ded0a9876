#pragma once

#include "cli/Arguments.h"
#include "lcd/LcdMatrix.h"
#include "wristapp/WristappFile.h"

#include <cstdint>
#include <optional>

namespace kalivo::cli {

// What --days, --digits, --jd and --wn give, all read and checked before anything is written.
struct TPatchOptions {
    std::optional<DayPatterns> Days;
    std::optional<DigitPatterns> Digits;
    std::optional<std::uint8_t> LetterJD; // Windows-1252 bytes of characters the table holds
    std::optional<std::uint8_t> LetterWN;

    [[nodiscard]] bool HasLetter() const { return LetterJD || LetterWN; }
};

// Throws TUsageError for a bad letter, IoError for a pattern file that cannot be read.
[[nodiscard]] TPatchOptions ReadPatchOptions(const TCommandLine& line);

// The codes patched into the letters block: each letter given, else the letter field as reading the
// wristapp left it, under the configurator's rules for a field's first character.
[[nodiscard]] LetterCodes PatchedLetters(const TPatchOptions& options, const LetterCodes& codesRead);

// The codes that patch writes into the letters block: each letter given, the other exactly as read.
[[nodiscard]] LetterCodes GivenLetters(const TPatchOptions& options, const LetterCodes& codesRead);

// The codes of the letters the letter fields start with, for a wristapp whose letters cannot be read.
[[nodiscard]] LetterCodes DefaultLetterCodes();

} // namespace kalivo::cli
