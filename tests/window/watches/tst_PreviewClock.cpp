// The Day, Time and Now controls of the real main window, and the editors' views of the watch.
#include "EditorView.h"
#include "MainWindowFixture.h"
#include "WatchDots.h"
#include "window/editors/TOnTheWatchWindow.h"
#include "document/TPatternDocument.h"
#include "window/editors/TPatternEditorArea.h"
#include "render/LcdPainter.h"
#include "window/watches/TPreviewClock.h"
#include "window/watches/TWatchList.h"
#include "render/WatchPreviews.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QLineEdit>
#include <QTimer>

#include <array>
#include <memory>

// Lets the moment be a column of test data: QTest keeps its values by meta type. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(kalivo::TWatchMoment)

namespace {

// Watch numbers count from 1, so this is used less one as an index into the previews.
const int kBigTime = kalivo::WatchNumber("Big time watch");

// Patterns unlike each other, so that a label or digit taken from the wrong place shows.
[[nodiscard]] std::array<kalivo::TLcdMatrix, kalivo::kDayCount> MarkedDays()
{
    kalivo::DayPatterns days = kalivo::BlankDays();
    // Each day gets one dot in the column of its own number. The columns differ even where the
    // rows start again from 0, so no two days are alike.
    for (int d = 0; d < kalivo::kDayCount; ++d)
        days[d].SetDot(d, d % kalivo::kDayRows, true);
    return days;
}

[[nodiscard]] std::array<kalivo::TLcdMatrix, kalivo::kDigitCount> MarkedDigits()
{
    kalivo::DigitPatterns digits = kalivo::BlankDigits();
    // Here the row is the digit's number and the column wraps, so 7 has its dot in row 7 and no
    // two digits share a pattern.
    for (int k = 0; k < kalivo::kDigitCount; ++k)
        digits[k].SetDot(k % kalivo::kDigitColumns, k, true);
    return digits;
}

// A started window whose editors hold the marked patterns.
struct TMarkedWindow : TMainWindowFixture {
    // Start comes first because the window and its documents exist only after it. Loading does not
    // count as an unsaved change, which enterChoosesAndNeverQuits relies on.
    TMarkedWindow()
    {
        Start();
        Window->DowDocument().Load(MarkedDays(), QStringLiteral("Load"));
        Window->BigDocument().Load(MarkedDigits(), QStringLiteral("Load"));
    }

    // Gives a changeable clock even from a const fixture, so tests can declare the fixture const
    // and still work the controls.
    [[nodiscard]] TPreviewClock& Clock() const { return *Window->WatchList().PreviewClock(); }
};

// A clock that shows what the test sets.
struct TFakeClock {
    // Shared with the function installed in the clock: a test changes the time through this
    // pointer, and the clock sees it at its next reading. The value also outlives this object if
    // the window's timer still asks for it.
    std::shared_ptr<QDateTime> Now = std::make_shared<QDateTime>();

    void Install(TPreviewClock& clock) const
    {
        clock.SetClock([now = Now] { return *now; });
    }
};

// What every preview of the window must be at the moment, read back from its dots: the moment's
// day label on every watch, the time's digits on the big time watch, and the very picture drawn.
void VerifyPreviewsShow(const TFrmMain& window, const kalivo::TWatchMoment& moment)
{
    const kalivo::DayPatterns days = MarkedDays();
    const kalivo::DigitPatterns digits = MarkedDigits();
    for (int watch = 1; watch <= kalivo::kWatchCount; ++watch) {
        const QImage shown = window.WatchList().ImWatch()[watch - 1]->Image();
        // The picture comparison covers every dot but uses the program's own painter for the
        // expected side. The dots read back below are compared with the patterns directly, so an
        // error shared by both pictures can still be found.
        QCOMPARE(shown, kalivo::WatchPreview(watch, days, digits, moment));
        QCOMPARE(DotsAt(ShownWatchDots(shown), kalivo::kDayLabelDot, kalivo::kDayColumns, kalivo::kDayRows),
                 days[moment.Day]);
    }
    const kalivo::TLcdMatrix bigTime = ShownWatchDots(window.WatchList().ImWatch()[kBigTime - 1]->Image());
    // Leading zeros are digits like the others: 9:05 gives 0, 9, 0 and 5.
    const std::array places{moment.Hour / 10, moment.Hour % 10, moment.Minute / 10, moment.Minute % 10};
    for (std::size_t place = 0; place < places.size(); ++place)
        QCOMPARE(DotsAt(bigTime, kalivo::kBigTimeDigitDots[place], kalivo::kDigitColumns, kalivo::kDigitRows),
                 digits[places[place]]);
}

// Finds the timer as a child object of the clock, so the clock needs no accessor for it. This
// counts on it having a single timer.
[[nodiscard]] QTimer* ClockTimer(const TPreviewClock& clock)
{
    return clock.findChild<QTimer*>();
}

} // namespace

