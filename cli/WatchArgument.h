#pragma once

#include <string>

namespace kalivo::cli {

// The watch an argument names: a number from 1 to 10, or a watch's name or the start of only one
// watch's name, in any case ("big time", "dice"). Throws TUsageError for anything else, naming
// the candidates when the start is that of several names.
[[nodiscard]] int WatchArgument(const std::string& argument);

// Whether WatchArgument takes the argument.
// How a watch may be given, for messages: "a number from 1 to 10 or the start of a watch's name".
[[nodiscard]] std::string WatchChoiceText();

[[nodiscard]] bool NamesWatch(const std::string& argument);

} // namespace kalivo::cli
