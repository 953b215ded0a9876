// preview: the picture a preview window shows, saved as BMP or PNG.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/MomentArguments.h"
#include "cli/OptionNames.h"
#include "cli/PatternSources.h"
#include "cli/StandardStreams.h"
#include "cli/WatchArgument.h"
#include "lcd/ImageFiles.h"
#include "patterns/PreviewLayout.h"
#include "watches/WatchDisplay.h"
#include "wristapp/FileIo.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

using TEncoder = std::vector<std::uint8_t> (*)(const TPixels&);

// "png or bmp"
[[nodiscard]] std::string FormatNames()
{
    std::string names;
    for (std::size_t k = 0; k < kImageFormats.size(); ++k) {
        if (k > 0)
            names += k + 1 == kImageFormats.size() ? " or " : ", ";
        names += kImageFormats[k].Name;
    }
    return names;
}

// --format names the encoding, in any case; without it, OUT's extension does. Standard output has none.
[[nodiscard]] TEncoder ImageEncoder(const fs::path& out, const std::optional<std::string>& format)
{
    const std::string name = format ? AsciiLower(*format) : std::string();
    const std::string extension = LowerExtension(out);
    for (const TImageFormat& each : kImageFormats)
        if (format ? name == each.Name : extension == each.Extension)
            return each.Encode;
    if (format)
        throw TUsageError("the option " + std::string(kFormatOption) + " takes " + FormatNames() + ", not \"" + *format + "\"");
    if (IsStandardStream(out))
        throw TUsageError("a picture written to standard output needs " + std::string(kFormatOption) + " " + FormatNames());
    throw TUsageError("the picture " + Quoted(out) + " must end in .bmp or .png");
}

[[nodiscard]] TLcdMatrix PreviewOf(std::string_view kind, const fs::path& source)
{
    if (kind == "days")
        return DayPreview(DaysFromSource(source));
    if (kind == "digits")
        return DigitPreview(DigitsFromSource(source));
    throw TUsageError("preview takes days, digits or watch, not \"" + std::string(kind) + "\"");
}

// days|digits SOURCE OUT
[[nodiscard]] TPixels PatternsPicture(const TCommandLine& line)
{
    if (line.Value(kDaysOption) || line.Value(kDigitsOption))
        throw TUsageError("the options --days and --digits are for preview watch");
    if (line.Value(kDayOption) || line.Value(kTimeOption))
        throw TUsageError("the options --day and --time are for preview watch");
    return DrawPreviewLcd(PreviewOf(line.Positionals[0], PathFromUtf8(line.Positionals[1])));
}

// The arguments of "watch N [SOURCE] OUT", checked before anything is read. One argument before
// OUT that names no watch but a file means that N was left out; one that names neither is a
// wrong N, whatever options follow.
void RequireWatchArguments(const TCommandLine& line)
{
    RequirePositionals(line, 3, 4, "N, SOURCE and OUT");
    if (line.Positionals.size() == 4)
        return;
    const std::string& first = line.Positionals[1];
    std::error_code unknown;
    if (!NamesWatch(first) && std::filesystem::is_regular_file(PathFromUtf8(first), unknown))
        throw TUsageError("missing N before \"" + first + "\": give " + WatchChoiceText());
    (void)WatchArgument(first);
    if (!line.Value(kDaysOption) && !line.Value(kDigitsOption))
        throw TUsageError("missing SOURCE: give a code file, --days or --digits");
}

// watch N [SOURCE] OUT: the pattern options take the place of what SOURCE holds, and a kind that neither
// gives is drawn blank, as the window shows it before any pattern is drawn or read. The digits of
// a watch that shows none are not asked of SOURCE, so a code file without them serves.
[[nodiscard]] TPixels WatchPicture(const TCommandLine& line)
{
    const std::optional<std::string> daysFile = line.Value(kDaysOption);
    const std::optional<std::string> digitsFile = line.Value(kDigitsOption);
    const bool hasSource = line.Positionals.size() == 4;
    const int watch = WatchArgument(line.Positionals[1]);
    const TWatchMoment moment = MomentArguments(line.Value(kDayOption), line.Value(kTimeOption));

    TSourcePatterns patterns;
    if (hasSource)
        patterns = PatternsFromSource(PathFromUtf8(line.Positionals[2]), !daysFile,
                                      !digitsFile && ShowsBigDigits(watch));
    if (daysFile)
        patterns.Days = ReadDayPatternFile(PathFromUtf8(*daysFile));
    if (digitsFile)
        patterns.Digits = ReadBigPatternFile(PathFromUtf8(*digitsFile));
    return DrawWatchPreview(watch, patterns.Days.value_or(BlankDays()), patterns.Digits.value_or(BlankDigits()),
                            moment);
}

} // namespace

int RunPreview(const TCommandLine& line, const TConsole& console)
{
    const bool watch = !line.Positionals.empty() && line.Positionals.front() == "watch";
    if (watch)
        RequireWatchArguments(line);
    else
        RequirePositionals(line, 3, 3, "days|digits, SOURCE and OUT");
    const fs::path out = PathFromUtf8(line.Positionals.back());
    const TEncoder encode = ImageEncoder(out, line.Value(kFormatOption));
    const TPixels picture = watch ? WatchPicture(line) : PatternsPicture(line);
    // Encoded in memory first, so the file is replaced only by a complete picture.
    std::vector<std::uint8_t> encoded;
    try {
        encoded = encode(picture);
    } catch (const std::runtime_error&) {
        throw TCommandError("Unable to encode the picture for " + Quoted(out));
    }
    WriteOutput(out, encoded, console.Out);
    return kExitSuccess;
}

} // namespace kalivo::cli
