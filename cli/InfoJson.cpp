/*
 * Builds the JSON form of info from the bytes of one file, in two steps: the readers for the
 * version block, the wristapp contents and the code database each look at the same bytes, then
 * small helpers turn each result into a JSON value. A reader that finds nothing gives an empty
 * optional, which its helper maps to null, so the object has the same members for every file and
 * one missing block does not hide the others.
 */
#include "cli/InfoJson.h"

#include "cli/Letters.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/CodeDatabase.h"
#include "wristapp/Detection.h"
#include "wristapp/FileIo.h"
#include "wristapp/WristappFile.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

namespace kalivo::cli {

namespace {

// Members stay in the documented order.
using TJson = nlohmann::ordered_json;

[[nodiscard]] TJson Version(const std::optional<std::span<const std::uint8_t>>& block)
{
    // Only the first two bytes are needed, so a block cut short after them still gives its
    // version. Bytes 2 and 2 become "2.2".
    if (!block || block->size() < 2)
        return nullptr;
    return std::to_string((*block)[0]) + "." + std::to_string((*block)[1]);
}

[[nodiscard]] TJson Count(const std::optional<std::span<const std::uint8_t>>& block)
{
    // The count needs the whole block, so it can be null while the version is not.
    if (!block || block->size() < kVersionBlockSize)
        return nullptr;
    return (*block)[kCountOffset];
}

[[nodiscard]] TJson Letter(std::uint8_t code)
{
    const std::optional<std::string> character = LetterCharacter(code);
    // Both branches are made TJson because a string and nullptr have no common type for the
    // conditional.
    return {{"character", character ? TJson(*character) : TJson(nullptr)}, {"code", code}};
}

[[nodiscard]] TJson Letters(const std::optional<LetterCodes>& letters)
{
    if (!letters)
        return nullptr;
    return {{"julianDate", Letter((*letters)[0])}, {"weekNumber", Letter((*letters)[1])}};
}

// Each pattern as its rows of dots, 1 lit.
template <std::size_t Count>
[[nodiscard]] TJson Patterns(const std::optional<std::array<TLcdMatrix, Count>>& patterns)
{
    if (!patterns)
        return nullptr;
    TJson all = TJson::array();
    for (const TLcdMatrix& pattern : *patterns) {
        TJson rows = TJson::array();
        for (int r = 0; r < pattern.Rows(); ++r) {
            TJson row = TJson::array();
            // GetDot takes the column first, though the output is nested by row.
            for (int c = 0; c < pattern.Columns(); ++c)
                row.push_back(pattern.GetDot(c, r) ? 1 : 0);
            rows.push_back(std::move(row));
        }
        all.push_back(std::move(rows));
    }
    return all;
}

[[nodiscard]] TJson Database(std::span<const std::uint8_t> bytes)
{
    const std::optional<TDatabaseLayout> layout = ReadDatabaseLayout(bytes);
    if (!layout)
        return nullptr;
    // Made an array at once, so that a database without records gives [] and not null.
    TJson records = TJson::array();
    for (const TDatabaseRecord& record : layout->Records)
        records.push_back({{"address", record.Address}, {"size", record.Size}});
    return {{"header",
             {{"allocationSize", layout->AllocationSize},
              {"databaseSize", layout->DatabaseSize},
              {"headerSize", layout->HeaderSize},
              {"recordCount", layout->Records.size()}}},
            {"records", std::move(records)}};
}

} // namespace

std::string InfoJson(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    const auto version = ReadVersionBlock(bytes);
    const TWristappContents contents = ReadWristapp(bytes);
    const TJson info = {
        {"file", PathText(path)},
        {"version", Version(version)},
        {"count", Count(version)},
        {"letters", Letters(contents.Letters)},
        {"days", Patterns(contents.Days)},
        {"digits", Patterns(contents.Digits)},
        {"database", Database(bytes)},
    };
    // On one line, for scripts and tools that read JSON; letters beyond ASCII are written as they
    // are, in UTF-8, and a path that is not UTF-8 is mended.
    return info.dump(-1, ' ', false, TJson::error_handler_t::replace) + "\n";
}

} // namespace kalivo::cli
