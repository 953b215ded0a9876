#pragma once

#include "lcd/LcdMatrix.h"
#include "patterns/PreviewLayout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

// Patterns of dots for the tests: ones that show a shift or a mirror, and the lists of an editor.

// A pattern with no symmetry, so that every shift and rotation changes it.
[[nodiscard]] inline kalivo::TLcdMatrix Asymmetric(int columns, int rows)
{
    kalivo::TLcdMatrix dots(columns, rows);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            dots.SetDot(c, r, (c * 3 + r * r + c * r) % 5 == 0 && !(c == columns - 1 && r == rows - 1));
    dots.SetDot(0, 0, true);
    dots.SetDot(columns - 1, 0, false);
    return dots;
}

[[nodiscard]] inline int LitCount(const kalivo::TLcdMatrix& dots)
{
    int lit = 0;
    for (int c = 0; c < dots.Columns(); ++c)
        for (int r = 0; r < dots.Rows(); ++r)
            lit += dots.GetDot(c, r) ? 1 : 0;
    return lit;
}

// The patterns of one editor as a list, so that a case runs alike on the days and on the digits.
using TPatternList = std::vector<kalivo::TLcdMatrix>;

[[nodiscard]] inline int PatternCount(bool digits) { return digits ? kalivo::kDigitCount : kalivo::kDayCount; }

[[nodiscard]] inline TPatternList Filled(bool digits, bool lit)
{
    const int columns = digits ? kalivo::kDigitColumns : kalivo::kDayColumns;
    const int rows = digits ? kalivo::kDigitRows : kalivo::kDayRows;
    TPatternList patterns(static_cast<std::size_t>(PatternCount(digits)), kalivo::TLcdMatrix(columns, rows));
    for (kalivo::TLcdMatrix& pattern : patterns)
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                pattern.SetDot(c, r, lit);
    return patterns;
}

// Each pattern the asymmetric one rotated by its index, so that no two are alike and a pattern
// read from the wrong place, or mirrored, shows.
[[nodiscard]] inline TPatternList Distinct(bool digits)
{
    TPatternList patterns = Filled(digits, false);
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        patterns[i] = Asymmetric(patterns[i].Columns(), patterns[i].Rows());
        for (std::size_t k = 0; k < i; ++k)
            patterns[i].ShiftRight(true);
        patterns[i].ToggleDot(static_cast<int>(i) % patterns[i].Columns(), patterns[i].Rows() - 1);
    }
    return patterns;
}

// Only the corner dots of every pattern, which lie next to the gap columns and the edges.
[[nodiscard]] inline TPatternList Corners(bool digits)
{
    TPatternList patterns = Filled(digits, false);
    for (kalivo::TLcdMatrix& pattern : patterns)
        for (int c : {0, pattern.Columns() - 1})
            for (int r : {0, pattern.Rows() - 1})
                pattern.SetDot(c, r, true);
    return patterns;
}

// The preview matrix of a list of patterns, all of them side by side.
[[nodiscard]] inline kalivo::TLcdMatrix PreviewOf(const TPatternList& patterns)
{
    if (patterns.size() == kalivo::kDayCount) {
        kalivo::DayPatterns days;
        std::copy(patterns.begin(), patterns.end(), days.begin());
        return kalivo::DayPreview(days);
    }
    kalivo::DigitPatterns digits;
    std::copy(patterns.begin(), patterns.end(), digits.begin());
    return kalivo::DigitPreview(digits);
}

template <std::size_t N> [[nodiscard]] TPatternList ListOf(const std::array<kalivo::TLcdMatrix, N>& patterns)
{
    return {patterns.begin(), patterns.end()};
}
