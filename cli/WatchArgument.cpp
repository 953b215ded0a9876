#include "cli/WatchArgument.h"

#include "app/WatchNames.h"
#include "cli/Failures.h"

#include <charconv>

namespace kalivo::cli {

namespace {

// 1..10 for a watch, 0 for anything else.
[[nodiscard]] int WatchNamed(const std::string& argument)
{
    int number = 0;
    const char* end = argument.data() + argument.size();
    const auto [stop, error] = std::from_chars(argument.data(), end, number);
    if (error == std::errc() && stop == end && number >= 1 && number <= kWatchCount)
        return number;
    return WatchNumber(argument);
}

} // namespace

int WatchArgument(const std::string& argument)
{
    if (const int watch = WatchNamed(argument))
        return watch;
    throw TUsageError("\"" + argument + "\" is no watch: give a number from 1 to " + std::to_string(kWatchCount) +
                      " or a watch's exact name");
}

bool NamesWatch(const std::string& argument)
{
    return WatchNamed(argument) != 0;
}

} // namespace kalivo::cli