class TestPreviewClock : public QObject {
    Q_OBJECT
private slots:
    void startsAtTheFixedMoment();
    void standsInFreeSpace();
    void showsTheDayAndTimeChosen_data();
    void showsTheDayAndTimeChosen();
    void takesOnlyTimesOfTheDay_data();
    void takesOnlyTimesOfTheDay();
    void enterChoosesAndNeverQuits_data();
    void enterChoosesAndNeverQuits();
    void nowFollowsTheClock();
    void nowIsReadJustAfterEveryWholeSecond();
    void dayOnTheWatchFollowsTheDayEditor();
    void digitOnTheWatchFollowsTheDigitEditor();
};

// The state before anyone touches the controls: day and time can be changed, Now is off, and no
// timer runs for it.
void TestPreviewClock::startsAtTheFixedMoment()
{
    const TMarkedWindow app;
    const TPreviewClock& clock = app.Clock();
    QCOMPARE(clock.CbDay->currentText(), QStringLiteral("Tuesday"));
    QCOMPARE(clock.EdTime->text(), QStringLiteral("10:08"));
    QVERIFY(!clock.CkNow->isChecked());
    QVERIFY(clock.CbDay->isEnabled() && clock.EdTime->isEnabled());
    QVERIFY(!ClockTimer(clock)->isActive());
    // The empty braces stand for the default moment, so its defaults must agree with the Tuesday
    // and 10:08 read from the controls above.
    VerifyPreviewsShow(*app.Window, {});
    for (QWidget* control : std::initializer_list<QWidget*>{clock.CbDay, clock.EdTime, clock.CkNow}) {
        QVERIFY(!control->accessibleName().isEmpty());
        QVERIFY2(control->toolTip().contains(QStringLiteral("Alt+")), qPrintable(control->toolTip()));
    }
}

// Compares the row that holds the clock's controls with the page's other direct children. All of
// them share the page's coordinates, so their rectangles can be compared as they are.
void TestPreviewClock::standsInFreeSpace()
{
    const TMarkedWindow app;
    QWidget* page = app.Window->PageControl()->widget(0);
    const TPreviewClock& clock = app.Clock();
    QWidget* row = clock.CbDay->parentWidget();
    QVERIFY(page->rect().contains(row->geometry()));
    const QWidget* previews = app.Window->WatchList().ImWatch()[0]->parentWidget();
    for (const QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isVisibleTo asks whether a widget would show if the page did, so widgets hidden on
        // purpose are passed over.
        if (other == row || !other->isVisibleTo(page))
            continue;
        // Beside the previews' caption, on the group's top line, clear of the pictures below it.
        if (other == previews) {
            // The group overlaps the row by design, so the limit is the top of the first picture,
            // turned into page coordinates. With the group at 100 and the picture 20 below its
            // top, the row would have to end above 120.
            QVERIFY(row->geometry().bottom() < previews->geometry().top() + app.Window->WatchList().ImWatch()[0]->y());
            continue;
        }
        QVERIFY2(!row->geometry().intersects(other->geometry()), qPrintable(other->metaObject()->className()));
    }
}

