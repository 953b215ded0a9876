/*
 * Loads day and digit patterns from pattern files or code files, chosen by extension. The
 * functions ending in FromSource pick the reader; those for code files parse the whole file and
 * throw when the block wanted is missing. PatternsFromSource fetches both kinds with one read,
 * which standard input depends on, as it cannot be read twice.
 */
#include "cli/PatternSources.h"

#include "cli/Arguments.h"
#include "cli/Failures.h"
#include "cli/StandardStreams.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"

#include <string>
#include <utility>

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

// Kept in lower case, because HasExtension compares them with the lowered extension of the path.
constexpr std::string_view kDayExtension = ".gdw";
constexpr std::string_view kDigitExtension = ".gbd";

[[nodiscard]] std::string FileText(const fs::path& path, TLinesNeeded needed)
{
    std::optional<std::string> text = TryReadInputLeadingLines(path, needed);
    if (!text)
        throw IoError(UnableToOpenText(path));
    // The move is needed because *text is an lvalue, which would otherwise be copied.
    return std::move(*text);
}

[[nodiscard]] bool HasExtension(const fs::path& path, std::string_view extension)
{
    return LowerExtension(path) == extension;
}

// Either kind; the readers of each refuse the other.
[[nodiscard]] bool IsPatternFile(const fs::path& path)
{
    return HasExtension(path, kDayExtension) || HasExtension(path, kDigitExtension);
}

// Being noreturn, it lets callers use the block right after their check.
[[noreturn]] void ThrowMissing(const fs::path& path, std::string_view block, std::string_view marker)
{
    throw TCommandError(Quoted(path) + " holds " + MissingBlockText(block, marker));
}

} // namespace

// Starts with "no complete" so that it reads on after "holds", both in ThrowMissing and in the
// message of the patch command.
std::string MissingBlockText(std::string_view block, std::string_view marker)
{
    return "no complete " + std::string(block) + " block after \"" + std::string(marker) + "\"";
}

DayPatterns ReadDayPatternFile(const fs::path& path)
{
    if (HasExtension(path, kDigitExtension))
        throw TCommandError(Quoted(path) + " is a big-digit pattern file and holds no day patterns");
    return ParseDowPatternFile(FileText(path, kDowLinesNeeded));
}

DigitPatterns ReadBigPatternFile(const fs::path& path)
{
    if (HasExtension(path, kDayExtension))
        throw TCommandError(Quoted(path) + " is a day-of-week pattern file and holds no big digits");
    return ParseBigPatternFile(FileText(path, kBigLinesNeeded));
}

TWristappContents ReadCodeFile(const fs::path& path)
{
    return ReadWristapp(ReadInputBytes(path));
}

DayPatterns DaysFromCodeFile(const fs::path& path)
{
    TWristappContents contents = ReadCodeFile(path);
    if (!contents.Days)
        ThrowMissing(path, "day-of-week", kMarkerDays);
    return *contents.Days;
}

DigitPatterns DigitsFromCodeFile(const fs::path& path)
{
    TWristappContents contents = ReadCodeFile(path);
    if (!contents.Digits)
        ThrowMissing(path, "big-digit", kMarkerDigits);
    return *contents.Digits;
}

// Standard input, "-", has no extension and is therefore read as a code file.
DayPatterns DaysFromSource(const fs::path& path)
{
    return IsPatternFile(path) ? ReadDayPatternFile(path) : DaysFromCodeFile(path);
}

DigitPatterns DigitsFromSource(const fs::path& path)
{
    return IsPatternFile(path) ? ReadBigPatternFile(path) : DigitsFromCodeFile(path);
}

// A pattern file of a kind not asked for is not even opened: a .gdw path with only digits wanted
// returns both members empty and throws nothing. With neither kind wanted, no path is read.
TSourcePatterns PatternsFromSource(const fs::path& path, bool days, bool digits)
{
    TSourcePatterns patterns;
    if (HasExtension(path, kDayExtension)) {
        if (days)
            patterns.Days = ReadDayPatternFile(path);
    } else if (HasExtension(path, kDigitExtension)) {
        if (digits)
            patterns.Digits = ReadBigPatternFile(path);
    } else if (days || digits) {
        TWristappContents contents = ReadCodeFile(path);
        // Both blocks are checked before either is moved out, and when both are missing the
        // message names the day-of-week block.
        if (days && !contents.Days)
            ThrowMissing(path, "day-of-week", kMarkerDays);
        if (digits && !contents.Digits)
            ThrowMissing(path, "big-digit", kMarkerDigits);
        if (days)
            patterns.Days = std::move(contents.Days);
        if (digits)
            patterns.Digits = std::move(contents.Digits);
    }
    return patterns;
}

} // namespace kalivo::cli
