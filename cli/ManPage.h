#pragma once

#include <string>

namespace kalivo::cli {

// The tool's manual page in man's markup, made from the help texts it prints: the tool's usage
// as the synopsis, each command's help as a subsection of its own, every command and option as
// a tagged paragraph, the exit statuses as a section of their own.
[[nodiscard]] std::string ManPage();

} // namespace kalivo::cli