// The rows take both ends of the week and of the day, an hour that needs a leading zero, and a
// change of time with the default day kept.
void TestPreviewClock::showsTheDayAndTimeChosen_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QTime>("time");
    QTest::newRow("Sunday at midnight") << 0 << QTime(0, 0);
    QTest::newRow("Wednesday, an hour below ten") << 3 << QTime(9, 5);
    QTest::newRow("Saturday, the last minute") << 6 << QTime(23, 59);
    QTest::newRow("Tuesday, another time") << kalivo::kPreviewDay << QTime(12, 34);
}

void TestPreviewClock::showsTheDayAndTimeChosen()
{
    QFETCH(int, day);
    QFETCH(QTime, time);
    const TMarkedWindow app;
    TPreviewClock& clock = app.Clock();
    clock.CbDay->setCurrentIndex(day);
    // No Enter and no change of focus follows, so a complete time must be taken as soon as it
    // stands in the field.
    clock.EdTime->setText(time.toString(QStringLiteral("HH:mm")));
    const kalivo::TWatchMoment moment{day, time.hour(), time.minute(), kalivo::kPreviewSecond};
    QCOMPARE(clock.Moment(), moment);
    VerifyPreviewsShow(*app.Window, moment);
    // The previews follow the editors at the moment chosen.
    app.Window->DowDocument().Load(kalivo::BlankDays(), QStringLiteral("Load"));
    QCOMPARE(app.Window->WatchList().ImWatch()[0]->Image(), kalivo::WatchPreview(1, kalivo::BlankDays(),
                                                                                 MarkedDigits(), moment));
}

// Fields left out of a moment keep their defaults, so 09:05 is expected on the default day. In the
// refused rows, four keys with at least one refused leave three digits at most, too few for a
// time.
void TestPreviewClock::takesOnlyTimesOfTheDay_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<kalivo::TWatchMoment>("moment");
    const kalivo::TWatchMoment unchanged{};
    QTest::newRow("a whole time") << "0905" << "09:05" << kalivo::TWatchMoment{.Hour = 9, .Minute = 5};
    QTest::newRow("the last minute") << "2359" << "23:59" << kalivo::TWatchMoment{.Hour = 23, .Minute = 59};
    // Digits no time can have are refused as they are typed; what is left half typed changes nothing.
    QTest::newRow("hour 24") << "2400" << "10:08" << unchanged;
    QTest::newRow("hour 30") << "3000" << "10:08" << unchanged;
    QTest::newRow("minute 60") << "1260" << "10:08" << unchanged;
    QTest::newRow("letters") << "ab12" << "10:08" << unchanged;
}

// Types key by key, because setText would not show which digits are refused. The moment is checked
// twice over: first while the field may still be half typed, then in the text after the focus has
// gone.
void TestPreviewClock::takesOnlyTimesOfTheDay()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(kalivo::TWatchMoment, moment);
    const TMarkedWindow app;
    TPreviewClock& clock = app.Clock();
    QLineEdit* field = clock.EdTime;
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // Typing has to begin at the first digit of the hour. The false moves the cursor without
    // selecting.
    field->home(false);
    QTest::keyClicks(field, typed);
    QCOMPARE(clock.Moment(), moment);
    VerifyPreviewsShow(*app.Window, moment);
    // Leaving the field shows the time the previews show.
    clock.CbDay->setFocus();
    QCOMPARE(field->text(), shown);
}

