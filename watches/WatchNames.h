#pragma once

#include <array>
#include <string_view>

namespace kalivo {

inline constexpr int kWatchCount = 10;

// The watches a wristapp can offer; a watch's number is its place here, from 1.
inline constexpr std::array<std::string_view, kWatchCount> WatchNames = {
    "Analog watch",        "Vertical binary watch", "Big time watch", "Horizontal binary watch",
    "Snake watch",         "Big binary watch",      "Big analog watch", "Dual time zone watch",
    "Dice watch",          "100th minute watch",
};

// 1..10 for one of the names, by exact comparison; 0 for any other text.
[[nodiscard]] constexpr int WatchNumber(std::string_view name)
{
    for (int i = 0; i < kWatchCount; ++i)
        if (WatchNames[static_cast<std::size_t>(i)] == name)
            return i + 1;
    return 0;
}

} // namespace kalivo
