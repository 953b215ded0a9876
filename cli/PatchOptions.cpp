#include "cli/PatchOptions.h"

#include "cli/Letters.h"
#include "cli/OptionNames.h"
#include "cli/PatternSources.h"
#include "lcd/Utils.h"

namespace kalivo::cli {

namespace {

[[nodiscard]] std::optional<std::uint8_t> LetterOption(const TCommandLine& line, std::string_view option)
{
    const std::optional<std::string> value = line.Value(option);
    if (!value)
        return std::nullopt;
    return LetterOptionChar(option, *value);
}

// The first code the table gives the character; every letter option holds one the table has.
[[nodiscard]] std::uint8_t TableCode(std::uint8_t ch)
{
    int position = 0;
    (void)CharToCode(ch, position);
    return static_cast<std::uint8_t>(position - 1);
}

[[nodiscard]] std::uint8_t PatchedCode(std::optional<std::uint8_t> given, std::uint8_t codeRead)
{
    return given ? TableCode(*given) : codeRead;
}

} // namespace

TPatchOptions ReadPatchOptions(const TCommandLine& line)
{
    TPatchOptions options;
    options.LetterJD = LetterOption(line, kLetterJDOption);
    options.LetterWN = LetterOption(line, kLetterWNOption);
    if (const auto days = line.Value(kDaysOption))
        options.Days = ReadDayPatternFile(PathFromUtf8(*days));
    if (const auto digits = line.Value(kDigitsOption))
        options.Digits = ReadBigPatternFile(PathFromUtf8(*digits));
    return options;
}

LetterCodes PatchedLetters(const TPatchOptions& options, const LetterCodes& codesRead)
{
    return {PatchedCode(options.LetterJD, codesRead[0]), PatchedCode(options.LetterWN, codesRead[1])};
}

LetterCodes DefaultLetterCodes()
{
    // An empty field counts as its default letter.
    return {TableCode(kDefaultLetterJD), TableCode(kDefaultLetterWN)};
}

} // namespace kalivo::cli
