// The watch list alone with the two documents, on a page of its own: its previews draw what the
// documents hold, whichever way the patterns changed, with no editor area and no main window.
#include "FakeDialogs.h"
#include "WatchDots.h"
#include "document/TPatternDocument.h"
#include "watches/WatchDisplay.h"
#include "window/lcd/TPicture.h"
#include "window/watches/TWatchList.h"

#include <QTest>

#include <array>
#include <functional>

namespace {

using kalivo::TLcdMatrix;
using TCommand = std::function<void(TPatternDocument& days, TPatternDocument& digits)>;

// The big time watch shows 10:08.
constexpr std::array kShownDigits{1, 0, 0, 8};

// Members are built in the order they are declared, so List must stay last: its constructor is
// handed the four others. They are destroyed in reverse, so List goes while those are still there.
struct TListAlone {
    TListAlone() : Days(DayKind()), Digits(DigitKind()), List(&Page, {&Page, Dialogs, Days, Digits}) {}

    TFakeDialogs Dialogs;
    QWidget Page;
    TPatternDocument Days;
    TPatternDocument Digits;
    TWatchList List;
};

} // namespace

// Test data travels in QVariants, and QTest::addColumn accepts only types declared to the
// meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TCommand)

class TestWatchListAlone : public QObject {
    Q_OBJECT
private slots:
    void theBigTimePreviewShowsTheDocuments_data();
    void theBigTimePreviewShowsTheDocuments();
};

void TestWatchListAlone::theBigTimePreviewShowsTheDocuments_data()
{
    QTest::addColumn<TCommand>("command");
    // The explicit TCommand is needed because a data row takes its type from the value, and a bare
    // lambda would not match the column.
    QTest::newRow("at start") << TCommand([](TPatternDocument&, TPatternDocument&) {});
    QTest::newRow("a day toggled") << TCommand([](TPatternDocument& days, TPatternDocument&) {
        // Toggle and Invert work on the selected pattern, so Select has to come first.
        days.Select(kalivo::kPreviewDay);
        days.Toggle(2, 1);
    });
    QTest::newRow("a digit inverted") << TCommand([](TPatternDocument&, TPatternDocument& digits) {
        digits.Select(8);
        digits.Invert();
    });
    QTest::newRow("an undo") << TCommand([](TPatternDocument&, TPatternDocument& digits) {
        // Digit 0 stands at both middle places of 10:08, so two parts of the preview have to
        // follow.
        digits.Select(0);
        digits.Invert();
        digits.Undo();
    });
    QTest::newRow("a drawing under way") << TCommand([](TPatternDocument&, TPatternDocument& digits) {
        digits.Select(1);
        // The changes are made to a local copy and reach the document only through ShowDrawing.
        TLcdMatrix dots = digits.SelectedPattern();
        dots.FlipLeftRight();
        dots.Invert();
        digits.ShowDrawing(dots);
    });
}

void TestWatchListAlone::theBigTimePreviewShowsTheDocuments()
{
    QFETCH(TCommand, command);
    TListAlone alone;
    // The list already exists when the command runs, so it has to notice the change itself. Only
    // the "at start" row tests the first drawing alone.
    command(alone.Days, alone.Digits);

    // The page is not shown and no watch is chosen, yet the picture must be up to date.
    // BigDigitsWatch counts from 1, the pictures from 0.
    const TPicture& preview = *alone.List.ImWatch()[static_cast<std::size_t>(kalivo::BigDigitsWatch() - 1)];
    const TLcdMatrix shown = ShownWatchDots(preview.Image());
    QCOMPARE(DotsAt(shown, kalivo::kDayLabelDot, kalivo::kDayColumns, kalivo::kDayRows),
             alone.Days.Pattern(kalivo::kPreviewDay));
    for (std::size_t place = 0; place < kShownDigits.size(); ++place)
        QCOMPARE(DotsAt(shown, kalivo::kBigTimeDigitDots[place], kalivo::kDigitColumns, kalivo::kDigitRows),
                 alone.Digits.Pattern(kShownDigits[place]));
}

QTEST_MAIN(TestWatchListAlone)
#include "tst_WatchListAlone.moc"
