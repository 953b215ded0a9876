/*
 * Draws watch previews, reads the display's dots back out of the pictures and compares them with
 * the day and digit patterns that went in. Two kinds of pattern set do the work: sets whose
 * unwanted entries are the inverse of the wanted one, and marked sets in which each entry can be
 * told from the others. Watches are numbered from 1, while their names are indexed from 0. Calls
 * without a moment rely on the default, a Tuesday at 10:08, so the expected dots of many tests
 * rest on it.
 */
#include "WatchDots.h"
#include "render/LcdPainter.h"
#include "watches/WatchNames.h"
#include "render/WatchPreviews.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace kalivo;

// Both types are columns of the data tables below, and QFETCH finds them through Qt's meta types.
Q_DECLARE_METATYPE(kalivo::TLcdMatrix)
Q_DECLARE_METATYPE(kalivo::TWatchMoment)

namespace {

// Looked up by name, so that the tests do not depend on the watch's place in the list.
const int kBigTime = WatchNumber("Big time watch");
// The big time watch shows 10:08.
constexpr std::array kShownDigits{1, 0, 0, 8};

// A new matrix starts with every dot unlit, so a single inversion lights them all.
[[nodiscard]] TLcdMatrix Filled(int columns, int rows, bool lit)
{
    TLcdMatrix dots(columns, rows);
    if (lit)
        dots.Invert();
    return dots;
}

[[nodiscard]] TLcdMatrix SingleDot(int columns, int rows, int column, int row)
{
    TLcdMatrix dots(columns, rows);
    dots.SetDot(column, row, true);
    return dots;
}

// Works on its own copy, so the caller's pattern stays as it was.
[[nodiscard]] TLcdMatrix Inverted(TLcdMatrix dots)
{
    dots.Invert();
    return dots;
}

// Every day but Tuesday, and every digit the time does not show, is the opposite of the pattern,
// so that a label or digit taken from the wrong place shows.
[[nodiscard]] DayPatterns DaysWithTuesday(const TLcdMatrix& tuesday)
{
    DayPatterns days;
    days.fill(Inverted(tuesday));
    days[kPreviewDay] = tuesday;
    return days;
}

[[nodiscard]] DigitPatterns DigitsOfTheTime(const TLcdMatrix& shown)
{
    DigitPatterns digits;
    digits.fill(Inverted(shown));
    // The time 10:08 sets entries 1, 0 and 8, with 0 written twice to no effect. The other digits
    // keep the inverse, so a wrong digit differs in every dot.
    for (const int digit : kShownDigits)
        digits[static_cast<std::size_t>(digit)] = shown;
    return digits;
}

// Patterns unlike each other: each has its own single dot and the last row lit.
[[nodiscard]] DayPatterns MarkedDays()
{
    DayPatterns days = BlankDays();
    for (int d = 0; d < kDayCount; ++d) {
        // The column alone tells the days apart. The row wraps round so that it stays inside the
        // pattern when there are more days than rows.
        days[static_cast<std::size_t>(d)].SetDot(d, d % kDayRows, true);
        // The bottom-right dot is lit in each day, so a pattern cut short by a row or a column
        // loses it.
        days[static_cast<std::size_t>(d)].SetDot(kDayColumns - 1, kDayRows - 1, true);
    }
    return days;
}

[[nodiscard]] DigitPatterns MarkedDigits()
{
    DigitPatterns digits = BlankDigits();
    for (int k = 0; k < kDigitCount; ++k) {
        // Here the row is the digit itself and tells the digits apart, while the column wraps. The
        // pattern must have at least as many rows as there are digits.
        digits[static_cast<std::size_t>(k)].SetDot(k % kDigitColumns, k, true);
        digits[static_cast<std::size_t>(k)].SetDot(kDigitColumns - 1, kDigitRows - 1, true);
    }
    return digits;
}

// The far edges are outside: an area of 5 columns at column 10 holds columns 10 to 14.
[[nodiscard]] bool InArea(int column, int row, TDisplayDot at, int columns, int rows)
{
    return column >= at.Column && column < at.Column + columns && row >= at.Row && row < at.Row + rows;
}

// No dot right around the area is lit, so that the pattern never runs into what stands beside it.
[[nodiscard]] bool ClearAround(const TLcdMatrix& display, TDisplayDot at, int columns, int rows)
{
    // The loops run one dot past the area on each side, corners included. Around an area of 3 by 2
    // dots they visit 5 by 4 = 20 dots, skip the 6 inside and check the other 14.
    for (int column = at.Column - 1; column <= at.Column + columns; ++column)
        for (int row = at.Row - 1; row <= at.Row + rows; ++row)
            if (!InArea(column, row, at, columns, rows) && display.GetDot(column, row))
                return false;
    return true;
}

// Says whether a dot may change with the patterns: the day label on each watch, and the four digit
// places on the big time watch only.
[[nodiscard]] bool InPatternArea(int watch, int column, int row)
{
    if (InArea(column, row, kDayLabelDot, kDayColumns, kDayRows))
        return true;
    if (watch != kBigTime)
        return false;
    for (const TDisplayDot at : kBigTimeDigitDots)
        if (InArea(column, row, at, kDigitColumns, kDigitRows))
            return true;
    return false;
}

// The dots of a display outside the given area, the area's own dots cleared.
[[nodiscard]] TLcdMatrix WithoutArea(TLcdMatrix display, TDisplayDot at, int columns, int rows)
{
    // Clearing the same area in two displays removes it from their comparison, so whatever
    // difference remains lies outside it. The display is a copy, and the caller's stays whole.
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            display.SetDot(at.Column + column, at.Row + row, false);
    return display;
}

// What a watch shows at the given moment with the marked patterns, read back from the finished
// picture, so the painting is tested along with the choice of dots.
[[nodiscard]] TLcdMatrix DisplayDots(int watch, const TWatchMoment& moment)
{
    return ShownWatchDots(WatchPreview(watch, MarkedDays(), MarkedDigits(), moment));
}

// Every place of the time, hours first.
[[nodiscard]] std::array<int, 4> TimeDigits(const TWatchMoment& moment)
{
    // Leading zeros are kept: 9:05 gives 0, 9, 0, 5, one for each digit place.
    return {moment.Hour / 10, moment.Hour % 10, moment.Minute / 10, moment.Minute % 10};
}

} // namespace