void TestPreviewClock::enterChoosesAndNeverQuits_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed"); // digits for the time, "down" for the next day
    QTest::addColumn<QString>("shown"); // the time field after Enter
    QTest::addColumn<kalivo::TWatchMoment>("moment");
    QTest::addColumn<bool>("now");
    const kalivo::TWatchMoment unchanged{};
    QTest::newRow("Time, a whole time") << "Time" << "1130" << "11:30" << kalivo::TWatchMoment{.Hour = 11, .Minute = 30}
                                        << false;
    // Enter gives up a time half typed, as leaving the field does.
    QTest::newRow("Time, half typed") << "Time" << "1" << "10:08" << unchanged << false;
    // Days count from Sunday as 0, so one step down from Tuesday, 2, is Wednesday, 3.
    QTest::newRow("Day, the next one") << "Day" << "down" << "10:08" << kalivo::TWatchMoment{.Day = 3} << false;
    QTest::newRow("Day, unchanged") << "Day" << "" << "10:08" << unchanged << false;
    QTest::newRow("Now") << "Now" << "" << "10:08" << unchanged << true;
}

// Enter in the clock's controls chooses what they show; the window stays, with nothing unsaved too.
void TestPreviewClock::enterChoosesAndNeverQuits()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(kalivo::TWatchMoment, moment);
    QFETCH(bool, now);
    const TMarkedWindow app;
    TFrmMain& window = *app.Window;
    TPreviewClock& clock = app.Clock();
    window.activateWindow();
    // Keyboard focus needs an active window; without waiting for it the focus check below could
    // fail for reasons outside the clock.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* focused = control == u"Time" ? static_cast<QWidget*>(clock.EdTime)
                       : control == u"Day" ? static_cast<QWidget*>(clock.CbDay)
                                           : static_cast<QWidget*>(clock.CkNow);
    focused->setFocus(Qt::TabFocusReason);
    QVERIFY(focused->hasFocus());
    if (control == u"Time") {
        clock.EdTime->selectAll();
        QTest::keyClick(clock.EdTime, Qt::Key_Delete);
        clock.EdTime->home(false);
        QTest::keyClicks(clock.EdTime, typed);
    } else if (typed == u"down") {
        QTest::keyClick(clock.CbDay, Qt::Key_Down);
    }
    // With nothing unsaved, quitting would raise no question, so a window closed by Enter is
    // caught by the visibility check in the loop.
    QVERIFY(!window.PatternsDirty());
    // The main Enter key and the one on the number pad are different keys in Qt, and both must
    // behave alike.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(focused, enter);
        QVERIFY(window.isVisible());
        QCOMPARE(clock.CkNow->isChecked(), now);
        // With Now checked, the real time is shown, which the test cannot know beforehand, so the
        // text and the moment are compared for the other controls only.
        if (!now) {
            QCOMPARE(clock.EdTime->text(), shown);
            QCOMPARE(clock.Moment(), moment);
            VerifyPreviewsShow(window, moment);
        }
        if (control == u"Now")
            QTest::keyClick(focused, Qt::Key_Space); // back to the moment chosen for the second key
        now = control == u"Now";
    }
    QCOMPARE(app.Dialogs->Questions, QStringList());
}

