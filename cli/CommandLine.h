#pragma once

#include "cli/Arguments.h"
#include "cli/CommandTable.h"

#include <span>
#include <string>

namespace kalivo::cli {

// What a whole command line asks of the tool.
struct TToolRequest {
    const TCommand* Command = nullptr; // nullptr: the tool itself
    TCommandLine Line;
    bool Help = false;    // "--help" or "-h" anywhere before "--": it wins over every problem
    bool Version = false; // "--version" alone
    std::string Problem;  // why the line is wrong, if it is; empty when it is not
};

// Options come as "--name value" or "--name=value", anywhere before "--"; each may be given once.
// Never throws for a wrong line: the request says what is wrong with it.
[[nodiscard]] TToolRequest ParseToolRequest(std::span<const std::string> arguments);

} // namespace kalivo::cli