class TestWatchPreviews : public QObject {
    Q_OBJECT

private slots:
    void EveryWatchHasADisplayPicture_data();
    void EveryWatchHasADisplayPicture();
    void NoTwoWatchesLookAlike();
    void NumbersOutsideTheListGiveNoPicture_data();
    void NumbersOutsideTheListGiveNoPicture();
    void PatternsStandDotForDot_data();
    void PatternsStandDotForDot();
    void TuesdayAndTheTimesDigitsAreShown();
    void NothingElseFollowsThePatterns_data();
    void NothingElseFollowsThePatterns();
    void EveryWatchShowsTheChosenDay_data();
    void EveryWatchShowsTheChosenDay();
    void TheBigTimeWatchShowsTheChosenTime_data();
    void TheBigTimeWatchShowsTheChosenTime();
    void TheSmallSecondsFollowTheSecondsAlone();
    void MomentsOutsideTheClockGiveNoPicture_data();
    void MomentsOutsideTheClockGiveNoPicture();
    void AMomentShowsEachDigit_data();
    void AMomentShowsEachDigit();
    void TheDayAndDateLineIsTheDisplaysTopLine();
    void DotsOfAnySizeArePaintedAsTheDisplay();
    void OnlyAWatchThatShowsDigitsChangesWithThem_data();
    void OnlyAWatchThatShowsDigitsChangesWithThem();
};

void TestWatchPreviews::EveryWatchHasADisplayPicture_data()
{
    QTest::addColumn<int>("watchNumber");
    // The names start at index 0, hence the minus one. The temporary string supplies the
    // terminating zero that newRow needs and a string view does not promise.
    for (int number = 1; number <= kWatchCount; ++number)
        QTest::newRow(std::string(WatchNames[static_cast<std::size_t>(number - 1)]).c_str()) << number;
}

