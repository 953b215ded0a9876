// Fill, mirrored drawing and moving a block of dots, each drawn as art and compared with art.
#include "lcd/DotEdits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kalivo::TCell;
using kalivo::TLcdMatrix;
using kalivo::TMirror;

namespace {

using TArt = std::vector<std::string>;

// One string per row, '#' lit.
[[nodiscard]] TLcdMatrix FromArt(const TArt& art)
{
    // The first row sets the width, so the art needs at least one row, and no row may be shorter
    // than the first.
    TLcdMatrix dots(static_cast<int>(art[0].size()), static_cast<int>(art.size()));
    for (int r = 0; r < dots.Rows(); ++r)
        for (int c = 0; c < dots.Columns(); ++c)
            dots.SetDot(c, r, art[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#');
    return dots;
}

// The reverse of FromArt. Comparing art rather than matrices lets a failed check print both
// pictures row by row.
[[nodiscard]] TArt ToArt(const TLcdMatrix& dots)
{
    TArt art;
    for (int r = 0; r < dots.Rows(); ++r) {
        std::string row;
        for (int c = 0; c < dots.Columns(); ++c)
            row += dots.GetDot(c, r) ? '#' : '.';
        art.push_back(row);
    }
    return art;
}

// Before and After have the same size, as a fill changes dots and never the matrix.
struct TFillCase {
    const char* Name;
    TArt Before;
    // Column first, then row, both from zero: {7, 4} is the bottom right corner of an 8 by 5
    // picture.
    TCell Cell;
    // The value the region receives: true lights an unlit region, false unlights a lit one.
    bool Lit;
    TArt After;
};

// Shares its name with the function under test, so the test body has to write kalivo::FillRegion;
// the bare name would mean this class.
class FillRegion : public testing::TestWithParam<TFillCase> {};

TEST_P(FillRegion, GivesTheConnectedRegionThePressValue)
{
    TLcdMatrix dots = FromArt(GetParam().Before);
    kalivo::FillRegion(dots, GetParam().Cell, GetParam().Lit);
    EXPECT_EQ(ToArt(dots), GetParam().After);
}

// The region spreads to the four direct neighbours only. In NotThroughADiagonalGap the fill from
// {2, 2} lights that cell and the four around it, then stops at the diamond, whose dots touch just
// at their corners. The last two cases change nothing: {1, 1} is already lit, and column 8 is one
// past the last column, 7.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FillRegion,
    testing::Values(
        TFillCase{"InsideAClosedShape",
                  {"........", ".####...", ".#..#...", ".####...", "........"}, {2, 2}, true,
                  {"........", ".####...", ".####...", ".####...", "........"}},
        TFillCase{"OutsideAClosedShapeLeavesItsInside",
                  {"........", ".####...", ".#..#...", ".####...", "........"}, {0, 0}, true,
                  {"########", "########", "##..####", "########", "########"}},
        TFillCase{"ThroughTheGapOfAnOpenShape",
                  {"........", ".####...", ".#......", ".####...", "........"}, {2, 2}, true,
                  {"########", "########", "########", "########", "########"}},
        TFillCase{"NotThroughADiagonalGap",
                  {"..#.....", ".#.#....", "#...#...", ".#.#....", "..#....."}, {2, 2}, true,
                  {"..#.....", ".###....", "#####...", ".###....", "..#....."}},
        TFillCase{"RightButtonUnlightsALitRegion",
                  {"##......", "##......", "........", "......##", "......##"}, {0, 1}, false,
                  {"........", "........", "........", "......##", "......##"}},
        TFillCase{"FromACornerCellAlongTheEdges",
                  {"...#....", "...#....", "####....", "........", "........"}, {0, 0}, true,
                  {"####....", "####....", "####....", "........", "........"}},
        TFillCase{"FromTheBottomRightCorner",
                  {"........", "........", "......##", "......#.", "......#."}, {7, 4}, true,
                  {"........", "........", "......##", "......##", "......##"}},
        TFillCase{"WithTheValueItHasChangesNothing",
                  {"........", ".####...", ".#..#...", ".####...", "........"}, {1, 1}, true,
                  {"........", ".####...", ".#..#...", ".####...", "........"}},
        TFillCase{"OutsideTheMatrixChangesNothing",
                  {"........", ".####...", ".#..#...", ".####...", "........"}, {8, 2}, true,
                  {"........", ".####...", ".#..#...", ".####...", "........"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FillRegion, FillsAWholeBlankDigit)
{
    TLcdMatrix dots(kalivo::kDigitColumns, kalivo::kDigitRows);
    kalivo::FillRegion(dots, {4, 5}, true);
    TLcdMatrix lit = dots;
    // Clear has to come before Invert: the copy is taken after the fill and serves for its size,
    // and inverting a fully lit copy would leave it unlit.
    lit.Clear();
    lit.Invert();
    EXPECT_EQ(dots, lit);
}

// Columns and Rows give the size of a blank matrix on which one dot is drawn.
struct TMirrorCase {
    const char* Name;
    int Columns;
    int Rows;
    TCell Drawn;
    TMirror Mirror;
    // Every cell expected to be lit, the drawn one included.
    std::vector<TCell> Lit;
};

class Mirrored : public testing::TestWithParam<TMirrorCase> {};

// Mirrored is given the matrix before and after a stroke and repeats the difference on the other
// side. Here the two differ by the one drawn dot.
TEST_P(Mirrored, LightsTheMirrorCellsAboutTheMiddle)
{
    const TMirrorCase& c = GetParam();
    const TLcdMatrix before(c.Columns, c.Rows);
    TLcdMatrix after = before;
    after.SetDot(c.Drawn.Column, c.Drawn.Row, true);
    TLcdMatrix expected = before;
    kalivo::SetCells(expected, c.Lit, true);
    EXPECT_EQ(ToArt(kalivo::Mirrored(before, after, c.Mirror)), ToArt(expected));
}

// A cell's partner is the last index minus its own. With 12 columns, 5 goes to 6 and 0 to 11; with
// 11 rows, 4 goes to 6. Both row counts are odd, so the middle row, 2 of 5 or 5 of 11, is its own
// partner and gives one lit dot instead of two. Both adds the diagonal partner as well: {1, 1}
// lights {10, 1}, {1, 3} and {10, 3}.
INSTANTIATE_TEST_SUITE_P(
    BothSizes, Mirrored,
    testing::Values(
        TMirrorCase{"DayOff", 12, 5, {5, 0}, TMirror::Off, {{5, 0}}},
        // Between columns 5 and 6 of a day, on its row 2.
        TMirrorCase{"DayLeftRightAcrossTheMiddle", 12, 5, {5, 0}, TMirror::LeftRight, {{5, 0}, {6, 0}}},
        TMirrorCase{"DayLeftRightFromTheEdge", 12, 5, {0, 3}, TMirror::LeftRight, {{0, 3}, {11, 3}}},
        TMirrorCase{"DayTopBottom", 12, 5, {3, 0}, TMirror::TopBottom, {{3, 0}, {3, 4}}},
        TMirrorCase{"DayTopBottomOnTheAxisRow", 12, 5, {3, 2}, TMirror::TopBottom, {{3, 2}}},
        TMirrorCase{"DayBoth", 12, 5, {1, 1}, TMirror::Both, {{1, 1}, {10, 1}, {1, 3}, {10, 3}}},
        // Between columns 3 and 4 of a digit, on its row 5.
        TMirrorCase{"DigitLeftRightAcrossTheMiddle", 8, 11, {3, 7}, TMirror::LeftRight, {{3, 7}, {4, 7}}},
        TMirrorCase{"DigitTopBottom", 8, 11, {2, 0}, TMirror::TopBottom, {{2, 0}, {2, 10}}},
        TMirrorCase{"DigitTopBottomOnTheAxisRow", 8, 11, {2, 5}, TMirror::TopBottom, {{2, 5}}},
        TMirrorCase{"DigitBoth", 8, 11, {0, 4}, TMirror::Both, {{0, 4}, {7, 4}, {0, 6}, {7, 6}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Mirrored, UnlitDotsAreMirroredAsUnlitAndUnchangedDotsStay)
{
    const TLcdMatrix before = FromArt({"#......#", "#......#", "........"});
    TLcdMatrix after = before;
    // The stroke unlights column 0 of row 0, so column 7 of that row has to go out too. Row 1 was
    // not touched and keeps both its dots.
    after.SetDot(0, 0, false);
    EXPECT_EQ(ToArt(kalivo::Mirrored(before, after, TMirror::LeftRight)),
              (TArt{"........", "#......#", "........"}));
}

TEST(Mirrored, TheKeyCyclesOffLeftRightTopBottomBoth)
{
    EXPECT_EQ(kalivo::NextMirror(TMirror::Off), TMirror::LeftRight);
    EXPECT_EQ(kalivo::NextMirror(TMirror::LeftRight), TMirror::TopBottom);
    EXPECT_EQ(kalivo::NextMirror(TMirror::TopBottom), TMirror::Both);
    EXPECT_EQ(kalivo::NextMirror(TMirror::Both), TMirror::Off);
}

// The starting picture is the same for all cases and stands in the test, so After has to be read
// against it.
struct TMoveCase {
    const char* Name;
    // From and To are opposite corners of the block, both inside it, and may come in either order.
    TCell From;
    TCell To;
    // Columns and Rows are the distance moved, not a size: positive is right and down, negative
    // left and up.
    int Columns;
    int Rows;
    TArt After;
};

class MoveBlock : public testing::TestWithParam<TMoveCase> {};

TEST_P(MoveBlock, LeavesUnlitCellsAndDropsWhatCrossesAnEdge)
{
    // The block's lit dots are {1, 1}, {2, 1} and {1, 2}. The two in the bottom row lie outside
    // it, to show what a move leaves alone or overwrites.
    TLcdMatrix dots = FromArt({"........", ".##.....", ".#......", "........", "#......#"});
    const TMoveCase& c = GetParam();
    kalivo::MoveBlock(dots, kalivo::RectBetween(c.From, c.To), c.Columns, c.Rows);
    EXPECT_EQ(ToArt(dots), c.After);
}

// In CornersGivenTheOtherWay the block moves down one row onto its own lower half, so its old dots
// have to be read before any are overwritten. In PastTheLeftEdgeDropsWithoutWrapping column 1
// would land on -1 and is lost, while {2, 1} arrives at {0, 1}; nothing shows up at the right
// edge.
INSTANTIATE_TEST_SUITE_P(
    Offsets, MoveBlock,
    testing::Values(
        TMoveCase{"Right", {1, 1}, {2, 2}, 2, 0, {"........", "...##...", "...#....", "........", "#......#"}},
        TMoveCase{"CornersGivenTheOtherWay", {2, 2}, {1, 1}, 0, 1, {"........", "........", ".##.....", ".#......", "#......#"}},
        TMoveCase{"OverLitDotsReplacesThem", {1, 1}, {2, 2}, -1, 2, {"........", "........", "........", "##......", "#......#"}},
        TMoveCase{"PastTheLeftEdgeDropsWithoutWrapping", {1, 1}, {2, 2}, -2, 0, {"........", "#.......", "........", "........", "#......#"}},
        TMoveCase{"PastTheBottomEdge", {0, 4}, {7, 4}, 0, 1, {"........", ".##.....", ".#......", "........", "........"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Both corners belong to the cut, so {0, 0} to {1, 1} gives a block of 2 by 2.
TEST(CutOutAndPlace, ABlockPastedAtTheCursorIsCutAtTheEdges)
{
    const TLcdMatrix dots = FromArt({"##..", "#...", "...."});
    const TLcdMatrix block = kalivo::CutOut(dots, kalivo::RectBetween({0, 0}, {1, 1}));
    EXPECT_EQ(ToArt(block), (TArt{"##", "#."}));
    TLcdMatrix target(4, 3);
    // {3, 2} is the last cell of the 4 by 3 target, so only the block's top left dot fits and the
    // other three cells are dropped.
    kalivo::PlaceBlock(target, block, {3, 2});
    EXPECT_EQ(ToArt(target), (TArt{"....", "....", "...#"}));
}

// Corners are inclusive: on 8 by 5, columns -2 to 1 become 0 to 1 and rows 3 to 6 become 3 to 4.
TEST(Clipped, KeepsThePartInsideTheMatrix)
{
    using kalivo::TCellRect;
    EXPECT_EQ(kalivo::Clipped(TCellRect{{-2, 3}, {1, 6}}, 8, 5), (TCellRect{{0, 3}, {1, 4}}));
    EXPECT_EQ(kalivo::Clipped(TCellRect{{1, 1}, {2, 2}}, 8, 5), (TCellRect{{1, 1}, {2, 2}}));
    // Column 8 is already outside. A rectangle with inclusive corners holds at least one cell, so
    // having nothing left needs a value of its own.
    EXPECT_EQ(kalivo::Clipped(TCellRect{{8, 0}, {9, 1}}, 8, 5), std::nullopt);
}

} // namespace