// Moves a fake clock by hand across a second, midnight and the end of the week, then turns Now off
// and checks what stays behind.
void TestPreviewClock::nowFollowsTheClock()
{
    const TMarkedWindow app;
    TPreviewClock& clock = app.Clock();
    const TFakeClock fake;
    // Installed before Now is checked, because checking it takes a reading at once.
    fake.Install(clock);
    // A Friday, 23:59:58.
    *fake.Now = QDateTime(QDate(2026, 12, 25), QTime(23, 59, 58, 300));
    clock.CkNow->setChecked(true);
    VerifyPreviewsShow(*app.Window, {5, 23, 59, 58});
    QCOMPARE(clock.CbDay->currentIndex(), 5);
    QCOMPARE(clock.EdTime->text(), QStringLiteral("23:59"));
    QVERIFY(!clock.CbDay->isEnabled() && !clock.EdTime->isEnabled());

    struct TStep {
        QDateTime At;
        kalivo::TWatchMoment Shown;
    };
    // QDate numbers Sunday as 7 while the moment has it as 0, so the last step would show a
    // missing conversion.
    const std::array steps{
        TStep{QDateTime(QDate(2026, 12, 25), QTime(23, 59, 59)), {5, 23, 59, 59}},  // the seconds alone
        TStep{QDateTime(QDate(2026, 12, 26), QTime(0, 0, 0)), {6, 0, 0, 0}},        // a new day
        TStep{QDateTime(QDate(2026, 12, 27), QTime(0, 1, 2)), {0, 0, 1, 2}},        // Saturday to Sunday
    };
    for (const TStep& step : steps) {
        *fake.Now = step.At;
        // Called directly in place of the timer, so the steps need no waiting.
        clock.Tick();
        VerifyPreviewsShow(*app.Window, step.Shown);
        QCOMPARE(clock.CbDay->currentIndex(), step.Shown.Day);
    }

    // Unchecked, the day and time it showed last stay chosen, at the fixed seconds.
    clock.CkNow->setChecked(false);
    QVERIFY(!ClockTimer(clock)->isActive());
    QVERIFY(clock.CbDay->isEnabled() && clock.EdTime->isEnabled());
    // Sunday 00:01 stays from the last reading, but its second, 2, gives way to the default one.
    VerifyPreviewsShow(*app.Window, {0, 0, 1, kalivo::kPreviewSecond});
    *fake.Now = QDateTime(QDate(2026, 12, 28), QTime(5, 6, 7));
    // A tick that arrives after Now was turned off must not bring the clock's time back.
    clock.Tick();
    VerifyPreviewsShow(*app.Window, {0, 0, 1, kalivo::kPreviewSecond});
}

// Checks the timer itself, which nowFollowsTheClock goes around. At 15.950 seconds the next whole
// second is 50 ms away, so a plain interval of one second would exceed the 100 ms allowed.
void TestPreviewClock::nowIsReadJustAfterEveryWholeSecond()
{
    const TMarkedWindow app;
    TPreviewClock& clock = app.Clock();
    const TFakeClock fake;
    fake.Install(clock);
    *fake.Now = QDateTime(QDate(2026, 12, 22), QTime(7, 30, 15, 950));
    clock.CkNow->setChecked(true);
    QVERIFY(ClockTimer(clock)->isActive());
    // Due at the next whole second, not a second from now.
    QVERIFY2(ClockTimer(clock)->remainingTime() <= 100, qPrintable(QString::number(ClockTimer(clock)->remainingTime())));
    *fake.Now = QDateTime(QDate(2026, 12, 22), QTime(7, 30, 16, 2));
    // Runs the event loop until the timer has fired, for 500 ms at most. The extra parentheses
    // keep the commas in the braces from splitting the macro's arguments.
    QTRY_COMPARE_WITH_TIMEOUT(clock.Moment(), (kalivo::TWatchMoment{2, 7, 30, 16}), 500);
    VerifyPreviewsShow(*app.Window, {2, 7, 30, 16});
    // The timer must be running again after its first reading, or the previews would stop at
    // second 16.
    QVERIFY(ClockTimer(clock)->isActive());
}

// Follows one day through selecting, editing and undoing, and compares the picture on the watch
// after each step.
void TestPreviewClock::dayOnTheWatchFollowsTheDayEditor()
{
    TMarkedWindow app;
    TFrmMain& window = *app.Window;
    const TEditorView editor = DayEditor(window);
    window.PageControl()->setCurrentIndex(editor.Tab);
    QVERIFY(window.DowArea().ImOnWatch()->isVisible());
    // Takes the pattern from the editor at each call, so the expected picture changes along with
    // the edits.
    const auto verifyShows = [&](int day) {
        const kalivo::TLcdMatrix& pattern = window.DowArea().Patterns()[day].Matrix();
        const QImage expected = ToQImage(kalivo::PaintDisplayDots(kalivo::DayAndDateDots(pattern)));
        QCOMPARE(window.DowArea().ImOnWatch()->Image(), expected);
    };
    verifyShows(0);
    QTest::mouseClick(editor.Labels[4], Qt::LeftButton);
    verifyShows(4);
    QCOMPARE(window.DowArea().Patterns()[4].Matrix(), MarkedDays()[4]);
    QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(11, 4));
    // Proves that the click changed the pattern; otherwise the next comparison would pass without
    // testing an edit.
    QVERIFY(window.DowArea().Patterns()[4].Matrix() != MarkedDays()[4]);
    verifyShows(4);
    QTest::mouseClick(window.DowArea().Editing().Undo, Qt::LeftButton);
    verifyShows(4);
    QCOMPARE(window.DowArea().Patterns()[4].Matrix(), MarkedDays()[4]);
}