void TestWatchPreviews::EveryWatchHasADisplayPicture()
{
    QFETCH(int, watchNumber);
    const QImage preview = WatchPreview(watchNumber, MarkedDays(), MarkedDigits());
    QCOMPARE(preview.size(), QSize(kWatchPreviewWidth, kWatchPreviewHeight));

    // Lit dots are dark, the glass and the unlit dots light: a picture needs both.
    bool hasDark = false;
    bool hasLight = false;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x) {
            const int lightness = preview.pixelColor(x, y).lightness();
            // Lightness from 96 to 160 counts as neither, so a picture in middle greys alone fails
            // both checks.
            hasDark = hasDark || lightness < 96;
            hasLight = hasLight || lightness > 160;
        }
    QVERIFY(hasDark);
    QVERIFY(hasLight);

    // A second call must give the same picture, so nothing may carry over from one drawing to the
    // next.
    QCOMPARE(WatchPreview(watchNumber, MarkedDays(), MarkedDigits()), preview);
}

// Compares each pair once: with three watches these would be 1 and 2, 1 and 3, then 2 and 3.
void TestWatchPreviews::NoTwoWatchesLookAlike()
{
    // Blank patterns, so that the watches differ by their own drawing alone.
    for (int first = 1; first <= kWatchCount; ++first)
        for (int second = first + 1; second <= kWatchCount; ++second)
            QVERIFY2(WatchPreview(first, BlankDays(), BlankDigits()) != WatchPreview(second, BlankDays(), BlankDigits()),
                     qPrintable(QStringLiteral("watches %1 and %2").arg(first).arg(second)));
}

void TestWatchPreviews::NumbersOutsideTheListGiveNoPicture_data()
{
    QTest::addColumn<int>("watchNumber");
    QTest::newRow("zero") << 0;
    QTest::newRow("one past the last") << kWatchCount + 1;
    QTest::newRow("negative") << -1;
}

// A number outside 1 to kWatchCount must give a null image, which callers can test for.
void TestWatchPreviews::NumbersOutsideTheListGiveNoPicture()
{
    QFETCH(int, watchNumber);
    QVERIFY(WatchPreview(watchNumber, MarkedDays(), MarkedDigits()).isNull());
}

void TestWatchPreviews::PatternsStandDotForDot_data()
{
    // The four corner dots reveal a pattern that is mirrored, turned or moved by one dot, which
    // the full and the empty patterns might not.
    QTest::addColumn<TLcdMatrix>("day");
    QTest::addColumn<TLcdMatrix>("digit");
    QTest::newRow("all set") << Filled(kDayColumns, kDayRows, true) << Filled(kDigitColumns, kDigitRows, true);
    QTest::newRow("none set") << Filled(kDayColumns, kDayRows, false) << Filled(kDigitColumns, kDigitRows, false);
    QTest::newRow("top-left") << SingleDot(kDayColumns, kDayRows, 0, 0) << SingleDot(kDigitColumns, kDigitRows, 0, 0);
    QTest::newRow("top-right") << SingleDot(kDayColumns, kDayRows, kDayColumns - 1, 0)
                               << SingleDot(kDigitColumns, kDigitRows, kDigitColumns - 1, 0);
    QTest::newRow("bottom-left") << SingleDot(kDayColumns, kDayRows, 0, kDayRows - 1)
                                 << SingleDot(kDigitColumns, kDigitRows, 0, kDigitRows - 1);
    QTest::newRow("bottom-right") << SingleDot(kDayColumns, kDayRows, kDayColumns - 1, kDayRows - 1)
                                  << SingleDot(kDigitColumns, kDigitRows, kDigitColumns - 1, kDigitRows - 1);
}

