#pragma once

#include <string>

namespace kalivo::cli {

// The tool's bash completion, made from its command table and the tables of the core: commands,
// each command's options, the values an option takes (also after "--option="), the watches
// wherever a WATCH or N goes, names in any case, and no option after "--".
[[nodiscard]] std::string Completion();

} // namespace kalivo::cli
