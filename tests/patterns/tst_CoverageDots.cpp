// A font's coverage turned into dots: threshold, centring in the grid, offset and cutting.
#include "patterns/CoverageDots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TArt = std::vector<std::string>;

// '#' full coverage, '+' 100, '-' 99, '.' none.
[[nodiscard]] kalivo::TCoverage CoverageOf(const TArt& art)
{
    // The width comes from the first line, so the art needs at least one line and all its lines
    // must be equally long.
    kalivo::TCoverage coverage{static_cast<int>(art.front().size()), static_cast<int>(art.size()), {}};
    for (const std::string& line : art)
        for (const char pixel : line)
            coverage.Values.push_back(pixel == '#' ? 255 : pixel == '+' ? 100 : pixel == '-' ? 99 : 0);
    return coverage;
}

// The art has the matrix's own size, so comparing it checks the grid's size along with its dots.
[[nodiscard]] TArt ArtOf(const kalivo::TLcdMatrix& dots)
{
    TArt art;
    for (int r = 0; r < dots.Rows(); ++r) {
        std::string line;
        for (int c = 0; c < dots.Columns(); ++c)
            line += dots.GetDot(c, r) ? '#' : '.';
        art.push_back(line);
    }
    return art;
}

// Right and Down move the centred picture, and negative values move it left and up.
struct TCentredCase {
    const char* Name;
    TArt Coverage;
    int Threshold;
    int Right;
    int Down;
    TArt Dots; // its size is the grid's
};

[[nodiscard]] std::vector<TCentredCase> CentredCases()
{
    const TArt blank{"........", "........", "........", "........"};
    // The covered pixels are centred, not the whole picture they lie in. Half the spare space goes
    // before them, rounded down: three columns in a grid of eight leave five, two of them on the
    // left. When the picture is too large the spare is negative: ten columns in eight give -1, so
    // one is cut on each side. An offset is added afterwards: a single pixel at column 3 moved by
    // 8 is outside the grid and disappears.
    return {
        {"OnePixelAnywhereToTheMiddle", {"......", "......", "....#."}, 128, 0, 0,
         {"........", "...#....", "........", "........"}},
        {"EvenSpareOnBothSides", {"..##", "..##"}, 128, 0, 0, {"........", "...##...", "...##...", "........"}},
        {"OddSpareGoesRightAndDown", {"###", "#.#", "###"}, 128, 0, 0,
         {"..###...", "..#.#...", "..###...", "........"}},
        {"TheThresholdItselfIsLit", {"+-", "--"}, 100, 0, 0, {"........", "...#....", "........", "........"}},
        {"BelowTheThresholdIsNot", {"--", "--"}, 100, 0, 0, blank},
        {"NothingCovered", {"...", "..."}, 1, 3, 1, blank},
        {"OffsetRightAndUp", {"#.", "##"}, 128, 2, -1, {".....#..", ".....##.", "........", "........"}},
        {"OffsetLeftToTheEdge", {"#.", "##"}, 128, -3, 0, {"........", "#.......", "##......", "........"}},
        {"OffsetOutOfTheGrid", {"#"}, 128, 8, 0, blank},
        {"TooWide_CutOnBothSides", {"#.#.#.#.##"}, 128, 0, 0, {"........", ".#.#.#.#", "........", "........"}},
        {"TooHigh_CutAtTheTopAndBottom", {"#", "#", ".", "#", "#", "#"}, 128, 0, 0,
         {"...#....", "........", "...#....", "...#...."}},
    };
}

// Has the same name as the function under test, which the test therefore calls with its kalivo::
// prefix.
class CentredDots : public testing::TestWithParam<TCentredCase> {};

TEST_P(CentredDots, InTheGrid)
{
    const TCentredCase& c = GetParam();
    // The grid's size is taken from the expected art, so even a blank result has to be written out
    // in full.
    const auto result = kalivo::CentredDots(CoverageOf(c.Coverage), c.Threshold, static_cast<int>(c.Dots.front().size()),
                                            static_cast<int>(c.Dots.size()), c.Right, c.Down);
    EXPECT_EQ(ArtOf(result), c.Dots);
}

INSTANTIATE_TEST_SUITE_P(CoverageDots, CentredDots, testing::ValuesIn(CentredCases()),
                         [](const testing::TestParamInfo<TCentredCase>& info) { return std::string(info.param.Name); });

} // namespace
