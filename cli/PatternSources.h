#pragma once

#include "lcd/LcdMatrix.h"
#include "patterns/PatternFileKind.h"
#include "wristapp/WristappFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kalivo::cli {

// Pattern files are known by their content, never by their name (PatternFileKindOf), and read as
// loading them does: leniently, and no further than their format needs. A file of the other kind,
// or of neither, is refused with TCommandError naming the file and both kinds, as reading it would
// wipe every pattern. Throws IoError when the file cannot be read.
[[nodiscard]] DayPatterns ReadDayPatternFile(const std::filesystem::path& path);
[[nodiscard]] DigitPatterns ReadBigPatternFile(const std::filesystem::path& path);

// ReadWristapp, but a file that does not exist is an error rather than a file without blocks, and
// the file is only read.
[[nodiscard]] TWristappContents ReadCodeFile(const std::filesystem::path& path);

// The patterns of a code file; throws TCommandError naming the file when its block is missing.
[[nodiscard]] DayPatterns DaysFromCodeFile(const std::filesystem::path& path);
[[nodiscard]] DigitPatterns DigitsFromCodeFile(const std::filesystem::path& path);

// A SOURCE, read once: a pattern file by its content, any other file as a code file. A pattern file
// of the other kind is refused with TCommandError.
[[nodiscard]] DayPatterns DaysFromSource(const std::filesystem::path& path);
[[nodiscard]] DigitPatterns DigitsFromSource(const std::filesystem::path& path);

// Of a source's patterns only the kinds asked for, read as the two functions above read them, but
// a source read once. A day-of-week pattern file holds no digits and a big-digit pattern file no
// days: those stay empty.
struct TSourcePatterns {
    std::optional<DayPatterns> Days;
    std::optional<DigitPatterns> Digits;
};
[[nodiscard]] TSourcePatterns PatternsFromSource(const std::filesystem::path& path, bool days, bool digits);

// Refuses, with TCommandError, an OUT of a pattern file of this kind named as the other kind's
// files are (days into "x.gbd"): every look at its name would take it for what it is not.
void RequireOutNamedAs(TPatternFileKind kind, const std::filesystem::path& out);

// What a missing block of a code file is called in messages.
[[nodiscard]] std::string MissingBlockText(std::string_view block, std::string_view marker);

} // namespace kalivo::cli
