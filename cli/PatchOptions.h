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

// The codes patched into the letters block: the table's code for each letter given, even when the
// code read shows the same character; a letter not given keeps exactly the code read.
[[nodiscard]] LetterCodes PatchedLetters(const TPatchOptions& options, const LetterCodes& codesRead);

// The codes of the letters the letter fields start with, for a wristapp whose letters cannot be read.
[[nodiscard]] LetterCodes DefaultLetterCodes();

} // namespace kalivo::cli
