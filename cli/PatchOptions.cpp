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

[[nodiscard]] std::uint8_t FieldCode(std::optional<std::uint8_t> given, std::uint8_t defaultChar, std::uint8_t codeRead)
{
    // Reading shows the code's character in the field; that character is what gets patched back.
    return LetterFieldCode(given.value_or(CodeToChar(codeRead)), defaultChar, codeRead);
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
    return {FieldCode(options.LetterJD, kDefaultLetterJD, codesRead[0]),
            FieldCode(options.LetterWN, kDefaultLetterWN, codesRead[1])};
}

LetterCodes GivenLetters(const TPatchOptions& options, const LetterCodes& codesRead)
{
    const auto code = [](std::optional<std::uint8_t> given, std::uint8_t codeRead) {
        return given ? LetterFieldCode(given, 0, codeRead) : codeRead;
    };
    return {code(options.LetterJD, codesRead[0]), code(options.LetterWN, codesRead[1])};
}

LetterCodes DefaultLetterCodes()
{
    // An empty field counts as its default letter, whatever code was read.
    return {LetterFieldCode(std::nullopt, kDefaultLetterJD, 0), LetterFieldCode(std::nullopt, kDefaultLetterWN, 0)};
}

} // namespace kalivo::cli