void TestWatchPreviews::PatternsStandDotForDot()
{
    QFETCH(TLcdMatrix, day);
    QFETCH(TLcdMatrix, digit);
    for (int watch = 1; watch <= kWatchCount; ++watch) {
        // No moment is passed, so the default one must pick the wanted day; any other day would
        // show the inverse in the label.
        const TLcdMatrix shown = ShownWatchDots(WatchPreview(watch, DaysWithTuesday(day), DigitsOfTheTime(digit)));
        QVERIFY2(DotsAt(shown, kDayLabelDot, kDayColumns, kDayRows) == day, WatchNames[watch - 1].data());
        QVERIFY2(ClearAround(shown, kDayLabelDot, kDayColumns, kDayRows), WatchNames[watch - 1].data());
    }
    // Only the big time watch draws the digit patterns, so their four places are checked on it
    // alone.
    const TLcdMatrix bigTime = ShownWatchDots(WatchPreview(kBigTime, DaysWithTuesday(day), DigitsOfTheTime(digit)));
    for (const TDisplayDot at : kBigTimeDigitDots) {
        QCOMPARE(DotsAt(bigTime, at, kDigitColumns, kDigitRows), digit);
        QVERIFY(ClearAround(bigTime, at, kDigitColumns, kDigitRows));
    }
}

void TestWatchPreviews::TuesdayAndTheTimesDigitsAreShown()
{
    const TLcdMatrix shown = ShownWatchDots(WatchPreview(kBigTime, MarkedDays(), MarkedDigits()));
    QCOMPARE(DotsAt(shown, kDayLabelDot, kDayColumns, kDayRows), MarkedDays()[kPreviewDay]);
    // The marked digits differ from each other, so this also catches digits in the wrong order,
    // which the set with one shared pattern cannot: 10:08 must read 1, 0, 0, 8 from the left.
    for (std::size_t place = 0; place < kShownDigits.size(); ++place)
        QCOMPARE(DotsAt(shown, kBigTimeDigitDots[place], kDigitColumns, kDigitRows),
                 MarkedDigits()[static_cast<std::size_t>(kShownDigits[place])]);
}

void TestWatchPreviews::NothingElseFollowsThePatterns_data()
{
    // Borrows the table with one row for each watch; the column's name must match the one fetched
    // in the test.
    EveryWatchHasADisplayPicture_data();
}

void TestWatchPreviews::NothingElseFollowsThePatterns()
{
    QFETCH(int, watchNumber);
    // The shown label and digits are fully lit in one picture and fully unlit in the other. Any
    // dot that still differs outside the pattern areas has been drawn from the patterns where it
    // should not be.
    const TLcdMatrix full = ShownWatchDots(WatchPreview(
        watchNumber, DaysWithTuesday(Filled(kDayColumns, kDayRows, true)), DigitsOfTheTime(Filled(kDigitColumns, kDigitRows, true))));
    const TLcdMatrix blank = ShownWatchDots(WatchPreview(watchNumber, BlankDays(), BlankDigits()));
    for (int column = 0; column < kWatchDisplayColumns; ++column)
        for (int row = 0; row < kWatchDisplayRows; ++row)
            if (!InPatternArea(watchNumber, column, row))
                QVERIFY2(full.GetDot(column, row) == blank.GetDot(column, row),
                         qPrintable(QStringLiteral("dot %1, %2").arg(column).arg(row)));
}

void TestWatchPreviews::EveryWatchShowsTheChosenDay_data()
{
    QTest::addColumn<int>("day");
    for (int day = 0; day < kDayCount; ++day)
        QTest::newRow(std::string(kDayNames[static_cast<std::size_t>(day)]).c_str()) << day;
}

void TestWatchPreviews::EveryWatchShowsTheChosenDay()
{
    QFETCH(int, day);
    for (int watch = 1; watch <= kWatchCount; ++watch) {
        // Only the day is set; the other members keep their defaults, so the time is the same as
        // in the empty moment used for the comparison below.
        const TLcdMatrix shown = DisplayDots(watch, {.Day = day});
        QVERIFY2(DotsAt(shown, kDayLabelDot, kDayColumns, kDayRows) == MarkedDays()[static_cast<std::size_t>(day)],
                 WatchNames[watch - 1].data());
        // The label alone follows the day.
        QVERIFY2(WithoutArea(shown, kDayLabelDot, kDayColumns, kDayRows) ==
                     WithoutArea(DisplayDots(watch, {}), kDayLabelDot, kDayColumns, kDayRows),
                 WatchNames[watch - 1].data());
    }
}

