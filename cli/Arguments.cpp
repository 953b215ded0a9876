#include "cli/Arguments.h"

#include "cli/Failures.h"
#include "wristapp/FileIo.h"

#include <algorithm>
#include <cctype>

namespace kalivo::cli {

namespace {

constexpr std::string_view kOptionPrefix = "--";
constexpr std::string_view kEndOfOptions = "--";

[[nodiscard]] bool IsHelp(std::string_view argument)
{
    return argument == "--help" || argument == "-h";
}

// A lone "-" names standard input in many tools; here it is only ever a value, never an option.
[[nodiscard]] bool LooksLikeOption(std::string_view argument)
{
    return argument.size() > 1 && argument.front() == '-';
}

} // namespace

std::optional<std::string> TCommandLine::Value(std::string_view option) const
{
    const auto found = Options.find(option);
    if (found == Options.end())
        return std::nullopt;
    return found->second;
}

TCommandLine ParseCommandLine(std::span<const std::string> arguments, std::span<const std::string_view> valueOptions,
                              std::span<const std::string_view> flagOptions)
{
    TCommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !LooksLikeOption(argument)) {
            line.Positionals.emplace_back(argument);
            continue;
        }
        if (argument == kEndOfOptions) {
            optionsEnded = true;
            continue;
        }
        if (IsHelp(argument)) {
            line.Help = true;
            continue;
        }
        if (std::find(flagOptions.begin(), flagOptions.end(), argument) != flagOptions.end()) {
            if (!line.Flags.emplace(argument).second)
                throw TUsageError("the option " + std::string(argument) + " is given twice");
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        if (!name.starts_with(kOptionPrefix) ||
            std::find(valueOptions.begin(), valueOptions.end(), name) == valueOptions.end())
            throw TUsageError("unknown option \"" + std::string(name) + "\"");
        std::string value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else {
            if (i + 1 == arguments.size())
                throw TUsageError("the option " + std::string(name) + " needs a value");
            value = arguments[++i];
        }
        if (!line.Options.emplace(std::string(name), std::move(value)).second)
            throw TUsageError("the option " + std::string(name) + " is given twice");
    }
    return line;
}

void RequirePositionals(const TCommandLine& line, std::size_t least, std::size_t most, std::string_view what)
{
    const std::size_t count = line.Positionals.size();
    if (count < least)
        throw TUsageError("missing " + std::string(what));
    if (count > most)
        throw TUsageError("unexpected argument \"" + line.Positionals[most] + "\"");
}

std::filesystem::path PathFromUtf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string LowerExtension(const std::filesystem::path& path)
{
    std::string extension = PathText(path.extension());
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return extension;
}

std::string Quoted(const std::filesystem::path& path)
{
    return "\"" + PathText(path) + "\"";
}

} // namespace kalivo::cli
