/*
 * Helps commands read their parsed arguments: it looks up option values, checks the number of
 * positionals and converts between UTF-8 text and paths. An extension passes through PathText and
 * then AsciiLower. A wrong count throws TUsageError.
 */
#include "cli/Arguments.h"

#include "cli/Failures.h"
#include "wristapp/FileIo.h"

#include <algorithm>
#include <cctype>

namespace kalivo::cli {

std::optional<std::string> TCommandLine::Value(std::string_view option) const
{
    const auto found = Options.find(option);
    if (found == Options.end())
        return std::nullopt;
    return found->second;
}

void RequirePositionals(const TCommandLine& line, std::size_t least, std::size_t most, std::string_view what)
{
    const std::size_t count = line.Positionals.size();
    if (count < least)
        throw TUsageError("missing " + std::string(what));
    // Positionals[most] is the first one too many: with most = 1 and three arguments, the message
    // quotes the second.
    if (count > most)
        throw TUsageError("unexpected argument \"" + line.Positionals[most] + "\"");
}

std::filesystem::path PathFromUtf8(std::string_view text)
{
    // A u8string makes the path read the bytes as UTF-8, not in the platform's narrow encoding.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return ch < 0x80 ? static_cast<char>(std::tolower(ch)) : static_cast<char>(ch); });
    return lower;
}

std::string LowerExtension(const std::filesystem::path& path)
{
    return AsciiLower(PathText(path.extension()));
}

std::string Quoted(const std::filesystem::path& path)
{
    return "\"" + PathText(path) + "\"";
}

} // namespace kalivo::cli