void TestWatchPreviews::TheBigTimeWatchShowsTheChosenTime_data()
{
    QTest::addColumn<TWatchMoment>("moment");
    // The day is left at its default here, while two rows further down set it too, so the time is
    // also tried together with another day.
    QTest::newRow("midnight") << TWatchMoment{.Hour = 0, .Minute = 0, .Second = 0};
    QTest::newRow("an hour below ten") << TWatchMoment{.Hour = 9, .Minute = 5, .Second = 7};
    QTest::newRow("the last second of the day") << TWatchMoment{.Day = 6, .Hour = 23, .Minute = 59, .Second = 59};
    QTest::newRow("noon on Sunday") << TWatchMoment{.Day = 0, .Hour = 12, .Minute = 34, .Second = 56};
}

void TestWatchPreviews::TheBigTimeWatchShowsTheChosenTime()
{
    QFETCH(TWatchMoment, moment);
    const TLcdMatrix shown = DisplayDots(kBigTime, moment);
    const std::array<int, 4> digits = TimeDigits(moment);
    for (std::size_t place = 0; place < digits.size(); ++place)
        QCOMPARE(DotsAt(shown, kBigTimeDigitDots[place], kDigitColumns, kDigitRows),
                 MarkedDigits()[static_cast<std::size_t>(digits[place])]);
    // Every other watch shows the fixed time, whatever the moment's.
    for (int watch = 1; watch <= kWatchCount; ++watch)
        if (watch != kBigTime)
            QVERIFY2(DisplayDots(watch, moment) == DisplayDots(watch, {.Day = moment.Day}), WatchNames[watch - 1].data());
}

void TestWatchPreviews::TheSmallSecondsFollowTheSecondsAlone()
{
    // The small seconds stand right of the last digit; nothing left of it changes with them.
    constexpr int kSecondsColumn = kBigTimeDigitDots[3].Column + kDigitColumns;
    const auto left = [](const TLcdMatrix& display) { return DotsAt(display, {0, 0}, kSecondsColumn, kWatchDisplayRows); };
    const auto right = [](const TLcdMatrix& display) {
        return DotsAt(display, {kSecondsColumn, 0}, kWatchDisplayColumns - kSecondsColumn, kWatchDisplayRows);
    };
    // Keeps the right part of each second so far. Each new one is searched for among them, so all
    // 60 must differ from one another and not just from the second before.
    std::vector<TLcdMatrix> seen;
    for (int second = 0; second < 60; ++second) {
        const TLcdMatrix shown = DisplayDots(kBigTime, {.Second = second});
        QCOMPARE(left(shown), left(DisplayDots(kBigTime, {})));
        QVERIFY2(std::ranges::find(seen, right(shown)) == seen.end(), qPrintable(QString::number(second)));
        seen.push_back(right(shown));
    }
}

// Each row puts one member just outside its range and leaves the others at valid defaults, so a
// refusal can only come from that member.
void TestWatchPreviews::MomentsOutsideTheClockGiveNoPicture_data()
{
    QTest::addColumn<TWatchMoment>("moment");
    QTest::newRow("day before Sunday") << TWatchMoment{.Day = -1};
    QTest::newRow("day after Saturday") << TWatchMoment{.Day = 7};
    QTest::newRow("hour 24") << TWatchMoment{.Hour = 24};
    QTest::newRow("negative hour") << TWatchMoment{.Hour = -1};
    QTest::newRow("minute 60") << TWatchMoment{.Minute = 60};
    QTest::newRow("second 60") << TWatchMoment{.Second = 60};
}

void TestWatchPreviews::MomentsOutsideTheClockGiveNoPicture()
{
    QFETCH(TWatchMoment, moment);
    // The check that callers can make beforehand and the drawing itself must agree on what is
    // refused.
    QVERIFY(!IsValidMoment(moment));
    for (int watch = 1; watch <= kWatchCount; ++watch)
        QVERIFY(WatchPreview(watch, MarkedDays(), MarkedDigits(), moment).isNull());
}

