/*
 * Locates the version block in a code file's bytes and returns a view into them, valid only as
 * long as the caller's buffer.
 */
#include "cli/VersionBlock.h"

#include "wristapp/CodeBlocks.h"
#include "wristapp/FindMarker.h"

#include <algorithm>

namespace kalivo::cli {

std::optional<std::span<const std::uint8_t>> ReadVersionBlock(std::span<const std::uint8_t> bytes)
{
    const int position = FindMarker(bytes, kMarkerVersion);
    // Position 0 is how FindMarker says not found.
    if (position == 0)
        return std::nullopt;
    const std::span<const std::uint8_t> rest = bytes.subspan(static_cast<std::size_t>(position) + kBlockOffset);
    return rest.first(std::min(rest.size(), kVersionBlockSize));
}

} // namespace kalivo::cli
