#include "cli/Console.h"

#include <array>

namespace kalivo::cli {
namespace {

[[nodiscard]] std::string Hex(unsigned value, int digits)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int at = digits - 1; at >= 0; --at, value >>= 4)
        text[static_cast<std::size_t>(at)] = kDigits[value & 0xF];
    return text;
}

// The escape of a byte below 0x20 or of 0x7F.
[[nodiscard]] std::string ControlEscape(unsigned char byte)
{
    constexpr std::array<char, 7> kLetters{'a', 'b', 't', 'n', 'v', 'f', 'r'}; // 0x07 to 0x0D
    if (byte >= 0x07 && byte <= 0x0D)
        return {'\\', kLetters[byte - 0x07]};
    return "\\x" + Hex(byte, 2);
}

// The code point of the UTF-8 sequence of two or three bytes at `text`'s start that is a C1 control
// (U+0080 to U+009F) or a line or paragraph separator (U+2028, U+2029); 0 for anything else.
[[nodiscard]] unsigned BreakingCodePoint(std::string_view text)
{
    const auto byte = [&](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
    if (byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F)
        return byte(1);
    if (byte(0) == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9))
        return 0x2000 | (byte(2) & 0x3F);
    return 0;
}

} // namespace

std::string ShownText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        if (byte < 0x20 || byte == 0x7F) {
            shown += ControlEscape(byte);
            text.remove_prefix(1);
        } else if (const unsigned codePoint = BreakingCodePoint(text); codePoint != 0) {
            shown += "\\u" + Hex(codePoint, 4);
            text.remove_prefix(codePoint < 0x100 ? 2 : 3);
        } else {
            shown += text.front();
            text.remove_prefix(1);
        }
    }
    return shown;
}

} // namespace kalivo::cli
