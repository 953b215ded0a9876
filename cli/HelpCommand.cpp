// help: the tool's help, or a command's, as "--help" shows it.
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/FilledHelp.h"
#include "cli/HelpTexts.h"

#include <string>

namespace kalivo::cli {

int RunHelp(const TCommandLine& line, const TConsole& console)
{
    RequirePositionals(line, 0, 1, "COMMAND");
    if (line.Positionals.empty()) {
        // Goes straight to Out: Line() would pass the text through ShownText() and print its line
        // breaks as escapes.
        console.Out << FilledHelp(help::kTool);
        return kExitSuccess;
    }
    const TCommand* command = FindCommand(line.Positionals.front());
    // A null pointer means no such command, and must be caught before Help is read.
    if (!command)
        throw TUsageError("unknown command \"" + line.Positionals.front() + "\"");
    console.Out << FilledHelp(command->Help);
    return kExitSuccess;
}

} // namespace kalivo::cli
