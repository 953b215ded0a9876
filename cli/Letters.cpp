/*
 * Converts between the watch's letter codes and UTF-8 text, with Windows-1252 bytes as the step
 * between. An option's value goes from UTF-8 to one code point to a byte, which must be in the
 * character table; a code read from a file goes the other way, and DescribeLetterCode words the
 * result for people.
 */
#include "cli/Letters.h"

#include "cli/Failures.h"
#include "fonts/Utf8.h"
#include "lcd/Utils.h"

#include <optional>

namespace kalivo::cli {

namespace {

// The one code point that text consists of; nullopt for anything else, malformed UTF-8 included.
[[nodiscard]] std::optional<char32_t> SingleCodePoint(std::string_view text)
{
    const std::optional<std::u32string> points = FromUtf8(text);
    if (!points || points->size() != 1)
        return std::nullopt;
    return points->front();
}

} // namespace

std::uint8_t LetterOptionChar(std::string_view option, std::string_view utf8)
{
    const std::optional<char32_t> point = SingleCodePoint(utf8);
    if (!point)
        throw TUsageError("the option " + std::string(option) + " takes exactly one character, not \"" +
                          std::string(utf8) + "\"");
    const std::optional<std::uint8_t> ch = UnicodeToCp1252(*point);
    int position = 0;
    // CharToCode serves only as a membership test here: the position it fills in is dropped, and
    // the caller gets the byte, not the letter code.
    if (!ch || !CharToCode(*ch, position))
        throw TUsageError("the watch cannot show \"" + std::string(utf8) + "\" given to " + std::string(option));
    return *ch;
}

std::optional<std::string> LetterCharacter(std::uint8_t code)
{
    const std::uint8_t ch = CodeToChar(code);
    if (code >= kCharTableSize || ch == kFillerChar)
        return std::nullopt;
    return ToUtf8(std::u32string(1, Cp1252ToUnicode(ch)));
}

std::string DescribeLetterCode(std::uint8_t code)
{
    const std::string number = "code " + std::to_string(code);
    const std::optional<std::string> character = LetterCharacter(code);
    return character ? "\"" + *character + "\" (" + number + ")" : "no character (" + number + ")";
}

} // namespace kalivo::cli
