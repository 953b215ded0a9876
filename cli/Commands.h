#pragma once

#include "cli/Arguments.h"
#include "cli/Console.h"
#include "cli/DescriptorOutput.h"

#include <ostream>
#include <span>
#include <string>

namespace kalivo::cli {

// Each command runs on its parsed arguments and returns the exit status; it throws TUsageError,
// TCommandError or IoError for a failure that leaves nothing written.
int RunInfo(const TCommandLine& line, const TConsole& console);
int RunWrite(const TCommandLine& line, const TConsole& console);
int RunPatch(const TCommandLine& line, const TConsole& console);
int RunExportDays(const TCommandLine& line, const TConsole& console);
int RunExportDigits(const TCommandLine& line, const TConsole& console);
int RunPreview(const TCommandLine& line, const TConsole& console);
int RunImport(const TCommandLine& line, const TConsole& console);
int RunMake(const TCommandLine& line, const TConsole& console);
int RunHelp(const TCommandLine& line, const TConsole& console);

// The whole tool: arguments without the program name, its results written to `output`. A failure
// to write them ends it with exit status kExitFailure and a problem line. Never throws.
int RunTool(std::span<const std::string> arguments, TDescriptorOutput& output, std::ostream& err);

} // namespace kalivo::cli
