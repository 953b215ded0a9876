#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/HelpTexts.h"
#include "wristapp/Detection.h"

#include <exception>
#include <string>

namespace kalivo::cli {

namespace {

[[nodiscard]] std::string SeeHelp(std::string_view command)
{
    return "; see " + std::string(kToolName) + (command.empty() ? "" : " " + std::string(command)) + " --help";
}

int RunCommand(const TCommand& command, const TCommandLine& line, const TConsole& console)
{
    try {
        return command.Run(line, console);
    } catch (const TUsageError& error) {
        console.Problem(error.what() + SeeHelp(command.Name));
    } catch (const std::exception& error) {
        // IoError, TCommandError, and whatever else stops a command: all end it with nothing written.
        console.Problem(error.what());
    }
    return kExitFailure;
}

} // namespace

int RunTool(std::span<const std::string> arguments, std::ostream& out, std::ostream& err)
{
    const TToolRequest request = ParseToolRequest(arguments);
    const std::string_view name = request.Command ? request.Command->Name : std::string_view();
    const TConsole console{out, err, name};
    if (request.Help) {
        out << (request.Command ? request.Command->Help : help::kTool);
        return kExitSuccess;
    }
    if (!request.Problem.empty()) {
        console.Problem(request.Problem + SeeHelp(name));
        return kExitFailure;
    }
    if (request.Version) {
        console.Line(std::string(kToolName) + " " + KALIVO_VERSION + ", for the wristapp version " +
                     std::to_string(kAcceptedMajor) + "." + std::to_string(kAcceptedMinor));
        return kExitSuccess;
    }
    return RunCommand(*request.Command, request.Line, console);
}

} // namespace kalivo::cli
