/*
 * Turns the patch options of a command line into typed values, and those values into what a patch
 * takes. An option that was not given stays empty through both steps, and PatchGiven reads nothing
 * again.
 */
#include "cli/PatchOptions.h"

#include "cli/Letters.h"
#include "cli/OptionNames.h"
#include "cli/PatternSources.h"

namespace kalivo::cli {

namespace {

[[nodiscard]] std::optional<std::uint8_t> LetterOption(const TCommandLine& line, std::string_view option)
{
    const std::optional<std::string> value = line.Value(option);
    if (!value)
        return std::nullopt;
    return LetterOptionChar(option, *value);
}

// An empty letter must stay empty here; wrapped in a TLetterGiven it would count as typed.
[[nodiscard]] std::optional<TLetterGiven> LetterGiven(std::optional<std::uint8_t> letter)
{
    if (!letter)
        return std::nullopt;
    return TLetterGiven{letter, true};
}

} // namespace

TPatchOptions ReadPatchOptions(const TCommandLine& line)
{
    TPatchOptions options;
    // Both letters are checked before a pattern file is opened, so a bad letter is reported first.
    options.LetterJD = LetterOption(line, kLetterJDOption);
    options.LetterWN = LetterOption(line, kLetterWNOption);
    if (const auto days = line.Value(kDaysOption))
        options.Days = ReadDayPatternFile(PathFromUtf8(*days));
    if (const auto digits = line.Value(kDigitsOption))
        options.Digits = ReadBigPatternFile(PathFromUtf8(*digits));
    return options;
}

TPatchGiven PatchGiven(const TPatchOptions& options)
{
    TPatchGiven given;
    given.Days = options.Days;
    given.Letters = {LetterGiven(options.LetterJD), LetterGiven(options.LetterWN)};
    given.Digits = options.Digits;
    return given;
}

} // namespace kalivo::cli
