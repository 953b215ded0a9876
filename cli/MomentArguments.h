#pragma once

#include "watches/WatchDisplay.h"

#include <optional>
#include <string>

namespace kalivo::cli {

// The moment that --day and --time give to preview watch; what neither gives stays that of the
// window's pictures at start-up. DAY is a day's name in any case or a number from 0 (Sunday) to 6;
// TIME is HH:MM or HH:MM:SS. Throws TUsageError for anything else.
[[nodiscard]] TWatchMoment MomentArguments(const std::optional<std::string>& day,
                                           const std::optional<std::string>& time);

} // namespace kalivo::cli
