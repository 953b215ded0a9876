/*
 * Searches the bytes as text and shifts the offset found by one, which leaves 0 free to mean not
 * found.
 */
#include "wristapp/FindMarker.h"

namespace kalivo {

int FindMarker(std::span<const std::uint8_t> bytes, std::string_view marker)
{
    if (marker.empty())
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t found = text.find(marker);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

} // namespace kalivo
