#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalivo {

// A count with its noun, as messages give it: "1 byte", "0 bytes", "2 bytes".
[[nodiscard]] inline std::string CountText(std::size_t count, std::string_view noun)
{
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

} // namespace kalivo
