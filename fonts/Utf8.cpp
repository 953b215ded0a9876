/*
 * Converts between UTF-8 bytes and code points in both directions. Decoding is strict: one
 * malformed sequence discards the whole result, while empty text gives an empty string, not
 * nullopt. Encoding checks nothing, so its callers must pass valid code points.
 */
#include "fonts/Utf8.h"

#include <array>

namespace kalivo {

std::optional<std::u32string> FromUtf8(std::string_view text)
{
    // Indexed by sequence length. A point below its entry is an overlong form: C0 80 has length 2
    // and gives 0, which is under 0x80.
    constexpr std::array<char32_t, 5> kShortestForLength{0, 0, 0x80, 0x800, 0x10000};
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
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
        // Keeps text[i + k] below inside the text; i is less than the size here, so the
        // subtraction cannot wrap.
        if (text.size() - i < length)
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            point = point << 6 | (next & 0x3F);
        }
        if (point < kShortestForLength[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points += point;
        i += length;
    }
    return points;
}

std::string ToUtf8(std::u32string_view text)
{
    std::string utf8;
    for (const char32_t point : text) {
        if (point < 0x80) {
            utf8 += static_cast<char>(point);
        } else if (point < 0x800) {
            // The shift binds before the OR: U+00E9 gives C3, then A9.
            utf8 += static_cast<char>(0xC0 | point >> 6);
            utf8 += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            utf8 += static_cast<char>(0xE0 | point >> 12);
            utf8 += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | point >> 18);
            utf8 += static_cast<char>(0x80 | (point >> 12 & 0x3F));
            utf8 += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return utf8;
}

} // namespace kalivo
