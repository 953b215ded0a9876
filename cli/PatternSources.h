#pragma once

#include "lcd/LcdMatrix.h"
#include "wristapp/WristappFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kalivo::cli {

// Pattern files are read as loading them does: leniently, and no further than their format needs.
// Only a file named as the other kind (.gbd for days, .gdw for digits) is refused, with
// TCommandError, as it would wipe every pattern. Throws IoError when the file cannot be read.
[[nodiscard]] DayPatterns ReadDayPatternFile(const std::filesystem::path& path);
[[nodiscard]] DigitPatterns ReadBigPatternFile(const std::filesystem::path& path);

// ReadWristapp, but a file that does not exist is an error rather than a file without blocks, and
// the file is only read.
[[nodiscard]] TWristappContents ReadCodeFile(const std::filesystem::path& path);

// The patterns of a code file; throws TCommandError naming the file when its block is missing.
[[nodiscard]] DayPatterns DaysFromCodeFile(const std::filesystem::path& path);
[[nodiscard]] DigitPatterns DigitsFromCodeFile(const std::filesystem::path& path);

// A .gdw or .gbd file by its extension (in any case), any other file as a code file.
[[nodiscard]] DayPatterns DaysFromSource(const std::filesystem::path& path);
[[nodiscard]] DigitPatterns DigitsFromSource(const std::filesystem::path& path);

// Of a source's patterns only the kinds asked for, read as the two functions above read them, but
// a code file read once. A .gdw file holds no digits and a .gbd file no days: those stay empty.
struct TSourcePatterns {
    std::optional<DayPatterns> Days;
    std::optional<DigitPatterns> Digits;
};
[[nodiscard]] TSourcePatterns PatternsFromSource(const std::filesystem::path& path, bool days, bool digits);

// What a missing block of a code file is called in messages.
[[nodiscard]] std::string MissingBlockText(std::string_view block, std::string_view marker);

} // namespace kalivo::cli
