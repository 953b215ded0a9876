#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kalivo::cli {

// One command's arguments: options that take a value, flags given, and the positional arguments
// in order.
struct TCommandLine {
    std::vector<std::string> Positionals;
    std::map<std::string, std::string, std::less<>> Options;
    std::set<std::string, std::less<>> Flags;

    [[nodiscard]] std::optional<std::string> Value(std::string_view option) const;
    [[nodiscard]] bool Flag(std::string_view flag) const { return Flags.contains(flag); }
};

// Throws TUsageError unless the count of positional arguments lies in [least, most].
void RequirePositionals(const TCommandLine& line, std::size_t least, std::size_t most,
                        std::string_view what);

// Arguments are UTF-8 on every platform.
[[nodiscard]] std::filesystem::path PathFromUtf8(std::string_view text);

// The text with its ASCII capitals as small letters, so that names of the tool's tables match in
// any case.
[[nodiscard]] std::string AsciiLower(std::string_view text);

// The file name's extension with its dot, in lower case, so that ".BMP" counts as ".bmp".
[[nodiscard]] std::string LowerExtension(const std::filesystem::path& path);

// The path between double quotes, as messages show it.
[[nodiscard]] std::string Quoted(const std::filesystem::path& path);

} // namespace kalivo::cli