// The digit's view is a window of its own, created on the first click of the button. It must
// follow the selected digit, edits to it, and the day label, which comes from the other editor.
void TestPreviewClock::digitOnTheWatchFollowsTheDigitEditor()
{
    TMarkedWindow app;
    TFrmMain& window = *app.Window;
    const TEditorView editor = DigitEditor(window);
    window.PageControl()->setCurrentIndex(editor.Tab);
    QVERIFY(!window.BigArea().FrmOnWatch());
    QVERIFY(window.BigArea().BtOnWatch()->toolTip().contains(QStringLiteral("Ctrl+Shift+W")));
    QTest::mouseClick(window.BigArea().BtOnWatch(), Qt::LeftButton);
    QVERIFY(window.BigArea().FrmOnWatch() && window.BigArea().FrmOnWatch()->isVisible());

    // The selected digit stands at two places at least of the time shown, as drawn now.
    const auto verifyShows = [&](int digit) {
        const kalivo::TLcdMatrix shown = ShownWatchDots(window.BigArea().FrmOnWatch()->Picture->Image());
        int places = 0;
        // Reads each of the four digit places and counts those equal to the selected digit's
        // current pattern, so the test does not depend on which time is chosen for it.
        for (const kalivo::TDisplayDot at : kalivo::kBigTimeDigitDots)
            if (DotsAt(shown, at, kalivo::kDigitColumns,
                       kalivo::kDigitRows) == window.BigArea().Patterns()[digit].Matrix())
                ++places;
        QVERIFY2(places >= 2, qPrintable(QString::number(digit)));
        QCOMPARE(DotsAt(shown, kalivo::kDayLabelDot, kalivo::kDayColumns, kalivo::kDayRows),
                 window.DowArea().Patterns()[window.WatchList().PreviewClock()->Moment().Day].Matrix());
    };
    verifyShows(0);
    // The 9 comes last and stays selected, which the edit below and the comparisons after it
    // depend on.
    for (const int digit : {7, 3, 9}) {
        QTest::mouseClick(editor.Labels[digit], Qt::LeftButton);
        verifyShows(digit);
    }
    QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(3, 5));
    QVERIFY(window.BigArea().Patterns()[9].Matrix() != MarkedDigits()[9]);
    verifyShows(9);
    // The day the previews show, as the day editor holds it.
    window.WatchList().PreviewClock()->CbDay->setCurrentIndex(6);
    verifyShows(9);
    // The day patterns change while the digit tab is the current one, and the label in the open
    // window must follow all the same.
    window.DowDocument().Load(kalivo::BlankDays(), QStringLiteral("Load"));
    verifyShows(9);

    // Closed and opened again, it is the same window, still following.
    window.BigArea().FrmOnWatch()->close();
    // Taken after the close: closing hides the window without destroying it, so the pointer can be
    // compared after the next click.
    TOnTheWatchWindow* first = window.BigArea().FrmOnWatch();
    QTest::mouseClick(window.BigArea().BtOnWatch(), Qt::LeftButton);
    QCOMPARE(window.BigArea().FrmOnWatch(), first);
    QVERIFY(first->isVisible());
    QTest::mouseClick(editor.Labels[1], Qt::LeftButton);
    verifyShows(1);
}

QTEST_MAIN(TestPreviewClock)
#include "tst_PreviewClock.moc"
