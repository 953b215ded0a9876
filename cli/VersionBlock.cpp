#include "cli/VersionBlock.h"

#include "wristapp/CodeBlocks.h"
#include "wristapp/FindMarker.h"
#include "wristapp/WristappFile.h"

namespace kalivo::cli {

std::optional<std::vector<std::uint8_t>> ReadVersionBlock(const std::filesystem::path& path)
{
    const int position = FindMarker(path, kMarkerVersion);
    if (position == 0)
        return std::nullopt;
    return ReadBytesAt(path, static_cast<std::uintmax_t>(position) + kBlockOffset, kVersionBlockSize);
}

} // namespace kalivo::cli
