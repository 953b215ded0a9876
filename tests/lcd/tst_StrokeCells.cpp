// The cells that a line and a rectangle outline cover, drawn into a matrix and compared with art.
#include "lcd/StrokeCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

using kalivo::TCell;

namespace {

// The art in the shapes below must have this size: five strings of eight characters.
constexpr int kColumns = 8;
constexpr int kRows = 5;

// One string per row, '#' lit.
[[nodiscard]] std::vector<std::string> Art(const std::vector<TCell>& cells)
{
    // A cell listed twice lights the same dot as a cell listed once, so art alone can't show
    // duplicates; HasDuplicates looks for those.
    kalivo::TLcdMatrix dots(kColumns, kRows);
    kalivo::SetCells(dots, cells, true);
    std::vector<std::string> rows;
    for (int r = 0; r < kRows; ++r) {
        std::string row;
        for (int c = 0; c < kColumns; ++c)
            row += dots.GetDot(c, r) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

[[nodiscard]] bool HasDuplicates(const std::vector<TCell>& cells)
{
    std::set<std::pair<int, int>> seen;
    // Inserting a pair that the set already holds returns false in second, which ends the search
    // at the first repeat.
    for (const TCell& cell : cells)
        if (!seen.insert({cell.Column, cell.Row}).second)
            return true;
    return false;
}

// From and To are the two ends of a line, or two opposite corners of a rectangle.
struct TShape {
    const char* Name;
    TCell From;
    TCell To;
    std::vector<std::string> Expected;
};

// Each fixture has the name of the function it tests, so the tests must call that function with
// its kalivo:: prefix. Two fixtures are needed to give lines and rectangles their own lists of
// shapes.
class LineCells : public testing::TestWithParam<TShape> {};
class RectangleCells : public testing::TestWithParam<TShape> {};

TEST_P(LineCells, CoverTheArtFromEndToEndWithoutGaps)
{
    const TShape& shape = GetParam();
    const std::vector<TCell> cells = kalivo::LineCells(shape.From, shape.To);
    EXPECT_EQ(Art(cells), shape.Expected);
    // Stops the test here if there are no cells, as front() and back() on an empty vector are
    // undefined.
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), shape.From);
    EXPECT_EQ(cells.back(), shape.To);
    // Each step moves to a neighbouring cell, so a fast drag leaves no hole.
    for (std::size_t i = 1; i < cells.size(); ++i) {
        EXPECT_LE(std::abs(cells[i].Column - cells[i - 1].Column), 1) << i;
        EXPECT_LE(std::abs(cells[i].Row - cells[i - 1].Row), 1) << i;
        // Together with the two checks above, this asks for a step of exactly one cell, straight
        // or diagonal. In Shallow the column grows by 1 each time, while the row grows only on
        // entering columns 2 and 6.
        EXPECT_FALSE(cells[i] == cells[i - 1]) << i;
    }
}

// The direction must not decide a tie. Steep passes midway between columns 1 and 2 at row 2, and
// column 2 has to be chosen from either end. Only the covered cells are compared here, not their
// order.
TEST_P(LineCells, DrawnBackwardsCoverTheSameCells)
{
    const TShape& shape = GetParam();
    EXPECT_EQ(Art(kalivo::LineCells(shape.To, shape.From)), shape.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LineCells,
    testing::Values(TShape{"OneCell", {3, 2}, {3, 2}, {"........", "........", "...#....", "........", "........"}},
                    TShape{"Across", {1, 1}, {6, 1}, {"........", ".######.", "........", "........", "........"}},
                    TShape{"Down", {7, 0}, {7, 4}, {".......#", ".......#", ".......#", ".......#", ".......#"}},
                    TShape{"Diagonal", {0, 0}, {4, 4}, {"#.......", ".#......", "..#.....", "...#....", "....#..."}},
                    TShape{"Shallow", {0, 0}, {7, 2}, {"##......", "..####..", "......##", "........", "........"}},
                    TShape{"Steep", {1, 0}, {2, 4}, {".#......", ".#......", "..#.....", "..#.....", "..#....."}},
                    TShape{"RisingRight", {0, 4}, {7, 0}, {".......#", ".....##.", "...##...", ".##.....", "#......."}}),
    [](const testing::TestParamInfo<TShape>& info) { return std::string(info.param.Name); });

TEST_P(RectangleCells, CoverTheOutlineEachCellOnce)
{
    const TShape& shape = GetParam();
    const std::vector<TCell> cells = kalivo::RectangleCells(shape.From, shape.To);
    EXPECT_EQ(Art(cells), shape.Expected);
    // Corners belong to two sides, and in OneRow and OneColumn opposite sides fall together, so
    // listing all four sides in full would repeat cells. Hollow has 6 + 6 cells across and 3 + 3
    // between them, 18 in all.
    EXPECT_FALSE(HasDuplicates(cells));
    // Any two opposite corners give the same outline.
    EXPECT_EQ(Art(kalivo::RectangleCells(shape.To, shape.From)), shape.Expected);
    // Swaps the rows of the two corners: Hollow's (1,0) and (6,4) become (1,4) and (6,0).
    EXPECT_EQ(Art(kalivo::RectangleCells({shape.From.Column, shape.To.Row}, {shape.To.Column, shape.From.Row})),
              shape.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RectangleCells,
    testing::Values(TShape{"OneCell", {5, 3}, {5, 3}, {"........", "........", "........", ".....#..", "........"}},
                    TShape{"OneRow", {1, 2}, {4, 2}, {"........", "........", ".####...", "........", "........"}},
                    TShape{"OneColumn", {2, 1}, {2, 3}, {"........", "..#.....", "..#.....", "..#.....", "........"}},
                    TShape{"TwoByTwo", {3, 1}, {4, 2}, {"........", "...##...", "...##...", "........", "........"}},
                    TShape{"Hollow", {1, 0}, {6, 4}, {".######.", ".#....#.", ".#....#.", ".#....#.", ".######."}}),
    [](const testing::TestParamInfo<TShape>& info) { return std::string(info.param.Name); });

TEST(SetCells, LeavesOutCellsOutsideTheMatrixAndClearsWhenUnlit)
{
    kalivo::TLcdMatrix dots(kColumns, kRows);
    // Lights the whole matrix first, so that a cleared dot can be told from one never touched.
    dots.Invert();
    // The line runs from column -3 to column 11, 15 cells in all. Three lie left of the matrix and
    // four right of it, which leaves the eight of row 2 to clear.
    kalivo::SetCells(dots, kalivo::LineCells({-3, 2}, {kColumns + 3, 2}), false);
    for (int c = 0; c < kColumns; ++c) {
        EXPECT_FALSE(dots.GetDot(c, 2)) << c;
        // The row above must stay lit: unlit cells clear their own dots and no others.
        EXPECT_TRUE(dots.GetDot(c, 1)) << c;
    }
}

} // namespace
