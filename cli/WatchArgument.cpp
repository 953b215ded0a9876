/*
 * Turns an argument into a watch number, trying it as a number first and then as the start of a
 * name. Exactly one match is taken; none or several are refused with a message that helps to
 * choose. NamesWatch makes the same decision without throwing.
 */
#include "cli/WatchArgument.h"

#include "cli/Failures.h"
#include "watches/WatchNames.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace kalivo::cli {

namespace {

[[nodiscard]] bool SameLetter(char a, char b)
{
    // The casts matter: tolower is undefined for a negative char, which a byte of a UTF-8 letter
    // can be.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

[[nodiscard]] bool StartsWithIgnoringCase(std::string_view name, std::string_view start)
{
    // The sizes are compared first, as std::equal would otherwise read past the end of a shorter
    // name.
    return start.size() <= name.size() && std::equal(start.begin(), start.end(), name.begin(), SameLetter);
}

// The watches whose names start with the text, in any case; a whole name alone when it is one.
[[nodiscard]] std::vector<int> WatchesNamed(std::string_view text)
{
    std::vector<int> watches;
    for (int watch = 1; watch <= kWatchCount; ++watch) {
        const std::string_view name = WatchNames[static_cast<std::size_t>(watch - 1)];
        // Drops the matches gathered so far, so a name that is also the start of another can still
        // be given.
        if (name.size() == text.size() && StartsWithIgnoringCase(name, text))
            return {watch};
        // An empty text starts every name, so it is kept from matching all of them.
        if (!text.empty() && StartsWithIgnoringCase(name, text))
            watches.push_back(watch);
    }
    return watches;
}

// 1..10 for a watch's number, 0 for anything else.
[[nodiscard]] int WatchNumbered(const std::string& argument)
{
    int number = 0;
    const char* end = argument.data() + argument.size();
    const auto [stop, error] = std::from_chars(argument.data(), end, number);
    // The whole argument must be digits: "3x" parses as 3 but stops before the x, which gives 0.
    return error == std::errc() && stop == end && number >= 1 && number <= kWatchCount ? number : 0;
}

} // namespace

std::string WatchChoiceText()
{
    return "a number from 1 to " + std::to_string(kWatchCount) + " or the start of a watch's name";
}

int WatchArgument(const std::string& argument)
{
    if (const int number = WatchNumbered(argument))
        return number;
    const std::vector<int> named = WatchesNamed(argument);
    if (named.size() == 1)
        return named.front();
    if (named.empty())
        throw TUsageError("\"" + argument + "\" is no watch: give " + WatchChoiceText());
    std::string candidates;
    for (const int watch : named)
        candidates += (candidates.empty() ? "" : ", ") + std::string(WatchNames[static_cast<std::size_t>(watch - 1)]);
    throw TUsageError("\"" + argument + "\" names more than one watch: " + candidates);
}

bool NamesWatch(const std::string& argument)
{
    return WatchNumbered(argument) != 0 || WatchesNamed(argument).size() == 1;
}

} // namespace kalivo::cli
