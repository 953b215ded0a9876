/*
 * Turns dot pictures written as strings into the LCD matrices of the sample day labels and digits.
 * The pictures are constants whose row widths are checked while compiling, so FromPicture can
 * index them without a check of its own. SampleDays and SampleDigits convert one picture per entry
 * and return the matrices by value; no state is kept between calls.
 */
#include "tools/SampleGlyphs.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace kalivo {

namespace {

// The row count is part of the type, but a row's width is not: a string may have any length, and a
// row left out of an initialiser becomes an empty string. AllRowsAre exists to catch both.
template <std::size_t Rows>
using Picture = std::array<std::string_view, Rows>;

// '#' is a lit dot; one string per row, top row first.
template <std::size_t Rows>
[[nodiscard]] TLcdMatrix FromPicture(const Picture<Rows>& picture, int columns)
{
    // Rows is deduced from the picture, while the column count has to be passed in, since the type
    // does not carry it.
    constexpr int rows = static_cast<int>(Rows);
    TLcdMatrix matrix(columns, rows);
    // Each row must hold at least `columns` characters, because string_view's operator[] does not
    // check its index. For example, the top row "...##..." of the digit 1 lights columns 3 and 4
    // of row 0.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            matrix.SetDot(column, row, picture[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#');
    return matrix;
}

// Two 5x5 letters and a one-dot gap; the last column stays dark.
constexpr std::array<Picture<kDayRows>, kDayCount> kDayPictures = {{
    {".####.#...#.",
     "#.....#...#.",
     ".###..#...#.",
     "....#.#...#.",
     "####...###.."},
    {"#...#..###..",
     "##.##.#...#.",
     "#.#.#.#...#.",
     "#...#.#...#.",
     "#...#..###.."},
    {"#####.#...#.",
     "..#...#...#.",
     "..#...#...#.",
     "..#...#...#.",
     "..#....###.."},
    {"#...#.#####.",
     "#...#.#.....",
     "#.#.#.####..",
     "##.##.#.....",
     "#...#.#####."},
    {"#####.#...#.",
     "..#...#...#.",
     "..#...#####.",
     "..#...#...#.",
     "..#...#...#."},
    {"#####.####..",
     "#.....#...#.",
     "####..####..",
     "#.....#..#..",
     "#.....#...#."},
    {".####..###..",
     "#.....#...#.",
     ".###..#####.",
     "....#.#...#.",
     "####..#...#."},
}};

// The digit is the index, so the order must stay 0 to 9. Strokes are two dots wide, and each
// picture is 11 rows of 8 columns.
constexpr std::array<Picture<kDigitRows>, kDigitCount> kDigitPictures = {{
    {".######.", "##....##", "##....##", "##....##", "##....##", "##....##",
     "##....##", "##....##", "##....##", "##....##", ".######."},
    {"...##...", "..###...", ".####...", "...##...", "...##...", "...##...",
     "...##...", "...##...", "...##...", "...##...", ".######."},
    {".######.", "##....##", "......##", "......##", ".....##.", "....##..",
     "...##...", "..##....", ".##.....", "##......", "########"},
    {".######.", "##....##", "......##", "......##", "..#####.", "......##",
     "......##", "......##", "......##", "##....##", ".######."},
    {".....##.", "....###.", "...####.", "..##.##.", ".##..##.", "##...##.",
     "########", ".....##.", ".....##.", ".....##.", ".....##."},
    {"########", "##......", "##......", "##......", "#######.", "......##",
     "......##", "......##", "......##", "##....##", ".######."},
    {"..#####.", ".##.....", "##......", "##......", "#######.", "##....##",
     "##....##", "##....##", "##....##", "##....##", ".######."},
    {"########", "......##", "......##", ".....##.", ".....##.", "....##..",
     "....##..", "...##...", "...##...", "...##...", "...##..."},
    {".######.", "##....##", "##....##", "##....##", ".######.", "##....##",
     "##....##", "##....##", "##....##", "##....##", ".######."},
    {".######.", "##....##", "##....##", "##....##", "##....##", ".#######",
     "......##", "......##", "......##", ".....##.", ".#####.."},
}};

// True when every row of every picture is exactly `width` characters long. A forgotten row has
// length 0 and fails the test just as a mistyped one does.
template <std::size_t Count, std::size_t Rows>
[[nodiscard]] constexpr bool AllRowsAre(const std::array<Picture<Rows>, Count>& pictures, std::size_t width)
{
    for (const auto& picture : pictures)
        for (const std::string_view row : picture)
            if (row.size() != width)
                return false;
    return true;
}
// These checks are what lets FromPicture read a full row; a picture with a dot too many or too few
// stops the build.
static_assert(AllRowsAre(kDayPictures, kDayColumns));
static_assert(AllRowsAre(kDigitPictures, kDigitColumns));

} // namespace

DayPatterns SampleDays()
{
    DayPatterns days;
    // The index is the day, with 0 for "SU" and 6 for "SA", so pictures and patterns must keep the
    // same order.
    for (std::size_t d = 0; d < days.size(); ++d)
        days[d] = FromPicture<kDayRows>(kDayPictures[d], kDayColumns);
    return days;
}

DigitPatterns SampleDigits()
{
    DigitPatterns digits;
    // Entry n shows the digit n, which lets a caller index the result with the digit itself.
    for (std::size_t n = 0; n < digits.size(); ++n)
        digits[n] = FromPicture<kDigitRows>(kDigitPictures[n], kDigitColumns);
    return digits;
}

} // namespace kalivo
