#pragma once

#include <array>
#include <string_view>

#include "watches/WatchTable.h"

namespace kalivo {

// The watches' names, in the table's order; a watch's number is its place here, from 1.
inline constexpr std::array<std::string_view, kWatchCount> WatchNames = [] {
    std::array<std::string_view, kWatchCount> names;
    for (std::size_t w = 0; w < names.size(); ++w)
        names[w] = kWatches[w].Name;
    return names;
}();

// 1..10 for one of the names, by exact comparison; 0 for any other text.
[[nodiscard]] constexpr int WatchNumber(std::string_view name)
{
    for (int i = 0; i < kWatchCount; ++i)
        if (WatchNames[static_cast<std::size_t>(i)] == name)
            return i + 1;
    return 0;
}

} // namespace kalivo
