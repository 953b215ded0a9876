// Moving a watch in the list by dragging it and by Alt+Up / Alt+Down gives exactly what the arrow
// buttons give.
#include "MainWindowFixture.h"
#include "lcd/TPicture.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

namespace {

// What a move must keep: the order, every check mark, the selection and the visible preview.
struct TListState {
    // Names and Checks run in parallel, one entry for each row from the top, so a check mark that
    // stayed behind when its watch moved shows up as a difference.
    QStringList Names;
    QList<bool> Checks;
    int Current;
    // Watch numbers counted from 1, so the picture at index 0 is noted as 1.
    QList<int> Previews;
    std::vector<int> Written;

    // The default comparison covers every member, so a field added later is compared without
    // further work.
    friend bool operator==(const TListState&, const TListState&) = default;
};

TListState StateOf(const TFrmMain& window)
{
    TListState state;
    for (int row = 0; row < window.CLBWatchType->count(); ++row) {
        state.Names << window.CLBWatchType->item(row)->text();
        state.Checks << (window.CLBWatchType->item(row)->checkState() == Qt::Checked);
    }
    state.Current = window.CLBWatchType->currentRow();
    for (int w = 0; w < kalivo::kWatchCount; ++w)
        if (window.ImWatch[w]->isVisible())
            state.Previews << w + 1;
    state.Written = window.CheckedWatches();
    return state;
}

QPoint RowPoint(const TFrmMain& window, int row)
{
    // Right of the check box, so that a press there selects without checking.
    const QRect rect = window.CLBWatchType->visualItemRect(window.CLBWatchType->item(row));
    // The point is in viewport coordinates, so mouse events made from it must go to the list's
    // viewport and not to the list.
    return {rect.center().x() + 20, rect.center().y()};
}

// held is the state after the event: the left button for a press or a drag, none for a release. A
// move names no button of its own, as Qt expects.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    // Delivered at once, so the list has dealt with the event when this function returns.
    QApplication::sendEvent(target, &event);
}

// Checks "Analog watch", "Snake watch" and "Dice watch", then selects the item at the given row.
void Prepare(TMainWindowFixture& app, int row)
{
    app.Start();
    TFrmMain& window = *app.Window;
    // The names must match exactly and exist in the list, because first() is called on the result
    // without a check.
    for (const char* name : {"Analog watch", "Snake watch", "Dice watch"})
        window.CLBWatchType->findItems(QString::fromLatin1(name), Qt::MatchExactly).first()->setCheckState(Qt::Checked);
    QTest::mouseClick(window.CLBWatchType->viewport(), Qt::LeftButton, {}, RowPoint(window, row));
    QCOMPARE(window.CLBWatchType->currentRow(), row);
}

} // namespace

class TestWatchMoves : public QObject {
    Q_OBJECT
private slots:
    void dragAndAltKeysMatchTheArrowButtons_data();
    void dragAndAltKeysMatchTheArrowButtons();
    void dragBeyondTheListGoesToItsEnd_data();
    void dragBeyondTheListGoesToItsEnd();
};

void TestWatchMoves::dragAndAltKeysMatchTheArrowButtons_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("Snake watch to the top") << 4 << 0;
    QTest::newRow("Analog watch to the bottom") << 0 << 9;
    QTest::newRow("Dice watch two up") << 8 << 6;
    // Big binary watch is not among the three that Prepare() checks, so this row moves an
    // unchecked watch. The three rows above move checked ones.
    QTest::newRow("Big binary watch one down") << 5 << 6;
    // With equal rows the loops for buttons and keys do not run, and the drag is a press and a
    // release on one row.
    QTest::newRow("no move") << 3 << 3;
}

void TestWatchMoves::dragAndAltKeysMatchTheArrowButtons()
{
    QFETCH(int, from);
    QFETCH(int, to);

    TMainWindowFixture byButtons;
    Prepare(byButtons, from);
    const TListState start = StateOf(*byButtons.Window);
    // One click moves the watch by one row, so going from 8 to 6 takes two clicks on the up arrow.
    QToolButton* arrow = to < from ? byButtons.Window->SBWristUp : byButtons.Window->SBWristDown;
    for (int i = 0; i < std::abs(to - from); ++i)
        QTest::mouseClick(arrow, Qt::LeftButton);
    const TListState expected = StateOf(*byButtons.Window);
    // The selection goes along with the moved watch, and so the same preview stays visible.
    QCOMPARE(expected.Current, to);
    QCOMPARE(expected.Previews, start.Previews);

    // Keys and drag each get a fresh window prepared in the same way, so the result of the buttons
    // can serve as the measure for both.
    TMainWindowFixture byKeys;
    Prepare(byKeys, from);
    TFrmMain& keysWindow = *byKeys.Window;
    keysWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&keysWindow));
    // The keys act on the selected watch of the focused list, which is why the window was made
    // active first.
    keysWindow.CLBWatchType->setFocus();
    for (int i = 0; i < std::abs(to - from); ++i)
        QTest::keyClick(keysWindow.CLBWatchType, to < from ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);
    QVERIFY(StateOf(keysWindow) == expected);

    TMainWindowFixture byDrag;
    Prepare(byDrag, from);
    TFrmMain& dragWindow = *byDrag.Window;
    QWidget* viewport = dragWindow.CLBWatchType->viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, RowPoint(dragWindow, from), Qt::LeftButton);
    // Through every row on the way, as a hand would pass them.
    const int step = to < from ? -1 : 1;
    // The end value lies one step past the target, so the target row gets a move too: from 8 to 6
    // the moves go to rows 8, 7 and 6. With from and to both 3 there is one move, on row 3.
    for (int row = from; row != to + step; row += step)
        SendMouse(viewport, QEvent::MouseMove, RowPoint(dragWindow, row), Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, RowPoint(dragWindow, to), Qt::NoButton);
    QVERIFY(StateOf(dragWindow) == expected);
}

void TestWatchMoves::dragBeyondTheListGoesToItsEnd_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("below");
    QTest::newRow("below the last item") << 2 << true;
    QTest::newRow("above the first item") << 7 << false;
}

void TestWatchMoves::dragBeyondTheListGoesToItsEnd()
{
    QFETCH(int, from);
    QFETCH(bool, below);

    TMainWindowFixture app;
    Prepare(app, from);
    TFrmMain& window = *app.Window;
    // Kept before the drag, because afterwards another watch stands in this row.
    const QString name = window.CLBWatchType->item(from)->text();
    QWidget* viewport = window.CLBWatchType->viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, RowPoint(window, from), Qt::LeftButton);
    // Downwards the pointer stops just inside the lower edge of the viewport; upwards it leaves
    // the viewport by five pixels, which gives a negative y.
    const QPoint outside(RowPoint(window, 0).x(), below ? viewport->height() - 2 : -5);
    // A single move goes straight to the end without touching the rows between, unlike the drag in
    // the test above.
    SendMouse(viewport, QEvent::MouseMove, outside, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, outside, Qt::NoButton);
    // The expected row is the last or the first of the list, wherever the drag began.
    const int end = below ? window.CLBWatchType->count() - 1 : 0;
    QCOMPARE(window.CLBWatchType->item(end)->text(), name);
    QCOMPARE(window.CLBWatchType->currentRow(), end);
}

QTEST_MAIN(TestWatchMoves)
#include "tst_watchmoves.moc"
