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

// The options as what they give a patch. A letter given counts as typed: it patches the table's
// code for its character, even when the code read shows the same character.
[[nodiscard]] TPatchGiven PatchGiven(const TPatchOptions& options);

} // namespace kalivo::cli
