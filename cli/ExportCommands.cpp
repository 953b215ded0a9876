// export-days and export-digits: a code file's patterns as the pattern file saving would write.
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/PatternSources.h"
#include "cli/StandardStreams.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/PatternAsText.h"
#include "watches/WatchDisplay.h"
#include "wristapp/FileIo.h"

#include <string>
#include <vector>

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

// Both commands take exactly these two arguments in this order, which is why they share the text
// they pass to RequirePositionals().
constexpr std::string_view kArguments = "CODEFILE and OUT";

// An OUT named ".txt" gets the patterns as text, as "Copy as text" puts them on the clipboard.
[[nodiscard]] bool AsText(const fs::path& out)
{
    return LowerExtension(out) == ".txt";
}

[[nodiscard]] std::vector<std::string> DayTitles()
{
    // The iterator pair copies the names into strings of their own, in the order of kDayNames.
    return {kDayNames.begin(), kDayNames.end()};
}

[[nodiscard]] std::vector<std::string> DigitTitles()
{
    std::vector<std::string> titles;
    // Digits count from 0, so the titles start at "Digit 0".
    for (int digit = 0; digit < kDigitCount; ++digit)
        titles.push_back("Digit " + std::to_string(digit));
    return titles;
}

} // namespace

int RunExportDays(const TCommandLine& line, const TConsole& console)
{
    RequirePositionals(line, 2, 2, kArguments);
    // Indexing is valid here because the count of positionals was checked just before.
    const fs::path out = PathFromUtf8(line.Positionals[1]);
    // The output name is checked before the code file is read, and writing comes last, so an
    // exception from either step ends the command before WriteOutput() is reached.
    RequireOutNamedAs(TPatternFileKind::Days, out);
    const DayPatterns days = DaysFromCodeFile(PathFromUtf8(line.Positionals[0]));
    WriteOutput(out, AsText(out) ? FormatPatternText(days, DayTitles()) : FormatDowPatternFile(days), console.Out);
    return kExitSuccess;
}

// Keeps the same order as RunExportDays(): count, output name, reading, writing. Just the titles
// and the pattern file format differ.
int RunExportDigits(const TCommandLine& line, const TConsole& console)
{
    RequirePositionals(line, 2, 2, kArguments);
    const fs::path out = PathFromUtf8(line.Positionals[1]);
    RequireOutNamedAs(TPatternFileKind::Digits, out);
    const DigitPatterns digits = DigitsFromCodeFile(PathFromUtf8(line.Positionals[0]));
    WriteOutput(out, AsText(out) ? FormatPatternText(digits, DigitTitles()) : FormatBigPatternFile(digits),
                console.Out);
    return kExitSuccess;
}

} // namespace kalivo::cli
