/*
 * Checks the pictures that WatchPreview draws of each watch from a set of day and digit patterns.
 * Most tests draw a preview, turn it back into display dots with ShownWatchDots and compare the
 * areas where the day label and the big time digits stand with the patterns that went in. The
 * helper sets are built so that a wrong day, a wrong digit or a shifted dot changes the result.
 * Other tests compare whole pictures, to see which watches differ and what the digits influence.
 */
#include "WatchDots.h"
#include "app/WatchNames.h"
#include "app/WatchPreviews.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <array>
#include <string>

using namespace kalivo;

// Lets a dot matrix be a column of a test's data table. The macro has to stand outside any
// namespace, hence its place before the unnamed one.
Q_DECLARE_METATYPE(kalivo::TLcdMatrix)

namespace {

// Watch numbers count from 1, so the name of a watch is found in WatchNames at its number less
// one.
const int kBigTime = WatchNumber("Big time watch");
// The big time watch shows 10:08.
constexpr std::array kShownDigits{1, 0, 0, 8};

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

// The matrix is taken by value, so the caller's pattern stays as it was.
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

// The time uses the digits 1, 0 and 8, with 0 standing twice. The other seven keep the inverted
// pattern.
[[nodiscard]] DigitPatterns DigitsOfTheTime(const TLcdMatrix& shown)
{
    DigitPatterns digits;
    digits.fill(Inverted(shown));
    for (const int digit : kShownDigits)
        digits[static_cast<std::size_t>(digit)] = shown;
    return digits;
}

// Patterns unlike each other: each has its own single dot and the last row lit.
[[nodiscard]] DayPatterns MarkedDays()
{
    DayPatterns days = BlankDays();
    for (int d = 0; d < kDayCount; ++d) {
        // The column alone tells the days apart, and the row wraps after 5: day 6 lights column 6,
        // row 1. The second dot is the bottom right corner and is the same in each day.
        days[static_cast<std::size_t>(d)].SetDot(d, d % kDayRows, true);
        days[static_cast<std::size_t>(d)].SetDot(kDayColumns - 1, kDayRows - 1, true);
    }
    return days;
}

[[nodiscard]] DigitPatterns MarkedDigits()
{
    DigitPatterns digits = BlankDigits();
    for (int k = 0; k < kDigitCount; ++k) {
        // Here the row tells the digits apart, as the column wraps at 8: digit 8 lights column 0,
        // row 8. The corner dot is in the last row, which no digit's own dot reaches.
        digits[static_cast<std::size_t>(k)].SetDot(k % kDigitColumns, k, true);
        digits[static_cast<std::size_t>(k)].SetDot(kDigitColumns - 1, kDigitRows - 1, true);
    }
    return digits;
}

// The far edges are exclusive: an area at column 3 that is 12 wide holds columns 3 to 14.
[[nodiscard]] bool InArea(int column, int row, TDisplayDot at, int columns, int rows)
{
    return column >= at.Column && column < at.Column + columns && row >= at.Row && row < at.Row + rows;
}

// No dot right around the area is lit, so that the pattern never runs into what stands beside it.
[[nodiscard]] bool ClearAround(const TLcdMatrix& display, TDisplayDot at, int columns, int rows)
{
    // The loops cover the area and a border one dot wide, and skip the area itself. An area
    // touching the display's edge would make GetDot ask for a dot outside the display.
    for (int column = at.Column - 1; column <= at.Column + columns; ++column)
        for (int row = at.Row - 1; row <= at.Row + rows; ++row)
            if (!InArea(column, row, at, columns, rows) && display.GetDot(column, row))
                return false;
    return true;
}

// Each watch shows the day label, but only the big time watch has digit places, so on any other
// watch a dot there counts as the watch's own drawing.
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

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is run before the test
// it is named after and fills its table, so the two names must stay in step.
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
    void OnlyAWatchThatShowsDigitsChangesWithThem_data();
    void OnlyAWatchThatShowsDigitsChangesWithThem();
};

void TestWatchPreviews::EveryWatchHasADisplayPicture_data()
{
    QTest::addColumn<int>("watchNumber");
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
            // Lightness runs from 0 to 255. Values from 96 to 160 count as neither dark nor light,
            // so a picture all in middle grey fails both checks.
            const int lightness = preview.pixelColor(x, y).lightness();
            hasDark = hasDark || lightness < 96;
            hasLight = hasLight || lightness > 160;
        }
    QVERIFY(hasDark);
    QVERIFY(hasLight);

    // Drawing again from the same input must give the same picture, so nothing may carry over from
    // one call to the next.
    QCOMPARE(WatchPreview(watchNumber, MarkedDays(), MarkedDigits()), preview);
}

// The inner loop starts after the first watch, so each pair is compared once and no watch with
// itself.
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
    // Valid numbers run from 1 to kWatchCount, and the rows take the nearest number on either side
    // and a negative one.
    QTest::addColumn<int>("watchNumber");
    QTest::newRow("zero") << 0;
    QTest::newRow("one past the last") << kWatchCount + 1;
    QTest::newRow("negative") << -1;
}

