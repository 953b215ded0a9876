/*
 * Converts the patterns of the seven days to and from lines of hex, one line a day and two digits
 * a column. Writing puts a header before the days and a closing line after them. Reading first
 * decides whether the text has a header, then fills blank days column by column, and turns damaged
 * input into empty columns instead of reporting it.
 */
#include "patterns/DowPatternFile.h"

#include "patterns/TextLines.h"

#include <cstdint>
#include <optional>

namespace kalivo {

namespace {

// The parser doesn't look for this line. When days are missing it is read as a day, and its three
// zero fields and absent rest leave that day empty.
constexpr std::string_view kClosingLine = "000000";
constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
constexpr std::size_t kFieldWidth = 2;

[[nodiscard]] std::optional<std::uint8_t> HexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return static_cast<std::uint8_t>(digit - '0');
    if (digit >= 'A' && digit <= 'F')
        return static_cast<std::uint8_t>(digit - 'A' + 10);
    if (digit >= 'a' && digit <= 'f')
        return static_cast<std::uint8_t>(digit - 'a' + 10);
    return std::nullopt;
}

// A field cut short by the end of its line counts with the digits it has; an empty
// field or one with any non-hex character gives an empty column.
[[nodiscard]] std::uint8_t FieldValue(std::string_view line, int column)
{
    const std::size_t start = static_cast<std::size_t>(column) * kFieldWidth;
    // substr throws for a start beyond the end, so a field there is made empty first. Column 3
    // starts at 6: a line of 7 characters gives it one digit.
    const std::string_view field = start < line.size() ? line.substr(start, kFieldWidth) : std::string_view();
    std::uint8_t value = 0;
    for (const char digit : field) {
        const std::optional<std::uint8_t> digitValue = HexDigitValue(digit);
        if (!digitValue)
            return 0;
        // "3F" gives 3, then 3 * 16 + 15 = 63; two digits never pass 255.
        value = static_cast<std::uint8_t>(value * 16 + *digitValue);
    }
    return value;
}

void AppendPatternLineOf(std::string& out, const TLcdMatrix& day)
{
    for (int column = 0; column < kDayColumns; ++column) {
        const std::uint8_t value = GetLCDCol(day, column);
        out += kUpperHexDigits[value >> 4];
        out += kUpperHexDigits[value & 0x0F];
    }
    out += kPatternLineEnd;
}

} // namespace

std::string FormatDowPatternFile(const DayPatterns& days)
{
    std::string out;
    out.reserve(kDowHeader.size() + days.size() * (kFieldWidth * kDayColumns + kPatternLineEnd.size()) + kClosingLine.size()
                + 2 * kPatternLineEnd.size());
    AppendPatternLine(out, kDowHeader);
    for (const TLcdMatrix& day : days)
        AppendPatternLineOf(out, day);
    AppendPatternLine(out, kClosingLine);
    return out;
}

DayPatterns ParseDowPatternFile(std::string_view text)
{
    DayPatterns days = BlankDays();
    TTextLines lines(text);
    const std::string_view first = lines.Next();
    // Version 1 has no header: its first line is already Sunday's.
    std::string_view line = first == kDowHeader ? lines.Next() : first;
    for (std::size_t day = 0; day < days.size(); ++day) {
        // The first day's line was already taken in the search for the header; another Next()
        // would lose it.
        if (day > 0)
            line = lines.Next();
        for (int column = 0; column < kDayColumns; ++column)
            SetColLCD(days[day], column, FieldValue(line, column));
    }
    return days;
}

} // namespace kalivo
