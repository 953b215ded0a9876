/*
 * Carries one run of the tool from its arguments to its exit status. RunTool parses the arguments
 * and sets up the streams, RunRequest chooses what to do, and RunCommand turns what a command
 * throws into messages and a status. Lost output is looked for last and overrides the status.
 */
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/FilledHelp.h"
#include "cli/HelpTexts.h"
#include "wristapp/Detection.h"
#include "wristapp/FileTransaction.h"

#include <exception>
#include <string>
#include <system_error>

namespace kalivo::cli {

namespace {

[[nodiscard]] std::string SeeHelp(std::string_view command)
{
    return "; see " + std::string(kToolName) + (command.empty() ? "" : " " + std::string(command)) + " --help";
}

int RunCommand(const TCommand& command, const TCommandLine& line, const TConsole& console)
{
    // Handlers are tried in order, so the one for std::exception must stay last: before the others
    // it would take every error derived from it.
    try {
        return command.Run(line, console);
    } catch (const TUsageError& error) {
        console.Problem(error.what() + SeeHelp(command.Name));
    } catch (const TPutBackError& error) {
        console.Problem(error.what());
        for (const std::string& line : error.Lines)
            console.Problem(line);
        return kExitPutBackFailed;
    } catch (const std::exception& error) {
        // IoError, TCommandError, and whatever else stops a command: all end it with nothing written.
        console.Problem(error.what());
    }
    return kExitFailure;
}

// Help, a problem of the line, the version or a command, as the request asks.
int RunRequest(const TToolRequest& request, const TConsole& console)
{
    // Help outranks a problem, so a line with both prints the help and succeeds.
    if (request.Help) {
        console.Out << FilledHelp(request.Command ? request.Command->Help : help::kTool);
        return kExitSuccess;
    }
    if (!request.Problem.empty()) {
        console.Problem(request.Problem + SeeHelp(console.Command));
        return kExitFailure;
    }
    if (request.Version) {
        console.Line(std::string(kToolName) + " " + KALIVO_VERSION + ", for the wristapp version " +
                     std::to_string(kAcceptedMajor) + "." + std::to_string(kAcceptedMinor));
        return kExitSuccess;
    }
    // Command is dereferenced unchecked: a request without help, problem or version must name a
    // command.
    return RunCommand(*request.Command, request.Line, console);
}

} // namespace

int RunTool(std::span<const std::string> arguments, TDescriptorOutput& output, std::ostream& err)
{
    std::ostream out(&output);
    // A problem reaches standard error after every line that came before it.
    std::ostream* const tied = err.tie(&out);
    const TToolRequest request = ParseToolRequest(arguments);
    const TConsole console{out, err, request.Command ? request.Command->Name : std::string_view()};
    const int status = RunRequest(request, console);
    // Buffered text reaches the descriptor only here, so Failure is asked after it.
    out.flush();
    // err outlives this function but out does not, so the tie must not stay.
    err.tie(tied);
    if (output.Failure() != 0) {
        console.Problem("Unable to write to standard output: " + std::generic_category().message(output.Failure()));
        return kExitFailure;
    }
    return status;
}

} // namespace kalivo::cli
