#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/HelpTexts.h"
#include "cli/OptionNames.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <system_error>

namespace kalivo::cli {

namespace {

// Runs one command on its parsed arguments and returns the exit status; throws TUsageError,
// TCommandError or IoError for a failure that leaves nothing written.
using TCommandRun = int (*)(const TCommandLine& line, const TConsole& console);

struct TCommand {
    std::string_view Name;
    std::span<const std::string_view> Options; // those that take a value
    std::string_view Help;
    TCommandRun Run;
};

constexpr std::array<std::string_view, 0> kNoOptions{};
constexpr std::array<std::string_view, 6> kWriteOptions{kAppDirOption, kWristappOption, kDaysOption,
                                                         kDigitsOption, kLetterJDOption, kLetterWNOption};
constexpr std::array<std::string_view, 5> kPatchOptions{kDaysOption, kDigitsOption, kLetterJDOption,
                                                         kLetterWNOption, kCountOption};
constexpr std::array<std::string_view, 2> kPreviewOptions{kDaysOption, kDigitsOption};

constexpr std::array<TCommand, 7> kCommands{{
    {"info", kNoOptions, help::kInfo, RunInfo},
    {"write", kWriteOptions, help::kWrite, RunWrite},
    {"patch", kPatchOptions, help::kPatch, RunPatch},
    {"export-days", kNoOptions, help::kExportDays, RunExportDays},
    {"export-digits", kNoOptions, help::kExportDigits, RunExportDigits},
    {"preview", kPreviewOptions, help::kPreview, RunPreview},
    {"import", kNoOptions, help::kImport, RunImport},
}};

[[nodiscard]] const TCommand* FindCommand(std::string_view name)
{
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [name](const TCommand& command) { return command.Name == name; });
    return found == kCommands.end() ? nullptr : &*found;
}

[[nodiscard]] std::string SeeHelp(std::string_view command)
{
    return "; see " + std::string(kToolName) + (command.empty() ? "" : " " + std::string(command)) + " --help";
}

int RunCommand(const TCommand& command, std::span<const std::string> arguments, const TConsole& console)
{
    try {
        const TCommandLine line = ParseCommandLine(arguments, command.Options);
        if (line.Help) {
            console.Out << command.Help;
            return kExitSuccess;
        }
        return command.Run(line, console);
    } catch (const TUsageError& error) {
        console.Problem(error.what() + SeeHelp(command.Name));
    } catch (const std::exception& error) {
        // IoError, TCommandError, and whatever else stops a command: all end it with nothing written.
        console.Problem(error.what());
    }
    return kExitFailure;
}

// The tool's own problems and help, when no command is named.
int RunWithoutCommand(std::span<const std::string> arguments, const TConsole& tool)
{
    if (arguments.empty()) {
        tool.Problem("missing command" + SeeHelp({}));
        return kExitFailure;
    }
    const std::string_view name = arguments.front();
    if (name == "--help" || name == "-h") {
        tool.Out << help::kTool;
        return kExitSuccess;
    }
    tool.Problem("unknown command \"" + std::string(name) + "\"" + SeeHelp({}));
    return kExitFailure;
}

} // namespace

int RunTool(std::span<const std::string> arguments, TDescriptorOutput& output, std::ostream& err)
{
    std::ostream out(&output);
    // A problem reaches standard error after every line that came before it.
    std::ostream* const tied = err.tie(&out);
    const TCommand* command = arguments.empty() ? nullptr : FindCommand(arguments.front());
    const TConsole console{out, err, command ? command->Name : std::string_view()};
    const int status =
        command ? RunCommand(*command, arguments.subspan(1), console) : RunWithoutCommand(arguments, console);
    out.flush();
    err.tie(tied);
    if (output.Failure() != 0) {
        console.Problem("Unable to write to standard output: " + std::generic_category().message(output.Failure()));
        return kExitFailure;
    }
    return status;
}

} // namespace kalivo::cli
