/*
 * Draws dot matrices as text beside each other. The title line and the dot rows grow together, one
 * pattern at a time, and the title line sets where each pattern begins.
 */
#include "cli/PatternArt.h"

#include <algorithm>

namespace kalivo::cli {

namespace {

constexpr char kLit = '#';
constexpr char kUnlit = '.';
constexpr char kGap = ' ';

} // namespace

std::vector<std::string> PatternArt(std::span<const TLcdMatrix> patterns, std::span<const std::string_view> titles)
{
    // The first pattern sets the row count for all of them. Without patterns the result is one
    // empty line.
    const int rows = patterns.empty() ? 0 : patterns.front().Rows();
    std::vector<std::string> lines(static_cast<std::size_t>(rows) + 1);
    for (std::size_t k = 0; k < patterns.size(); ++k) {
        const TLcdMatrix& pattern = patterns[k];
        const bool last = k + 1 == patterns.size();
        std::string title(k < titles.size() ? titles[k] : std::string_view());
        // A title "MO" over 5 columns is padded to max(2, 5) + 1 = 6 characters, so the next
        // pattern starts at column 6. The last title gets no padding.
        if (!last)
            title.resize(std::max<std::size_t>(title.size(), static_cast<std::size_t>(pattern.Columns())) + 1, kGap);
        // A title wider than its pattern pushes the next ones right; every pattern stays under its title.
        const std::size_t start = lines.front().size();
        lines.front() += title;
        for (int r = 0; r < rows; ++r) {
            std::string& line = lines[static_cast<std::size_t>(r) + 1];
            line.resize(start, kGap);
            for (int c = 0; c < pattern.Columns(); ++c)
                line += pattern.GetDot(c, r) ? kLit : kUnlit;
        }
    }
    return lines;
}

} // namespace kalivo::cli
