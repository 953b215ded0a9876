#pragma once

#include "cli/Arguments.h"
#include "cli/Console.h"

#include <span>
#include <string_view>

namespace kalivo::cli {

// Runs one command on its parsed arguments and returns the exit status; throws TUsageError,
// TCommandError or IoError for a failure that leaves nothing written.
using TCommandRun = int (*)(const TCommandLine& line, const TConsole& console);

// A command as the command line names it: how its arguments are parsed, its help, what runs it.
// Every other argument is positional.
struct TCommand {
    std::string_view Name;
    std::span<const std::string_view> Options; // those that take a value
    std::span<const std::string_view> Flags;   // those that take none
    std::string_view Help;
    TCommandRun Run;
};

// Every command, in the order the tool's help lists them.
[[nodiscard]] std::span<const TCommand> Commands();

// nullptr for a name that is no command's.
[[nodiscard]] const TCommand* FindCommand(std::string_view name);

} // namespace kalivo::cli
