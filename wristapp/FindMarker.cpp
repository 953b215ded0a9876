#include "wristapp/FindMarker.h"

#include "wristapp/FileIo.h"

#include <fstream>
#include <vector>

namespace kalivo {
namespace {

// Knuth-Morris-Pratt: for each prefix length, the longest proper prefix that is also its suffix,
// so a mismatch after a partial match (K,K,V,...) resumes without rereading bytes.
[[nodiscard]] std::vector<std::size_t> PrefixTable(std::string_view marker)
{
    std::vector<std::size_t> table(marker.size(), 0);
    std::size_t length = 0;
    for (std::size_t i = 1; i < marker.size(); ++i) {
        while (length > 0 && marker[i] != marker[length])
            length = table[length - 1];
        if (marker[i] == marker[length])
            ++length;
        table[i] = length;
    }
    return table;
}

} // namespace

int FindMarker(const std::filesystem::path& path, std::string_view marker)
{
    if (marker.empty() || !IsFile(path))
        return 0;
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file)
        throw IoError("Unable to open \"" + PathText(path) + "\"");

    const std::vector<std::size_t> prefix = PrefixTable(marker);
    std::vector<char> chunk(kMarkerSearchChunk);
    std::size_t matched = 0;
    long long consumed = 0;
    while (file) {
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        if (file.bad())
            throw IoError("Unable to read \"" + PathText(path) + "\"");
        const std::streamsize count = file.gcount();
        for (std::streamsize i = 0; i < count; ++i) {
            while (matched > 0 && chunk[static_cast<std::size_t>(i)] != marker[matched])
                matched = prefix[matched - 1];
            if (chunk[static_cast<std::size_t>(i)] == marker[matched])
                ++matched;
            if (matched == marker.size())
                return static_cast<int>(consumed + i + 1 - static_cast<long long>(marker.size()) + 1);
        }
        consumed += count;
    }
    return 0;
}

} // namespace kalivo