void TestWatchPreviews::NumbersOutsideTheListGiveNoPicture()
{
    QFETCH(int, watchNumber);
    QVERIFY(WatchPreview(watchNumber, MarkedDays(), MarkedDigits()).isNull());
}

void TestWatchPreviews::PatternsStandDotForDot_data()
{
    QTest::addColumn<TLcdMatrix>("day");
    QTest::addColumn<TLcdMatrix>("digit");
    // Full and empty patterns show dots that are missing or added. The single corner dots show a
    // pattern that is shifted, mirrored or cut off at an edge. Each row carries a day and a digit,
    // so that one drawing tests both.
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
        const TLcdMatrix shown = ShownWatchDots(WatchPreview(watch, DaysWithTuesday(day), DigitsOfTheTime(digit)));
        QVERIFY2(DotsAt(shown, kDayLabelDot, kDayColumns, kDayRows) == day, WatchNames[watch - 1].data());
        // The border is checked as well, since a label drawn too large could still match inside
        // its own area.
        QVERIFY2(ClearAround(shown, kDayLabelDot, kDayColumns, kDayRows), WatchNames[watch - 1].data());
    }
    // Only this watch shows the big digits, so their places are checked on it alone.
    // DigitsOfTheTime gives each digit of the time the same pattern, so the four places are
    // compared with one matrix.
    const TLcdMatrix bigTime = ShownWatchDots(WatchPreview(kBigTime, DaysWithTuesday(day), DigitsOfTheTime(digit)));
    for (const TDisplayDot at : kBigTimeDigitDots) {
        QCOMPARE(DotsAt(bigTime, at, kDigitColumns, kDigitRows), digit);
        QVERIFY(ClearAround(bigTime, at, kDigitColumns, kDigitRows));
    }
}

void TestWatchPreviews::TuesdayAndTheTimesDigitsAreShown()
{
    // In the dot-for-dot test the digits of the time look alike, so swapped digits would go
    // unnoticed there. The marked digits differ, and place 3, for example, must show digit 8 and
    // no other.
    const TLcdMatrix shown = ShownWatchDots(WatchPreview(kBigTime, MarkedDays(), MarkedDigits()));
    QCOMPARE(DotsAt(shown, kDayLabelDot, kDayColumns, kDayRows), MarkedDays()[kPreviewDay]);
    for (std::size_t place = 0; place < kShownDigits.size(); ++place)
        QCOMPARE(DotsAt(shown, kBigTimeDigitDots[place], kDigitColumns, kDigitRows),
                 MarkedDigits()[static_cast<std::size_t>(kShownDigits[place])]);
}

void TestWatchPreviews::NothingElseFollowsThePatterns_data()
{
    // Fills this test's own table with the same rows, one for each watch number.
    EveryWatchHasADisplayPicture_data();
}

void TestWatchPreviews::NothingElseFollowsThePatterns()
{
    QFETCH(int, watchNumber);
    // The two drawings differ as far as patterns can: Tuesday and the digits of the time fully lit
    // against blank sets. A dot outside the pattern areas that differs between them was drawn from
    // the patterns.
    const TLcdMatrix full = ShownWatchDots(WatchPreview(
        watchNumber, DaysWithTuesday(Filled(kDayColumns, kDayRows, true)), DigitsOfTheTime(Filled(kDigitColumns, kDigitRows, true))));
    const TLcdMatrix blank = ShownWatchDots(WatchPreview(watchNumber, BlankDays(), BlankDigits()));
    for (int column = 0; column < kWatchDisplayColumns; ++column)
        for (int row = 0; row < kWatchDisplayRows; ++row)
            if (!InPatternArea(watchNumber, column, row))
                QVERIFY2(full.GetDot(column, row) == blank.GetDot(column, row),
                         qPrintable(QStringLiteral("dot %1, %2").arg(column).arg(row)));
}

void TestWatchPreviews::OnlyAWatchThatShowsDigitsChangesWithThem_data()
{
    EveryWatchHasADisplayPicture_data();
}

// What the tool relies on to draw a watch without digits from a code file that has none.
void TestWatchPreviews::OnlyAWatchThatShowsDigitsChangesWithThem()
{
    QFETCH(int, watchNumber);
    // Both drawings use the same days, so any difference comes from the digits.
    const QImage lit = WatchPreview(watchNumber, MarkedDays(), DigitsOfTheTime(Filled(kDigitColumns, kDigitRows, true)));
    const QImage unlit = WatchPreview(watchNumber, MarkedDays(), BlankDigits());
    // This holds in both directions: a watch said to show digits must change with them, and one
    // said not to must stay the same to the pixel.
    QCOMPARE(ShowsBigDigits(watchNumber), lit != unlit);
}

// Supplies main with the application object. The moc output is included after it because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestWatchPreviews)
#include "tst_WatchPreviews.moc"
