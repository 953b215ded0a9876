// write: the configurator's Write, with the wristapp read first as start-up reads it.
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/NoWristappText.h"
#include "cli/OptionNames.h"
#include "cli/PatchOptions.h"
#include "cli/PatternSources.h"
#include "cli/StandardStreams.h"
#include "cli/WatchArgument.h"
#include "watches/WatchNames.h"
#include "wristapp/Detection.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"
#include "wristapp/Generation.h"
#include "wristapp/WristappFile.h"
#include "wristapp/WriteFiles.h"
#include "wristapp/WriteLock.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

// Turns one command line into a list of watches and a patch, hands both to WriteWristapp and maps
// the outcome to an exit code. RunWrite checks the arguments and reads the patch options before it
// touches the wristapp, so a usage error is raised first. It then holds the wristapp's bytes in
// memory and lets DetectWristapp judge them. Only accepted bytes go on to PatchAfterReading, which
// takes each part from the options, from the file or from a default, in that order.
constexpr std::string_view kReadProblem = "Unable to open the wristapp or wrong file. ";

// Keeps the order in which the watches were given. Duplicates are looked for among the numbers and
// not the texts, so a watch given once by number and once by name is caught too.
[[nodiscard]] std::vector<int> WatchOrder(const std::vector<std::string>& arguments)
{
    std::vector<int> order;
    for (const std::string& argument : arguments) {
        const int watch = WatchArgument(argument);
        // Watch numbers start at 1 and WatchNames at 0, so watch 3 is named by entry 2.
        if (std::find(order.begin(), order.end(), watch) != order.end())
            throw TUsageError("the watch " + std::to_string(watch) + " (" +
                              std::string(WatchNames[static_cast<std::size_t>(watch - 1)]) + ") is given twice");
        order.push_back(watch);
    }
    return order;
}

// What the configurator would patch after reading the wristapp's bytes at start-up, with the
// options in place of what they replace. A block that cannot be read leaves what the window
// starts with.
[[nodiscard]] TWristappPatch PatchWithOptions(std::span<const std::uint8_t> bytes, const fs::path& wristapp,
                                              const TPatchOptions& options, const TConsole& console)
{
    const TWristappContents contents = ReadWristapp(bytes);
    const auto missing = [&](std::string_view block, std::string_view marker, std::string_view fallback) {
        console.Problem(std::string(kReadProblem) + Quoted(wristapp) + " holds " + MissingBlockText(block, marker) +
                        "; " + std::string(fallback) + " are patched");
    };
    if (!options.Days && !contents.Days)
        missing("day-of-week", kMarkerDays, "blank days");
    if (!options.Digits && !contents.Digits)
        missing("big-digit", kMarkerDigits, "blank digits");
    if (!(options.LetterJD && options.LetterWN) && !contents.Letters)
        missing("letters", kMarkerLetters, "the default letters");
    return PatchAfterReading(contents, PatchGiven(options), TBlocksPatched::All);
}

// Outside an APP folder nothing can be regenerated: said at once, in one line.
void RequireTemplateFolder(const fs::path& appDir)
{
    std::error_code unknown;
    if (!fs::is_directory(appDir / kTemplateFolder, unknown))
        throw TCommandError(Quoted(appDir) + " is no APP folder: it holds no " + kTemplateFolder +
                            " folder of templates; run write in the APP folder or name it with " +
                            std::string(kAppDirOption));
}

// Why the wristapp read is not one to patch, in the tool's words.
[[nodiscard]] std::string NotAcceptedText(const TDetectionResult& detection, const fs::path& wristapp, bool read)
{
    if (detection.Outcome != TDetectionOutcome::NotFound)
        return detection.LogLine;
    return NoWristappText(wristapp, read);
}

} // namespace

int RunWrite(const TCommandLine& line, const TConsole& console)
{
    // More than ten watches can only repeat one, which WatchOrder reports.
    RequirePositionals(line, 1, std::numeric_limits<std::size_t>::max(), "WATCH: give at least one watch");
    const std::vector<int> order = WatchOrder(line.Positionals);
    const fs::path appDir = PathFromUtf8(line.Value(kAppDirOption).value_or("."));
    const fs::path wristapp =
        line.Value(kWristappOption) ? PathFromUtf8(*line.Value(kWristappOption)) : appDir / kCodeFileName;
    if (IsStandardStream(wristapp))
        throw TUsageError("the wristapp is patched in place, so it cannot be standard input (\"-\")");
    // Held from the first read on, pattern files included, so that no other writer's work between
    // the read and the replacement is lost (and Windows replaces no file being read).
    const LogSink problem = [&console](const std::string& text) { console.Problem(text); };
    const TWriteLock lock(WriteTargets(appDir, wristapp), problem);
    const TPatchOptions options = ReadPatchOptions(line);
    RequireTemplateFolder(appDir);
    RequireFileOrNothing(wristapp);
    // Everything is read before Write replaces the default wristapp with the regenerated file.
    const std::optional<std::vector<std::uint8_t>> read = ReadWristappFile(wristapp);
    const std::vector<std::uint8_t> bytes = read.value_or(std::vector<std::uint8_t>());
    const TDetectionResult detection = DetectWristapp(bytes, PathText(wristapp));
    const bool found = detection.Outcome == TDetectionOutcome::Accepted;
    TWristappPatch patch;
    if (found)
        patch = PatchWithOptions(bytes, wristapp, options, console);

    const LogSink log = [&console](const std::string& text) { console.Line(text); };
    switch (WriteWristapp(appDir, order, found ? std::optional(wristapp) : std::nullopt, patch, log)) {
    case TWriteOutcome::Stopped:
        throw TCommandError("the wristapp generation stopped; nothing was written");
    case TWriteOutcome::NotPatched:
        // Said once Write has done its part, so that a Write that fails says only why.
        console.Problem(NotAcceptedText(detection, wristapp, read.has_value()));
        return kExitNotPatched;
    case TWriteOutcome::WristappUnchanged:
        console.Problem("nothing was patched in " + Quoted(wristapp));
        return kExitNotPatched;
    case TWriteOutcome::Done:
        break;
    }
    return kExitSuccess;
}

} // namespace kalivo::cli
