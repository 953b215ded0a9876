/*
 * Draws the watch faces as a matrix of lit and unlit dots, then paints such a matrix as a picture.
 * WatchDisplayDots checks the watch number and the moment, draws the day label and date on a fresh
 * canvas, and lets the watch's own function from the kWatches table draw below them. These
 * functions share nothing but the canvas they are given and the constants here, so the same input
 * gives the same dots. The painting functions take finished dots and know nothing of watches,
 * which lets DayAndDateDots and other matrices use them as well.
 */
#include "watches/WatchDisplay.h"

#include "watches/WatchNames.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace kalivo {
namespace {

constexpr int kColumns = kWatchDisplayColumns;
constexpr int kRows = kWatchDisplayRows;

constexpr TRgb kGlassColour{0xC3, 0xCC, 0xB6};
constexpr TRgb kUnlitColour{0xB3, 0xBD, 0xA6};
constexpr TRgb kLitColour{0x24, 0x2C, 0x22};

// Rows of the display: the day and date line on top, the watch itself below it.
constexpr int kTopLineY = 1;
// The medium font is 7 rows high and starts at row 1, so the date ends at row 7 and leaves two
// rows free above the watch.
constexpr int kLowerTop = 10;
constexpr int kLowerHeight = kRows - kLowerTop;
constexpr int kFirstColumn = 1;
// One column stays free at either edge: column 0 at the left and kColumns - 1 at the right.
constexpr int kLastColumn = kColumns - 2;

// What does not follow the moment shows the fixed one, so that it never changes between runs.
constexpr int kHour = kPreviewHour;
constexpr int kMinute = kPreviewMinute;
constexpr int kSecond = kPreviewSecond;
constexpr int kSecondZoneHourOffset = 6;
constexpr std::string_view kDateText = "12.21";
constexpr std::string_view kSecondTimeLabel = "STD";
// Each value picks a face in Die, so it has to lie between 1 and 6 to show pips.
constexpr std::array kDiceValues{3, 5, 6};

// A glyph is its rows from the top, separated by spaces; '#' is a lit dot.
struct TGlyph {
    // The width isn't stored but read from the first row, so all rows of a glyph need the same
    // width, and their number has to match the font's height.
    char ch;
    std::string_view rows;
};

struct TDotFont {
    std::span<const TGlyph> glyphs;
    int height;
};

// Besides the digits, this holds just the letters of kSecondTimeLabel and the two separators. A
// text with another character needs its glyph added here first.
constexpr std::array kSmallGlyphs{
    TGlyph{'0', "### #.# #.# #.# ###"}, TGlyph{'1', ".#. ##. .#. .#. ###"},
    TGlyph{'2', "### ..# ### #.. ###"}, TGlyph{'3', "### ..# .## ..# ###"},
    TGlyph{'4', "#.# #.# ### ..# ..#"}, TGlyph{'5', "### #.. ### ..# ###"},
    TGlyph{'6', "### #.. ### #.# ###"}, TGlyph{'7', "### ..# ..# .#. .#."},
    TGlyph{'8', "### #.# ### #.# ###"}, TGlyph{'9', "### #.# ### ..# ###"},
    TGlyph{':', ". # . # ."},           TGlyph{'.', ". . . . #"},
    TGlyph{'S', ".## #.. .#. ..# ##."}, TGlyph{'T', "### .#. .#. .#. .#."},
    TGlyph{'D', "##. #.# #.# #.# ##."},
};
constexpr TDotFont kSmallFont{kSmallGlyphs, 5};

constexpr std::array kMediumGlyphs{
    TGlyph{'0', ".###. #...# #...# #...# #...# #...# .###."},
    TGlyph{'1', "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###."},
    TGlyph{'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    TGlyph{'3', "##### ...#. ..#.. ...#. ....# #...# .###."},
    TGlyph{'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    TGlyph{'5', "##### #.... ####. ....# ....# #...# .###."},
    TGlyph{'6', "..##. .#... #.... ####. #...# #...# .###."},
    TGlyph{'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    TGlyph{'8', ".###. #...# #...# .###. #...# #...# .###."},
    TGlyph{'9', ".###. #...# #...# .#### ....# ...#. .##.."},
    TGlyph{':', ". . # . # . ."},
    TGlyph{'.', ". . . . . . #"},
};
constexpr TDotFont kMediumFont{kMediumGlyphs, 7};

// How many display dots one font dot covers, across and down.
struct TScale {
    int x = 1;
    int y = 1;
};

// The character has to be in the font: there is no substitute glyph, and the assert stops a debug
// build on a missing one.
[[nodiscard]] const TGlyph& FindGlyph(const TDotFont& font, char ch)
{
    const auto found = std::ranges::find(font.glyphs, ch, &TGlyph::ch);
    assert(found != font.glyphs.end());
    return *found;
}

[[nodiscard]] int GlyphWidth(const TGlyph& glyph)
{
    // The first space ends the first row, so "### #.#" is 3 wide. For a glyph of a single row,
    // find gives npos and the minimum falls back to the whole length.
    return static_cast<int>(std::min(glyph.rows.find(' '), glyph.rows.size()));
}

// Has to count exactly as TDotCanvas::Text advances, since right-aligned and centred texts are
// placed by it. In the medium font "10:08" adds 6 + 6 + 2 + 6 + 6 = 26 columns, and without the
// gap after the last glyph it is 25 wide.
[[nodiscard]] int TextWidth(const TDotFont& font, std::string_view text, TScale scale = {})
{
    int width = 0;
    for (const char ch : text)
        width += (GlyphWidth(FindGlyph(font, ch)) + 1) * scale.x;
    return text.empty() ? 0 : width - scale.x;
}

[[nodiscard]] std::string TwoDigits(int value)
{
    // Keeps the last two digits and pads with a zero: 7 gives "07", 107 gives "07" too. The value
    // must not be negative.
    return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

[[nodiscard]] std::string TimeText(int hour, int minute)
{
    return TwoDigits(hour) + ":" + TwoDigits(minute);
}

} // namespace

// Lit dots on a display of unlit ones; what is not drawn stays unlit.
class TDotCanvas {
public:
    void Dot(int x, int y) { dots_.SetDot(x, y, true); }

    // A pattern dot for dot, its unlit dots too, with its top-left dot at the given one.
    void Pattern(TDisplayDot at, const TLcdMatrix& pattern)
    {
        // Unlit dots are written as well, so a pattern wipes whatever was drawn beneath it and has
        // to come before anything that overlaps it.
        for (int column = 0; column < pattern.Columns(); ++column)
            for (int row = 0; row < pattern.Rows(); ++row)
                dots_.SetDot(at.Column + column, at.Row + row, pattern.GetDot(column, row));
    }

    void FillRect(int x, int y, int width, int height)
    {
        for (int column = x; column < x + width; ++column)
            for (int row = y; row < y + height; ++row)
                Dot(column, row);
    }

    void FrameRect(int x, int y, int width, int height)
    {
        // Line includes both of its ends, hence the - 1: a frame 4 wide at column 0 ends at column
        // 3, just as a filled rectangle of that size does.
        Line(x, y, x + width - 1, y);
        Line(x, y + height - 1, x + width - 1, y + height - 1);
        Line(x, y, x, y + height - 1);
        Line(x + width - 1, y, x + width - 1, y + height - 1);
    }

    // Bresenham's line in whole numbers, for any direction and with both ends lit. From (0, 0) to
    // (3, 1) it lights (0, 0), (1, 0), (2, 1) and (3, 1).
    void Line(int x0, int y0, int x1, int y1)
    {
        const int dx = std::abs(x1 - x0);
        // Kept negative so that one error term serves both axes: a step across adds dy and lowers
        // it, a step down or up adds dx and raises it.
        const int dy = -std::abs(y1 - y0);
        const int stepX = x0 < x1 ? 1 : -1;
        const int stepY = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            Dot(x0, y0);
            // Tested after the dot is lit, so a line whose ends are the same still lights one dot.
            if (x0 == x1 && y0 == y1)
                return;
            // Taken once before both tests, so that a step across does not change the decision
            // about the other axis; both steps together make a diagonal move.
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += stepX;
            }
            if (twice <= dx) {
                error += dx;
                y0 += stepY;
            }
        }
    }

    // The midpoint circle: it walks one eighth of the ring from the rightmost dot until x and y
    // meet, and mirrors each dot into the other seven eighths. The ring is 2 * radius + 1 dots
    // across. With radius 2 it visits (2, 0) and (2, 1), which the mirroring turns into 12
    // different dots.
    void Circle(int centreX, int centreY, int radius)
    {
        int x = radius;
        int y = 0;
        int error = 1 - radius;
        while (x >= y) {
            for (const auto& [px, py] : {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
                Dot(centreX + px, centreY + py);
            ++y;
            // A negative error means that the midpoint lies inside the ring, so x stays; otherwise
            // x moves inwards by one. Either way y has already moved on, as the new error needs.
            if (error < 0) {
                error += 2 * y + 1;
            } else {
                --x;
                error += 2 * (y - x) + 1;
            }
        }
    }

    // Returns the column just after the text, where whatever follows it can start.
    int Text(int x, int y, const TDotFont& font, std::string_view text, TScale scale = {})
    {
        for (const char ch : text) {
            const TGlyph& glyph = FindGlyph(font, ch);
            int row = 0;
            int column = 0;
            for (const char dot : glyph.rows) {
                // A space ends a row of the glyph and takes up no column itself.
                if (dot == ' ') {
                    ++row;
                    column = 0;
                    continue;
                }
                // Unlit font dots are skipped rather than cleared, so text leaves what is already
                // drawn around its strokes.
                if (dot == '#')
                    FillRect(x + column * scale.x, y + row * scale.y, scale.x, scale.y);
                ++column;
            }
            x += (GlyphWidth(glyph) + 1) * scale.x;
        }
        // Takes back the gap after the last glyph, so the result less the starting column equals
        // TextWidth; empty text returns its start unchanged.
        return x - (text.empty() ? 0 : scale.x);
    }

    // The reference is good only while the canvas lives; WatchDisplayDots returns a copy, as its
    // canvas ends with the call.
    [[nodiscard]] const TLcdMatrix& Dots() const { return dots_; }

private:
    TLcdMatrix dots_{kColumns, kRows};
};

namespace {

// Pieces that several watches share.

// Three unlit columns after the day label's last one, so that the date never runs into a label
// drawn out to its edge.
constexpr int kDateColumn = kDayLabelDot.Column + kDayColumns + 3;

void DayAndDate(TDotCanvas& canvas, const TLcdMatrix& dayLabel)
{
    canvas.Pattern(kDayLabelDot, dayLabel);
    canvas.Text(kDateColumn, kTopLineY, kMediumFont, kDateText);
}

// The column at which something of that width ends at the right edge.
[[nodiscard]] int RightAligned(int width)
{
    // Columns count inclusively: a text 7 wide starts at kLastColumn - 6 and fills kLastColumn
    // itself.
    return kLastColumn + 1 - width;
}

// Small text whose bottom is level with that of a line of lineHeight rows starting at lineY.
void SmallTextLevelWith(TDotCanvas& canvas, int x, int lineY, int lineHeight, std::string_view text)
{
    // The small font has 5 rows, so beside a line of 7 it starts 2 rows lower, and beside one of
    // 14 it starts 9 lower.
    canvas.Text(x, lineY + lineHeight - kSmallFont.height, kSmallFont, text);
}

constexpr int kSecondsGap = 2;

// Hours and minutes, then the seconds in small digits.
void TimeWithSeconds(TDotCanvas& canvas, int x, int y, TScale scale = {})
{
    const int timeEnd = canvas.Text(x, y, kMediumFont, TimeText(kHour, kMinute), scale);
    SmallTextLevelWith(canvas, timeEnd + kSecondsGap, y, kMediumFont.height * scale.y, TwoDigits(kSecond));
}

void TimeWithSecondsAtRight(TDotCanvas& canvas, int y)
{
    // Has to add up the same parts as TimeWithSeconds does at its default scale: 25 columns of
    // time, 2 of gap and 7 of seconds, 34 in all. A change to one needs the same change to the
    // other, or the seconds miss the edge.
    const int width =
        TextWidth(kMediumFont, TimeText(kHour, kMinute)) + kSecondsGap + TextWidth(kSmallFont, TwoDigits(kSecond));
    TimeWithSeconds(canvas, RightAligned(width), y);
}

// The readout of the watches that draw something else on the left, centred in the lower part.
constexpr int kReadoutY = kLowerTop + (kLowerHeight - kMediumFont.height) / 2;

// turns: the hand's angle as a fraction of a full turn, clockwise from twelve.
void Hand(TDotCanvas& canvas, int centreX, int centreY, double turns, double length, bool thick)
{
    // Sine gives the column and cosine the row, which puts zero at twelve. Rows count downwards,
    // so the cosine is subtracted; a quarter turn points right, to three o'clock.
    const double angle = turns * 2 * std::numbers::pi;
    const int tipX = centreX + static_cast<int>(std::lround(length * std::sin(angle)));
    const int tipY = centreY - static_cast<int>(std::lround(length * std::cos(angle)));
    canvas.Line(centreX, centreY, tipX, tipY);
    if (thick) {
        // Widen across the hand's main direction so that the hour hand reads as the short heavy one.
        const bool steep = std::abs(tipY - centreY) > std::abs(tipX - centreX);
        // The second line runs beside the first, one column to the right for a steep hand and one
        // row lower for a flat one. Shifting along the hand would lengthen it instead of widening
        // it.
        canvas.Line(centreX + (steep ? 1 : 0), centreY + (steep ? 0 : 1), tipX + (steep ? 1 : 0), tipY + (steep ? 0 : 1));
    }
}

void ClockFace(TDotCanvas& canvas, int centreX, int centreY, int radius, bool withSecondHand)
{
    canvas.Circle(centreX, centreY, radius);
    // Each hour has a mark two dots inside the ring; those at 12, 3, 6 and 9 get a second dot
    // further in.
    for (int hour = 0; hour < 12; ++hour) {
        const double angle = hour * std::numbers::pi / 6;
        const bool quarter = hour % 3 == 0;
        for (int inset = 2; inset <= (quarter ? 3 : 2); ++inset)
            canvas.Dot(centreX + static_cast<int>(std::lround((radius - inset) * std::sin(angle))),
                       centreY - static_cast<int>(std::lround((radius - inset) * std::cos(angle))));
    }
    // The minutes move the hour hand on between two marks: half past three is (3 + 0.5) / 12,
    // about 0.29 of a turn. The remainder by 12 keeps afternoon hours within one turn.
    const double hourTurns = (kHour % 12 + kMinute / 60.0) / 12;
    const double minuteTurns = (kMinute + kSecond / 60.0) / 60;
    Hand(canvas, centreX, centreY, hourTurns, radius * 0.5, true);
    Hand(canvas, centreX, centreY, minuteTurns, radius * 0.8, false);
    if (withSecondHand)
        Hand(canvas, centreX, centreY, kSecond / 60.0, radius * 0.85, false);
    canvas.FillRect(centreX - 1, centreY - 1, 3, 3);
}

// A set bit is a solid block, a clear one its outline, so that every place stays readable.
void BitBlock(TDotCanvas& canvas, int x, int y, int width, int height, bool set)
{
    // The outline needs a block at least 3 dots each way; at 2 it would have no open middle and
    // look like a set bit.
    if (set)
        canvas.FillRect(x, y, width, height);
    else
        canvas.FrameRect(x, y, width, height);
}

[[nodiscard]] bool BitSet(int value, int bit)
{
    // Bit 0 is the lowest, so 5 has bits 0 and 2 set. The shift binds tighter than the &.
    return (value >> bit & 1) != 0;
}

// Six bits reach 63, enough for minutes and seconds up to 59; hours need just five, so their top
// block stays an outline.
constexpr int kBinaryBits = 6;

} // namespace

// The watches, one function each.

void AnalogWatch(TDotCanvas& canvas, const DigitPatterns&, const TWatchMoment&)
{
    constexpr int kRadius = 13;
    // The centre lies one radius in from the first column, so the ring spans columns 1 to 27 and
    // the time has the rest.
    ClockFace(canvas, kFirstColumn + kRadius, kLowerTop + kLowerHeight / 2, kRadius, false);
    TimeWithSecondsAtRight(canvas, kReadoutY);
}

void VerticalBinaryWatch(TDotCanvas& canvas, const DigitPatterns&, const TWatchMoment&)
{
    constexpr int kBcdBits = 4;
    constexpr int kBlock = 4;
    constexpr int kPitch = 5;
    // Four blocks at a pitch of 5 take 19 rows, as no gap follows the last; what is left over is
    // split above and below.
    constexpr int kTop = kLowerTop + (kLowerHeight - (kBcdBits * kPitch - 1)) / 2;
    const std::array digits{kHour / 10, kHour % 10, kMinute / 10, kMinute % 10, kSecond / 10, kSecond % 10};
    for (int place = 0; place < static_cast<int>(digits.size()); ++place) {
        // Each pair of digits starts two further columns to the right, which sets hours, minutes
        // and seconds apart: the six places begin at columns 1, 6, 13, 18, 25 and 30. The highest
        // bit is at the top.
        const int x = kFirstColumn + place * kPitch + place / 2 * 2;
        for (int bit = 0; bit < kBcdBits; ++bit)
            BitBlock(canvas, x, kTop + (kBcdBits - 1 - bit) * kPitch, kBlock, kBlock,
                     BitSet(digits[static_cast<std::size_t>(place)], bit));
    }
    TimeWithSecondsAtRight(canvas, kReadoutY);
}

// Stops the build if the first big digit would reach into the date line or past the bottom of the
// display.
static_assert(kBigTimeDigitDots[0].Row >= kLowerTop && kBigTimeDigitDots[0].Row + kDigitRows <= kRows);

void BigTimeWatch(TDotCanvas& canvas, const DigitPatterns& digits, const TWatchMoment& moment)
{
    // The one watch here that follows the given moment and draws the digit patterns.
    // WatchDisplayDots has checked the moment by then, so each quotient and remainder is a single
    // digit and a valid index.
    const std::array shown{moment.Hour / 10, moment.Hour % 10, moment.Minute / 10, moment.Minute % 10};
    for (std::size_t place = 0; place < shown.size(); ++place)
        canvas.Pattern(kBigTimeDigitDots[place], digits[static_cast<std::size_t>(shown[place])]);
    // The colon: two squares, centred in the gap between the hours and the minutes.
    constexpr int kColonSide = 2;
    constexpr TDisplayDot kHoursEnd{kBigTimeDigitDots[1].Column + kDigitColumns, kBigTimeDigitDots[1].Row};
    // With the hours ending before column 20 and the minutes starting at 26, this gives (20 + 26 -
    // 2) / 2 = 22, which leaves two free columns on either side of the square.
    constexpr int kColonX = (kHoursEnd.Column + kBigTimeDigitDots[2].Column - kColonSide) / 2;
    constexpr int kColonInset = 2;
    // The upper square starts two rows below the top of the digits and the lower one ends two rows
    // above their bottom, so the colon stays symmetrical at any digit height.
    canvas.FillRect(kColonX, kHoursEnd.Row + kColonInset, kColonSide, kColonSide);
    canvas.FillRect(kColonX, kHoursEnd.Row + kDigitRows - kColonInset - kColonSide, kColonSide, kColonSide);
    // The small seconds at the right edge stand on the same line as the digits.
    const std::string seconds = TwoDigits(moment.Second);
    SmallTextLevelWith(canvas, RightAligned(TextWidth(kSmallFont, seconds)), kHoursEnd.Row, kDigitRows, seconds);
}

void HorizontalBinaryWatch(TDotCanvas& canvas, const DigitPatterns&, const TWatchMoment&)
{
    constexpr int kBlockWidth = 4;
    constexpr int kBlockHeight = 3;
    constexpr int kRowPitch = 7;
    const std::array values{kHour, kMinute, kSecond};
    // Three lines at a pitch of 7, less the 4 free rows after the last, take 17 rows, which are
    // centred in the lower part.
    constexpr int kTop = kLowerTop + (kLowerHeight - (static_cast<int>(values.size()) * kRowPitch - (kRowPitch - kBlockHeight))) / 2;
    // One line each for hours, minutes and seconds, with the highest bit at the left as in a
    // written binary number.
    for (int line = 0; line < static_cast<int>(values.size()); ++line)
        for (int bit = 0; bit < kBinaryBits; ++bit)
            BitBlock(canvas, kFirstColumn + (kBinaryBits - 1 - bit) * (kBlockWidth + 1), kTop + line * kRowPitch,
                     kBlockWidth, kBlockHeight, BitSet(values[static_cast<std::size_t>(line)], bit));
    TimeWithSecondsAtRight(canvas, kReadoutY);
}

void SnakeWatch(TDotCanvas& canvas, const DigitPatterns&, const TWatchMoment&)
{
    constexpr int kThickness = 2;
    constexpr int kFieldWidth = 32;
    canvas.FrameRect(0, kLowerTop, kFieldWidth, kLowerHeight);
    // Tail first; each bend is a corner of the body.
    constexpr std::array<std::pair<int, int>, 5> kBody{{{5, 35}, {5, 27}, {14, 27}, {14, 18}, {23, 18}}};
    // Each part reaches the full thickness past both of its corners, so neighbours share a square
    // and the bends have no notch: (5, 35) to (5, 27) fills columns 5 and 6, rows 27 to 36. Two
    // corners in a row have to share a column or a row, or the part becomes a block.
    for (std::size_t i = 1; i < kBody.size(); ++i) {
        const auto [x0, y0] = kBody[i - 1];
        const auto [x1, y1] = kBody[i];
        canvas.FillRect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + kThickness,
                        std::abs(y1 - y0) + kThickness);
    }
    constexpr int kHeadSide = kThickness + 2;
    const auto [headX, headY] = kBody.back();
    // Two dots thicker than the body and raised by one row, so the head stands out by one row both
    // above and below it.
    canvas.FillRect(headX, headY - 1, kHeadSide, kHeadSide);
    // The food the snake is heading for.
    constexpr int kFoodX = 25;
    constexpr int kFoodY = 30;
    canvas.FrameRect(kFoodX, kFoodY, 3, 3);
    // Fills the one dot that a 3 x 3 frame leaves open, making the food solid.
    canvas.Dot(kFoodX + 1, kFoodY + 1);
    TimeWithSecondsAtRight(canvas, kReadoutY);
}

void BigBinaryWatch(TDotCanvas& canvas, const DigitPatterns&, const TWatchMoment&)
{
    constexpr int kGap = 2;
    // Six blocks share the columns left by the five gaps. The division rounds down, so up to five
    // columns remain free at the right.
    constexpr int kBlockWidth = (kLastColumn - kFirstColumn + 1 - (kBinaryBits - 1) * kGap) / kBinaryBits;
    constexpr int kBlockHeight = (kLowerHeight - 1 - kGap) / 2;
    const std::array values{kHour, kMinute};
    for (int line = 0; line < static_cast<int>(values.size()); ++line)
        for (int bit = 0; bit < kBinaryBits; ++bit)
            BitBlock(canvas, kFirstColumn + (kBinaryBits - 1 - bit) * (kBlockWidth + kGap),
                     kLowerTop + line * (kBlockHeight + kGap), kBlockWidth, kBlockHeight,
                     BitSet(values[static_cast<std::size_t>(line)], bit));
    // The blocks take the whole width below, so the time goes on the top line, to the right of the
    // date.
    const std::string time = TimeText(kHour, kMinute);
    canvas.Text(RightAligned(TextWidth(kMediumFont, time)), kTopLineY, kMediumFont, time);
}

void BigAnalogWatch(TDotCanvas& canvas, const DigitPatterns&, const TWatchMoment&)
{
    // The ring is 2 * radius + 1 rows high, so this is the largest that fits below the date line.
    // It leaves no room for a readout, which is why this face gets a second hand.
    const int radius = (kLowerHeight - 1) / 2;
    ClockFace(canvas, kColumns / 2, kLowerTop + radius, radius, true);
}

void DualTimeZoneWatch(TDotCanvas& canvas, const DigitPatterns&, const TWatchMoment&)
{
    constexpr TScale kLarge{2, 2};
    constexpr int kLineHeight = kMediumFont.height * kLarge.y;
    constexpr int kTimeX = kFirstColumn + 6;
    // Both lines are 14 rows high. They are placed from the bottom up: one free row, the second
    // line, three free rows, then the first line.
    constexpr int kSecondLineY = kRows - 1 - kLineHeight;
    constexpr int kFirstLineY = kSecondLineY - kLineHeight - 3;
    SmallTextLevelWith(canvas, kFirstColumn, kFirstLineY, kLineHeight, "1");
    TimeWithSeconds(canvas, kTimeX, kFirstLineY, kLarge);
    SmallTextLevelWith(canvas, kFirstColumn, kSecondLineY, kLineHeight, "2");
    // The remainder wraps past midnight: 22 + 6 gives 4. Both zones share their minutes.
    canvas.Text(kTimeX, kSecondLineY, kMediumFont, TimeText((kHour + kSecondZoneHourOffset) % 24, kMinute), kLarge);
}

constexpr int kDieSide = 12;

namespace {

void Die(TDotCanvas& canvas, int x, int y, int value)
{
    // Pips of each value on a 3 x 3 grid, row by row.
    constexpr std::array<std::string_view, 7> kFaces{
        ".........", "....#....", "#.......#", "#...#...#", "#.#...#.#", "#.#.#.#.#", "#.##.##.#",
    };
    // The four edges stop one dot short of the corners, which makes the die look rounded.
    canvas.Line(x + 1, y, x + kDieSide - 2, y);
    canvas.Line(x + 1, y + kDieSide - 1, x + kDieSide - 2, y + kDieSide - 1);
    canvas.Line(x, y + 1, x, y + kDieSide - 2);
    canvas.Line(x + kDieSide - 1, y + 1, x + kDieSide - 1, y + kDieSide - 2);
    const std::string_view face = kFaces[static_cast<std::size_t>(value)];
    // Cells count row by row, so cell 5 is column 2 of row 1 and its pip starts 8 dots across and
    // 5 down. Pips are 2 dots wide at a pitch of 3, which leaves one free dot between them and
    // next to the edges.
    for (int cell = 0; cell < 9; ++cell)
        if (face[static_cast<std::size_t>(cell)] == '#')
            canvas.FillRect(x + 2 + cell % 3 * 3, y + 2 + cell / 3 * 3, 2, 2);
}

} // namespace

void DiceWatch(TDotCanvas& canvas, const DigitPatterns&, const TWatchMoment&)
{
    // Two side by side and the third below between them, so that the time still fits at the right.
    constexpr int kSpacing = kDieSide + 2;
    constexpr int kTop = kLowerTop + 1;
    Die(canvas, kFirstColumn, kTop, kDiceValues[0]);
    Die(canvas, kFirstColumn + kSpacing, kTop, kDiceValues[1]);
    // Half a spacing to the right puts the third die midway under the other two, 4 rows below
    // their lower edge.
    Die(canvas, kFirstColumn + kSpacing / 2, kTop + kSpacing + 2, kDiceValues[2]);
    TimeWithSecondsAtRight(canvas, kReadoutY);
}

void HundredthMinuteWatch(TDotCanvas& canvas, const DigitPatterns&, const TWatchMoment&)
{
    constexpr TScale kTall{1, 2};
    // Seconds become hundredths of a minute, rounded down: 30 gives 50 and 59 gives 98, so the
    // result always fits two digits.
    const std::string hundredths = TimeText(kHour, kMinute) + "." + TwoDigits(kSecond * 100 / 60);
    canvas.Text((kColumns - TextWidth(kMediumFont, hundredths, kTall)) / 2, kLowerTop + 2, kMediumFont, hundredths,
                kTall);
    constexpr int kBottomLineY = kRows - 1 - kMediumFont.height;
    SmallTextLevelWith(canvas, kFirstColumn, kBottomLineY, kMediumFont.height, kSecondTimeLabel);
    TimeWithSecondsAtRight(canvas, kBottomLineY);
}

namespace {

void PaintDots(TPixels& picture, const TLcdMatrix& dots, int columns, int rows)
{
    // Only the dots are painted; the gaps between them and the margin keep the colour the picture
    // was filled with.
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            picture.FillRect(kWatchGridLeft + column * kWatchDotPitch, kWatchGridTop + row * kWatchDotPitch,
                             kWatchDotSize, kWatchDotSize, dots.GetDot(column, row) ? kLitColour : kUnlitColour);
}

} // namespace

bool IsValidMoment(const TWatchMoment& moment)
{
    // Both ends count as valid, so hour 23 passes while 24 and anything negative fail.
    const auto within = [](int value, int last) { return value >= 0 && value <= last; };
    return within(moment.Day, kDayCount - 1) && within(moment.Hour, 23) && within(moment.Minute, 59) &&
           within(moment.Second, 59);
}

TWatchMoment MomentShowingDigit(int digit, int day)
{
    assert(digit >= 0 && digit < kDigitCount);
    // A digit stands twice in the hours up to 2 and in the minutes up to 5; beyond, after a zero.
    const auto twice = [digit](int last) { return digit <= last ? digit * 11 : digit; };
    // Digit 2 gives 22:22, digit 4 gives 04:44 and digit 7 gives 07:07. The limits keep every
    // result a valid time, as 33 hours or 66 minutes would not be. The day is passed on unchecked;
    // WatchDisplayDots refuses a wrong one.
    return {day, twice(2), twice(5), kPreviewSecond};
}

std::optional<TLcdMatrix> WatchDisplayDots(int watchNumber, const DayPatterns& days, const DigitPatterns& digits,
                                           const TWatchMoment& moment)
{
    // Has to come before the lookups below, which use the day and the watch number as indexes.
    // Watch numbers start at 1, the table at 0.
    if (watchNumber < 1 || watchNumber > kWatchCount || !IsValidMoment(moment))
        return std::nullopt;
    TDotCanvas canvas;
    DayAndDate(canvas, days[static_cast<std::size_t>(moment.Day)]);
    kWatches[static_cast<std::size_t>(watchNumber - 1)].Picture(canvas, digits, moment);
    return canvas.Dots();
}

// DayAndDateDots cuts its rows off the top of a whole display, so its height has to end exactly
// where the watch begins.
static_assert(kDayAndDateRows == kLowerTop);

TLcdMatrix DayAndDateDots(const TLcdMatrix& dayLabel)
{
    // Draws on a full canvas through the same function as the watches do, so the line cannot
    // differ from the one on a whole display.
    TDotCanvas canvas;
    DayAndDate(canvas, dayLabel);
    TLcdMatrix line(kColumns, kDayAndDateRows);
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kDayAndDateRows; ++row)
            line.SetDot(column, row, canvas.Dots().GetDot(column, row));
    return line;
}

bool ShowsBigDigits(int watchNumber)
{
    // A number outside the table gives false; the range tests come first so that the table is
    // never read beyond its ends.
    return watchNumber >= 1 && watchNumber <= kWatchCount && kWatches[static_cast<std::size_t>(watchNumber - 1)].ShowsBigDigits;
}

TPixels PaintWatchDisplay(const TLcdMatrix& display)
{
    // The picture has a fixed size, and the matrix has to have the full kColumns by kRows dots;
    // PaintDisplayDots takes any other size.
    TPixels picture(kWatchPreviewWidth, kWatchPreviewHeight, kGlassColour);
    PaintDots(picture, display, kColumns, kRows);
    return picture;
}

TPixels PaintDisplayDots(const TLcdMatrix& dots)
{
    // No gap follows the last dot, but there is a margin at both ends: 5 dots of size 3 at a pitch
    // of 4 with a margin of 2 need 20 - 1 + 4 = 23 pixels.
    const auto extent = [](int count, int margin) { return count * kWatchDotPitch - (kWatchDotPitch - kWatchDotSize) + 2 * margin; };
    TPixels picture(extent(dots.Columns(), kWatchGridLeft), extent(dots.Rows(), kWatchGridTop), kGlassColour);
    PaintDots(picture, dots, dots.Columns(), dots.Rows());
    return picture;
}

TPixels DrawWatchPreview(int watchNumber, const DayPatterns& days, const DigitPatterns& digits,
                         const TWatchMoment& moment)
{
    const std::optional<TLcdMatrix> display = WatchDisplayDots(watchNumber, days, digits, moment);
    // A wrong watch number or moment gives a default-constructed picture rather than an error.
    return display ? PaintWatchDisplay(*display) : TPixels();
}

} // namespace kalivo
