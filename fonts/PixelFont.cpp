#include "fonts/PixelFont.h"

#include <algorithm>

namespace kalivo {

namespace {

constexpr char kLit = '#';

// Latin Extended-A pairs each capital with the small letter after it, except in the run from
// U+0139 to U+0148 and from U+0179 to U+017E, where the capital is the odd one; U+0131 is the
// dotless i, whose capital is I.
[[nodiscard]] char32_t ExtendedCapital(char32_t letter)
{
    if (letter == U'\u0131')
        return U'I';
    const bool oddCapitals = (letter >= U'\u0139' && letter <= U'\u0148') || (letter >= U'\u0179' && letter <= U'\u017E');
    const bool small = oddCapitals ? letter % 2 == 0 : letter % 2 == 1;
    return small ? letter - 1 : letter;
}

} // namespace

char32_t Capital(char32_t letter)
{
    if (letter >= U'a' && letter <= U'z')
        return letter - (U'a' - U'A');
    // U+00E0 to U+00FE are the small letters of U+00C0 to U+00DE; U+00F7 is the division sign.
    if (letter >= U'\u00E0' && letter <= U'\u00FE' && letter != U'\u00F7')
        return letter - 0x20;
    if (letter >= U'\u0100' && letter <= U'\u017E' && letter != U'\u0138' && letter != U'\u0149')
        return ExtendedCapital(letter);
    return letter;
}

const TLetterArt* TLetterFont::Find(char32_t letter) const
{
    const char32_t capital = Capital(letter);
    const auto found = std::find_if(Letters.begin(), Letters.end(),
                                    [capital](const TLetterArt& art) { return art.Letter == capital; });
    return found == Letters.end() ? nullptr : &*found;
}

TLcdMatrix ArtDots(std::span<const std::string_view> rows)
{
    const int columns = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    TLcdMatrix dots(columns, static_cast<int>(rows.size()));
    for (int row = 0; row < dots.Rows(); ++row) {
        const std::string_view line = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < columns && column < static_cast<int>(line.size()); ++column)
            dots.SetDot(column, row, line[static_cast<std::size_t>(column)] == kLit);
    }
    return dots;
}

} // namespace kalivo
