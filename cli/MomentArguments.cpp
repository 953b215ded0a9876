/*
 * Reads the day and time given for a preview into a TWatchMoment. MomentArguments starts from a
 * default moment and overwrites only the fields whose argument is present, so each argument works
 * alone.
 */
#include "cli/MomentArguments.h"

#include "cli/Failures.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kalivo::cli {
namespace {

// The parameters are unsigned char because tolower is undefined for negative values other than
// EOF. Texts of different length compare unequal.
[[nodiscard]] bool SameLetters(std::string_view first, std::string_view second)
{
    return std::ranges::equal(first, second, [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

[[nodiscard]] int DayArgument(const std::string& argument)
{
    // With seven days the accepted digits are 0 to 6; "7" and "06" fall through to the names and
    // are refused. A name's index in kDayNames is its day number.
    if (argument.size() == 1 && argument[0] >= '0' && argument[0] < '0' + kDayCount)
        return argument[0] - '0';
    const auto named = std::ranges::find_if(kDayNames, [&](std::string_view name) { return SameLetters(name, argument); });
    if (named != kDayNames.end())
        return static_cast<int>(named - kDayNames.begin());
    throw TUsageError("\"" + argument + "\" is no day: give a day's name or a number from 0 (Sunday) to 6");
}

// Two digits at the place, at most last.
[[nodiscard]] std::optional<int> TwoDigitField(std::string_view text, std::size_t at, int last)
{
    if (text.size() < at + 2 || !std::isdigit(static_cast<unsigned char>(text[at])) ||
        !std::isdigit(static_cast<unsigned char>(text[at + 1])))
        return std::nullopt;
    const int value = (text[at] - '0') * 10 + (text[at + 1] - '0');
    return value <= last ? std::optional(value) : std::nullopt;
}

void ReadTime(const std::string& argument, TWatchMoment& moment)
{
    const bool withSeconds = argument.size() == 8;
    // The length is tested before the colons, so indexes 2 and 5 exist when they are read. "9:30"
    // has four characters and is refused.
    const bool shapeFits = (argument.size() == 5 || withSeconds) && argument[2] == ':' && (!withSeconds || argument[5] == ':');
    const std::optional<int> hour = shapeFits ? TwoDigitField(argument, 0, 23) : std::nullopt;
    const std::optional<int> minute = shapeFits ? TwoDigitField(argument, 3, 59) : std::nullopt;
    // HH:MM keeps the seconds already in the moment. A wrong shape needs no test here, since it
    // has left the hour empty.
    const std::optional<int> second = withSeconds ? TwoDigitField(argument, 6, 59) : std::optional(moment.Second);
    if (!hour || !minute || !second)
        throw TUsageError("\"" + argument + "\" is no time: give HH:MM or HH:MM:SS, from 00:00 to 23:59:59");
    // Assigned only once all three fields are valid, so a refused time changes nothing.
    moment.Hour = *hour;
    moment.Minute = *minute;
    moment.Second = *second;
}

} // namespace

TWatchMoment MomentArguments(const std::optional<std::string>& day, const std::optional<std::string>& time)
{
    TWatchMoment moment;
    if (day)
        moment.Day = DayArgument(*day);
    if (time)
        ReadTime(*time, moment);
    return moment;
}

} // namespace kalivo::cli
