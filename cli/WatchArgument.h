#pragma once

#include <string>

namespace kalivo::cli {

// The watch an argument names: a number from 1 to 10 or a watch's exact name. Throws TUsageError
// for anything else.
[[nodiscard]] int WatchArgument(const std::string& argument);

// Whether WatchArgument takes the argument.
[[nodiscard]] bool NamesWatch(const std::string& argument);

} // namespace kalivo::cli
