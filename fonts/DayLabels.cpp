/*
 * Turns label texts into dot patterns for the day display, letter by letter from a pixel font.
 * DayLabelPatterns checks each label's width, then its letters, and only then has DayLabelPattern
 * draw it, so one bad label throws and no patterns are returned.
 */
#include "fonts/DayLabels.h"

#include "fonts/Utf8.h"

namespace kalivo {

std::u32string MissingLetters(const TLetterFont& font, std::u32string_view label)
{
    std::u32string missing;
    for (const char32_t letter : label)
        if (!font.Find(letter) && missing.find(letter) == std::u32string::npos)
            missing += letter;
    return missing;
}

bool FitsDay(const TLetterFont& font, std::u32string_view label)
{
    // Counts code points, so "SÖ" is two letters; an empty label fits.
    return static_cast<int>(label.size()) <= font.MaxLetters();
}

TLcdMatrix DayLabelPattern(const TLetterFont& font, std::u32string_view label)
{
    TLcdMatrix pattern(kDayColumns, kDayRows);
    const int count = static_cast<int>(label.size());
    // The last letter needs no gap after it, hence the -1. Two letters of 3 columns take 2 * 4 - 1
    // = 7 of the 12 columns and start at (12 - 7) / 2 = 2, which leaves 3 at the right.
    const int width = count * (font.LetterColumns + 1) - 1;
    int left = width > kDayColumns ? 0 : (kDayColumns - width) / 2;
    for (const char32_t letter : label) {
        if (const TLetterArt* art = font.Find(letter)) {
            const TLcdMatrix dots = ArtDots(art->Rows);
            for (int column = 0; column < dots.Columns(); ++column)
                for (int row = 0; row < dots.Rows(); ++row)
                    pattern.SetDot(left + column, row, dots.GetDot(column, row));
        }
        // Moves on for a missing letter too, so it leaves a gap of its own width.
        left += font.LetterColumns + 1;
    }
    return pattern;
}

DayPatterns DayLabelPatterns(const TLetterFont& font, const TDayLabels& labels)
{
    DayPatterns patterns;
    for (std::size_t day = 0; day < labels.size(); ++day) {
        const std::u32string& label = labels[day];
        const std::string quoted = "\"" + ToUtf8(label) + "\"";
        if (!FitsDay(font, label))
            throw TDayLabelError("the label " + quoted + " is too wide for the " + std::string(font.Name) +
                                 " font, which takes at most " + std::to_string(font.MaxLetters()) + " letters");
        if (const std::u32string missing = MissingLetters(font, label); !missing.empty())
            throw TDayLabelError("the " + std::string(font.Name) + " font has no letter \"" +
                                 ToUtf8(missing.substr(0, 1)) + "\" (in the label " + quoted + ")");
        patterns[day] = DayLabelPattern(font, label);
    }
    return patterns;
}

} // namespace kalivo
