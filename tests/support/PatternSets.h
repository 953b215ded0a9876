#pragma once

#include <QString>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

#include "LcdPixels.h"
#include "lcd/LcdMatrix.h"
#include "patterns/PreviewLayout.h"

// The patterns of one editor as a list, so that a case runs alike on the days and on the digits.
using TPatternList = std::vector<kalivo::TLcdMatrix>;
Q_DECLARE_METATYPE(TPatternList)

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

// The rows every table of pattern sets shares: both kinds, four sets each.
inline void AddPatternSetRows(const std::function<void(const QByteArray& name, bool digits, const TPatternList&)>& row)
{
    for (bool digits : {false, true}) {
        const QByteArray kind = digits ? "digits" : "days";
        row(kind + ", blank", digits, Filled(digits, false));
        row(kind + ", all lit", digits, Filled(digits, true));
        row(kind + ", distinct", digits, Distinct(digits));
        row(kind + ", corners", digits, Corners(digits));
    }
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