void TestWatchPreviews::AMomentShowsEachDigit_data()
{
    QTest::addColumn<int>("digit");
    for (int digit = 0; digit < kDigitCount; ++digit)
        QTest::newRow(std::to_string(digit).c_str()) << digit;
}

void TestWatchPreviews::AMomentShowsEachDigit()
{
    QFETCH(int, digit);
    const TWatchMoment moment = MomentShowingDigit(digit, 5);
    QVERIFY(IsValidMoment(moment));
    QCOMPARE(moment.Day, 5);
    const std::array<int, 4> digits = TimeDigits(moment);
    // Twice is possible for each digit, since a zero may stand in both tens places: 6 can be shown
    // as 06:06, although neither an hour nor a minute can begin with 6.
    QVERIFY(std::ranges::count(digits, digit) >= 2);
}

void TestWatchPreviews::TheDayAndDateLineIsTheDisplaysTopLine()
{
    // The line and the watch below get the same day, so their dots can be compared directly. The
    // line must also be as wide as the whole display.
    const TLcdMatrix line = DayAndDateDots(MarkedDays()[4]);
    QCOMPARE(line.Columns(), kWatchDisplayColumns);
    QCOMPARE(line.Rows(), kDayAndDateRows);
    const TLcdMatrix analog = DisplayDots(WatchNumber("Analog watch"), {.Day = 4});
    QCOMPARE(line, DotsAt(analog, {0, 0}, kWatchDisplayColumns, kDayAndDateRows));
}

void TestWatchPreviews::DotsOfAnySizeArePaintedAsTheDisplay()
{
    const std::optional<TLcdMatrix> display = WatchDisplayDots(kBigTime, MarkedDays(), MarkedDigits());
    // The result is an optional, so it is checked before the lines below dereference it.
    QVERIFY(display);
    QCOMPARE(PaintDisplayDots(*display), PaintWatchDisplay(*display));
    // The line's picture is the top of the preview, down to its last dot.
    const QImage line = ToQImage(PaintDisplayDots(DayAndDateDots(MarkedDays()[0])));
    QCOMPARE(line.width(), kWatchPreviewWidth);
    // The last row's gap is left out, hence the minus one. With a pitch of 4, say, 7 rows would
    // take 7 * 4 - 1 = 27 pixels below the top margin.
    const QRect top(0, 0, kWatchPreviewWidth, kWatchGridTop + kDayAndDateRows * kWatchDotPitch - 1);
    QCOMPARE(line.copy(top), WatchPreview(WatchNumber("Analog watch"), MarkedDays(), MarkedDigits(), {.Day = 0}).copy(top));
    // Below the last dot the line's picture has the same margin as above the first one, where the
    // full preview goes on with its next rows.
    QCOMPARE(line.height(), top.height() + kWatchGridTop);
}

void TestWatchPreviews::OnlyAWatchThatShowsDigitsChangesWithThem_data()
{
    EveryWatchHasADisplayPicture_data();
}

// What the tool relies on to draw a watch without digits from a code file that has none.
void TestWatchPreviews::OnlyAWatchThatShowsDigitsChangesWithThem()
{
    QFETCH(int, watchNumber);
    // Both pictures use the same days, so only the digit patterns can make them differ. The digits
    // of 10:08 are fully lit in one picture and empty in the other.
    const QImage lit = WatchPreview(watchNumber, MarkedDays(), DigitsOfTheTime(Filled(kDigitColumns, kDigitRows, true)));
    const QImage unlit = WatchPreview(watchNumber, MarkedDays(), BlankDigits());
    // Comparing the two truth values checks both directions: a watch said to show digits must
    // change with them, and one said not to must stay the same to the pixel.
    QCOMPARE(ShowsBigDigits(watchNumber), lit != unlit);
}

QTEST_MAIN(TestWatchPreviews)
#include "tst_WatchPreviews.moc"
