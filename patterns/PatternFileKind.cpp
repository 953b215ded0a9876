#include "patterns/PatternFileKind.h"

#include "lcd/LcdMatrix.h"

namespace kalivo {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEFabcdef";
constexpr std::string_view kDotCharacters = "#.";

// The line begins with `count` characters, each one of `allowed`.
[[nodiscard]] bool BeginsWithOnly(std::string_view line, std::size_t count, std::string_view allowed)
{
    return line.size() >= count && line.substr(0, count).find_first_not_of(allowed) == std::string_view::npos;
}

} // namespace

std::optional<TPatternFileKind> PatternFileKindOf(std::string_view text)
{
    TTextLines lines(text);
    const std::string_view first = lines.Next();
    if (first == kDowHeader)
        return TPatternFileKind::Days;
    if (first == kBigHeader)
        return TPatternFileKind::Digits;
    // Version 1 of the day file begins with Sunday's pattern line.
    if (BeginsWithOnly(first, 2 * kDayColumns, kHexDigits))
        return TPatternFileKind::Days;
    // Any first line, then the top row of digit 0.
    if (BeginsWithOnly(lines.Next(), kDigitColumns, kDotCharacters))
        return TPatternFileKind::Digits;
    return std::nullopt;
}

std::string_view PatternFileKindName(TPatternFileKind kind)
{
    return kind == TPatternFileKind::Days ? "day-of-week pattern file" : "big-digit pattern file";
}

std::string_view PatternFileExtension(TPatternFileKind kind)
{
    return kind == TPatternFileKind::Days ? ".gdw" : ".gbd";
}

} // namespace kalivo
