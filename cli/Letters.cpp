#include "cli/Letters.h"

#include "cli/Failures.h"
#include "lcd/Utils.h"

#include <optional>

namespace kalivo::cli {

namespace {

// The one code point that text consists of; nullopt for anything else, malformed UTF-8 included.
[[nodiscard]] std::optional<char32_t> SingleCodePoint(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t point = 0;
    if (lead < 0x80) {
        length = 1;
        point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() != length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        point = point << 6 | (next & 0x3F);
    }
    constexpr char32_t kShortestForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kShortestForLength[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    return point;
}

[[nodiscard]] std::string Utf8(char32_t point)
{
    std::string text;
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | point >> 6);
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        // The table's characters all lie in the Basic Multilingual Plane.
        text += static_cast<char>(0xE0 | point >> 12);
        text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
    return text;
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
    if (!ch || !CharToCode(*ch, position))
        throw TUsageError("the watch cannot show \"" + std::string(utf8) + "\" given to " + std::string(option));
    return *ch;
}

std::optional<std::string> LetterCharacter(std::uint8_t code)
{
    const std::uint8_t ch = CodeToChar(code);
    if (code >= kCharTableSize || ch == kFillerChar)
        return std::nullopt;
    return Utf8(Cp1252ToUnicode(ch));
}

std::string DescribeLetterCode(std::uint8_t code)
{
    const std::string number = "code " + std::to_string(code);
    const std::optional<std::string> character = LetterCharacter(code);
    return character ? "\"" + *character + "\" (" + number + ")" : "no character (" + number + ")";
}

} // namespace kalivo::cli
