#pragma once

#include "document/TPatternKind.h"
#include "lcd/LcdMatrix.h"

#include <vector>

// A pattern that every move, flip and inversion changes, told apart from the others by its index.
[[nodiscard]] inline kalivo::TLcdMatrix DistinctPattern(const TPatternKind& kind, int index)
{
    kalivo::TLcdMatrix dots(kind.Columns, kind.Rows);
    dots.SetDot(0, 0, true);
    dots.SetDot(1, 0, true);
    dots.SetDot(0, 1, true);
    dots.SetDot(index % kind.Columns, kind.Rows - 1, true);
    return dots;
}

// A whole set of such patterns, each told apart from the others.
[[nodiscard]] inline std::vector<kalivo::TLcdMatrix> DistinctPatterns(const TPatternKind& kind)
{
    std::vector<kalivo::TLcdMatrix> patterns;
    for (int i = 0; i < kind.Count; ++i)
        patterns.push_back(DistinctPattern(kind, i));
    return patterns;
}
