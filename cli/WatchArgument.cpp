#include "cli/WatchArgument.h"

#include "app/WatchNames.h"
#include "cli/Failures.h"

#include <charconv>

namespace kalivo::cli {

int WatchArgument(const std::string& argument)
{
    int number = 0;
    const char* end = argument.data() + argument.size();
    const auto [stop, error] = std::from_chars(argument.data(), end, number);
    if (error == std::errc() && stop == end && number >= 1 && number <= kWatchCount)
        return number;
    if (const int named = WatchNumber(argument))
        return named;
    throw TUsageError("\"" + argument + "\" is no watch: give a number from 1 to " + std::to_string(kWatchCount) +
                      " or a watch's exact name");
}

} // namespace kalivo::cli
