// Moving a watch in the list by dragging it and by Alt+Up / Alt+Down gives exactly what the arrow
// buttons give.
#include "WatchListFixture.h"
#include "window/lcd/TPicture.h"
#include "window/watches/TWatchList.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolButton>

namespace {

// What a move must keep: the order, every check mark, the selection and the visible preview.
struct TListState {
    // The texts in list order, from row 0 down; a move shows up here as a changed sequence.
    QStringList Names;
    // Parallel to Names: entry n is the mark of the item at row n.
    QList<bool> Checks;
    // A row counted from 0, or -1 when no item is current.
    int Current;
    // Watch numbers from 1, not rows, so moving an item leaves them alone as long as the same
    // watch stays selected.
    QList<int> Previews;
    // Taken from CheckedWatches(): the numbers of the checked watches in list order. It ties the
    // visible marks to what the window reports as chosen.
    std::vector<int> Written;

    // The default compares member by member, so a field added to the struct joins the comparison
    // without further work.
    friend bool operator==(const TListState&, const TListState&) = default;
};

// Reads the state from the widgets themselves. The window has to be shown first, because
// isVisible() is false for a child of a hidden window and Previews would then come out empty.
TListState StateOf(const TWatchListWindow& window)
{
    TListState state;
    for (int row = 0; row < window.WatchList().CLBWatchType()->count(); ++row) {
        state.Names << window.WatchList().CLBWatchType()->item(row)->text();
        state.Checks << (window.WatchList().CLBWatchType()->item(row)->checkState() == Qt::Checked);
    }
    state.Current = window.WatchList().CLBWatchType()->currentRow();
    // Goes by watch index, not by row, so the numbers come out ascending whatever order the list
    // has.
    for (int w = 0; w < kalivo::kWatchCount; ++w)
        if (window.WatchList().ImWatch()[w]->isVisible())
            state.Previews << w + 1;
    state.Written = window.WatchList().CheckedWatches();
    return state;
}

// The point is in viewport coordinates, so it must be sent to the list's viewport and not to the
// list. The row must exist, as its item is looked up for the rectangle.
QPoint RowPoint(const TWatchListWindow& window, int row)
{
    // Right of the check box, so that a press there selects without checking.
    const QRect rect = window.WatchList().CLBWatchType()->visualItemRect(window.WatchList().CLBWatchType()->item(row));
    return {rect.center().x() + 20, rect.center().y()};
}

// The middle of the row's check box, as the list's style places it.
QPoint CheckBoxPoint(const TWatchListWindow& window, int row)
{
    // initStyleOption() is protected in QStyledItemDelegate; a local subclass is enough to call
    // it.
    struct TItemOption : QStyledItemDelegate {
        QStyleOptionViewItem For(const QModelIndex& index, const QRect& place) const
        {
            QStyleOptionViewItem option;
            option.rect = place;
            // Fills in the item's features and check state from the model. The style needs them to
            // know that the row has a check box and where it goes.
            initStyleOption(&option, index);
            return option;
        }
    };
    const QListWidget* list = window.WatchList().CLBWatchType();
    const QModelIndex index = list->model()->index(row, 0);
    // visualRect() is in viewport coordinates, so the check box point is too and can be mixed
    // freely with RowPoint.
    const QStyleOptionViewItem option = TItemOption().For(index, list->visualRect(index));
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
}

// Delivers the event at once and straight to the target, even when the point lies outside it. That
// matches a real drag, where the widget that got the press keeps getting the moves. The held
// buttons are those down after the event: left for a press or a move, none for a release.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // Qt names a button only for the event that presses or releases it; during a move the button
    // shows up in the held ones alone.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Checks "Analog watch", "Snake watch" and "Dice watch", then selects the item at the given row
// (none for -1).
void Prepare(TWatchListFixture& app, int row)
{
    // The window must be running before its list can be filled in and clicked.
    app.Start();
    TWatchListWindow& window = *app.Window;
    for (const char* name : {"Analog watch", "Snake watch", "Dice watch"})
        window.WatchList().CLBWatchType()->findItems(QString::fromLatin1(name), Qt::MatchExactly).first()->setCheckState(
            Qt::Checked);
    // A real click, so the selection goes the way a user's would. With -1 the click is left out
    // and the comparison below expects that setting the marks made no row current.
    if (row >= 0)
        QTest::mouseClick(window.WatchList().CLBWatchType()->viewport(), Qt::LeftButton, {}, RowPoint(window, row));
    QCOMPARE(window.WatchList().CLBWatchType()->currentRow(), row);
}

} // namespace

class TestWatchMoves : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row it added.
    void dragAndAltKeysMatchTheArrowButtons_data();
    void dragAndAltKeysMatchTheArrowButtons();
    void dragOutsideEveryRowMovesNothingButBelowTheLast_data();
    void dragOutsideEveryRowMovesNothingButBelowTheLast();
    void pressMovesOnlyWhatIsDragged_data();
    void pressMovesOnlyWhatIsDragged();
};

void TestWatchMoves::dragAndAltKeysMatchTheArrowButtons_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Rows count from 0 in the list's order at the start. The cases cover both directions, both
    // ends, one step, several steps and none.
    QTest::newRow("Snake watch to the top") << 4 << 0;
    QTest::newRow("Analog watch to the bottom") << 0 << 9;
    QTest::newRow("Dice watch two up") << 8 << 6;
    QTest::newRow("Big binary watch one down") << 5 << 6;
    QTest::newRow("no move") << 3 << 3;
}

void TestWatchMoves::dragAndAltKeysMatchTheArrowButtons()
{
    QFETCH(int, from);
    QFETCH(int, to);

    TWatchListFixture byButtons;
    Prepare(byButtons, from);
    const TListState start = StateOf(*byButtons.Window);
    const TWatchList& list = byButtons.Window->WatchList();
    // For from equal to to this picks the down arrow, but the loop below then runs zero times and
    // nothing is clicked.
    QToolButton* arrow = to < from ? list.SBWristUp() : list.SBWristDown();
    // One click moves the selected item by one row and it stays selected, so the next click
    // carries the same item on. From 8 to 6 that is two clicks on the up arrow, past rows 7 and 6.
    for (int i = 0; i < std::abs(to - from); ++i)
        QTest::mouseClick(arrow, Qt::LeftButton);
    const TListState expected = StateOf(*byButtons.Window);
    QCOMPARE(expected.Current, to);
    // The preview belongs to the selected watch and not to its row, so it has to be the same after
    // the move.
    QCOMPARE(expected.Previews, start.Previews);

    // A fresh fixture for each way of moving, prepared alike, so that the three end states can be
    // compared directly.
    TWatchListFixture byKeys;
    Prepare(byKeys, from);
    TWatchListWindow& keysWindow = *byKeys.Window;
    keysWindow.activateWindow();
    // Keyboard focus takes effect only in the active window, so the key presses wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&keysWindow));
    keysWindow.WatchList().CLBWatchType()->setFocus();
    for (int i = 0; i < std::abs(to - from); ++i)
        QTest::keyClick(keysWindow.WatchList().CLBWatchType(), to < from ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);
    QVERIFY(StateOf(keysWindow) == expected);

    TWatchListFixture byDrag;
    Prepare(byDrag, from);
    TWatchListWindow& dragWindow = *byDrag.Window;
    QWidget* viewport = dragWindow.WatchList().CLBWatchType()->viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, RowPoint(dragWindow, from), Qt::LeftButton);
    // Through every row on the way, as a hand would pass them.
    const int step = to < from ? -1 : 1;
    // The last row is passed too, as the loop ends one step beyond it. From 4 to 0 the step is -1
    // and the rows are 4, 3, 2, 1, 0; from 3 to 3 the step is 1 and the pointer makes one move on
    // row 3 itself.
    for (int row = from; row != to + step; row += step)
        SendMouse(viewport, QEvent::MouseMove, RowPoint(dragWindow, row), Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, RowPoint(dragWindow, to), Qt::NoButton);
    QVERIFY(StateOf(dragWindow) == expected);
}

void TestWatchMoves::dragOutsideEveryRowMovesNothingButBelowTheLast_data()
{
    QTest::addColumn<int>("from");
    // Rows passed on the way, then where the pointer is let go: "below" the last item, inside the
    // list or under it, "above" the list, beside it on the arrow buttons ("arrows", at the height
    // of the row given) or on the previews ("previews").
    QTest::addColumn<QList<int>>("passed");
    QTest::addColumn<QString>("dropAt");
    QTest::addColumn<int>("rowAt");
    // The row where the dragged item must be in the end; equal to from when nothing may move.
    QTest::addColumn<int>("end");
    // The row given is not used for "below", "under" and "above"; it is 0 there as a filler.
    QTest::newRow("below the last item") << 2 << QList<int>{} << "below" << 0 << 9;
    QTest::newRow("under the list") << 4 << QList<int>{} << "under" << 0 << 9;
    // Outside every row nothing moves.
    QTest::newRow("above the first item") << 7 << QList<int>{} << "above" << 0 << 7;
    QTest::newRow("onto the up arrow") << 7 << QList<int>{} << "arrows" << 4 << 7;
    QTest::newRow("onto the down arrow") << 2 << QList<int>{} << "arrows" << 6 << 2;
    QTest::newRow("onto the previews") << 3 << QList<int>{} << "previews" << 8 << 3;
    // Rows 4 and 2 are passed before the pointer leaves, yet the item must be back at row 5 with
    // the old order: what counts is where the pointer is let go.
    QTest::newRow("over two rows, then out sideways") << 5 << QList<int>{4, 2} << "arrows" << 2 << 5;
    // Leaving the list does not end the drag. The pointer passes row 8, goes out to the arrows and
    // comes back to row 1, and the item ends there.
    QTest::newRow("out sideways and back in") << 5 << QList<int>{8} << "row" << 1 << 1;
}

void TestWatchMoves::dragOutsideEveryRowMovesNothingButBelowTheLast()
{
    QFETCH(int, from);
    QFETCH(QList<int>, passed);
    QFETCH(QString, dropAt);
    QFETCH(int, rowAt);
    QFETCH(int, end);

    TWatchListFixture app;
    Prepare(app, from);
    TWatchListWindow& window = *app.Window;
    const TListState start = StateOf(window);
    QListWidget* list = window.WatchList().CLBWatchType();
    // The item is followed by its text, since its row may change during the drag.
    const QString name = list->item(from)->text();
    QWidget* viewport = list->viewport();
    // The middle of another control, at the height of the row given.
    const auto beside = [&](const QWidget* other) {
        const int x = viewport->mapFromGlobal(other->mapToGlobal(other->rect().center())).x();
        return QPoint(x, RowPoint(window, rowAt).y());
    };
    SendMouse(viewport, QEvent::MouseButtonPress, RowPoint(window, from), Qt::LeftButton);
    for (const int row : passed)
        SendMouse(viewport, QEvent::MouseMove, RowPoint(window, row), Qt::LeftButton);
    QPoint drop;
    // The x comes from row 0 in these three cases, so only the height takes the pointer off the
    // rows: two pixels above the viewport's lower edge, 30 beyond it, or 5 above its top.
    if (dropAt == u"below")
        drop = {RowPoint(window, 0).x(), viewport->height() - 2};
    else if (dropAt == u"under")
        drop = {RowPoint(window, 0).x(), viewport->height() + 30};
    else if (dropAt == u"above")
        drop = {RowPoint(window, 0).x(), -5};
    else if (dropAt == u"arrows")
        drop = beside(window.WatchList().SBWristUp());
    else if (dropAt == u"previews")
        drop = beside(window.WatchList().ImWatch()[0]->parentWidget());
    else
        drop = RowPoint(window, rowAt);
    // Takes the pointer out of the list first, so that the drop on a row really is a return.
    if (dropAt == u"row")
        SendMouse(viewport, QEvent::MouseMove, beside(window.WatchList().SBWristUp()), Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, drop, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, drop, Qt::NoButton);
    QCOMPARE(list->item(end)->text(), name);
    QCOMPARE(list->currentRow(), end);
    // The comparison of the one item does not show whether others changed places, so an unmoved
    // item also needs the whole order and all marks as before.
    if (end == from) {
        QCOMPARE(StateOf(window).Names, start.Names);
        QCOMPARE(StateOf(window).Checks, start.Checks);
    }
}

void TestWatchMoves::pressMovesOnlyWhatIsDragged_data()
{
    // The row selected before the press, -1 for none.
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<int>("pressed");
    // Whether the press lands on the check box or beside it in the row.
    QTest::addColumn<bool>("onCheckBox");
    // Where the pointer goes before the release: to a row's middle, or by so many pixels from the press.
    QTest::addColumn<int>("toRow");
    // Counts only when toRow is -1; a null nudge then makes a plain click without any move.
    QTest::addColumn<QPoint>("nudge");
    // Where the pressed item ends, and which row is highlighted then.
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<int>("highlightedAfter");
    QTest::addColumn<bool>("toggles");

    // The longest move that is still a click. With a drag distance of 10 pixels it is 9.
    const int within = QApplication::startDragDistance() - 1;
    // A click on a check box flips the mark of row 2 and leaves the highlight on row 4.
    QTest::newRow("click on another check box with a jitter") << 4 << 2 << true << -1 << QPoint(0, 1) << 2 << 4 << true;
    QTest::newRow("click on another check box") << 4 << 1 << true << -1 << QPoint() << 1 << 4 << true;
    QTest::newRow("click on the highlighted check box with a jitter") << 4 << 4 << true << -1 << QPoint(0, 1) << 4 << 4 << true;
    // Beside the check box the same jitter selects the pressed row and flips nothing.
    QTest::newRow("click on another item with a jitter") << 4 << 7 << false << -1 << QPoint(0, 1) << 7 << 7 << false;
    QTest::newRow("move within the drag distance") << 0 << 6 << false << -1 << QPoint(0, within) << 6 << 6 << false;
    QTest::newRow("move up within the drag distance") << 9 << 6 << false << -1 << QPoint(0, -within) << 6 << 6 << false;
    // The highlighted item at row 4 is not the one that moves: the pressed item goes from row 1 to
    // row 6 and takes the highlight with it.
    QTest::newRow("drag another item down") << 4 << 1 << false << 6 << QPoint() << 6 << 6 << false;
    QTest::newRow("drag another item up") << 2 << 8 << false << 3 << QPoint() << 3 << 3 << false;
    // Once the gesture is a drag, the check box it began on keeps its mark.
    QTest::newRow("drag by a check box") << 0 << 5 << true << 2 << QPoint() << 2 << 2 << false;
    QTest::newRow("drag by the highlighted check box") << 5 << 5 << true << 8 << QPoint() << 8 << 8 << false;
    // A move of exactly the drag distance already drags. The item stays in its row, but it becomes
    // highlighted and its mark is not flipped, unlike after a click.
    QTest::newRow("drag by a check box along its row")
        << 4 << 2 << true << -1 << QPoint(QApplication::startDragDistance(), 0) << 2 << 2 << false;
    QTest::newRow("drag with nothing highlighted") << -1 << 3 << false << 9 << QPoint() << 9 << 9 << false;
}

// Only a move past the drag distance drags, and what it drags is the pressed item, which ends
// highlighted where it is let go; a click on a check box toggles that mark.
void TestWatchMoves::pressMovesOnlyWhatIsDragged()
{
    QFETCH(int, highlighted);
    QFETCH(int, pressed);
    QFETCH(bool, onCheckBox);
    QFETCH(int, toRow);
    QFETCH(QPoint, nudge);
    QFETCH(int, expectedRow);
    QFETCH(int, highlightedAfter);
    QFETCH(bool, toggles);

    TWatchListFixture app;
    Prepare(app, highlighted);
    TWatchListWindow& window = *app.Window;
    const TListState start = StateOf(window);

    QStringList names = start.Names;
    QList<bool> checks = start.Checks;
    // The mark is flipped before the move, while pressed still is the item's index.
    if (toggles)
        checks[pressed] = !checks[pressed];
    // QList::move() takes the entry out and puts it in again at the target index, as the list
    // should. From 1 to 6 the entries at 2 to 6 each go up by one.
    names.move(pressed, expectedRow);
    checks.move(pressed, expectedRow);

    QWidget* viewport = window.WatchList().CLBWatchType()->viewport();
    const QPoint press = onCheckBox ? CheckBoxPoint(window, pressed) : RowPoint(window, pressed);
    const QPoint release = toRow >= 0 ? RowPoint(window, toRow) : press + nudge;
    SendMouse(viewport, QEvent::MouseButtonPress, press, Qt::LeftButton);
    // Without a nudge the press and the release follow each other directly, as in a click with a
    // still hand.
    if (release != press)
        SendMouse(viewport, QEvent::MouseMove, release, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, release, Qt::NoButton);

    const TListState end = StateOf(window);
    QCOMPARE(end.Names, names);
    QCOMPARE(end.Checks, checks);
    QCOMPARE(end.Current, highlightedAfter);
    // Qt keeps the current row and the selection apart, so the selection is checked as well:
    // exactly one item, the highlighted one.
    QCOMPARE(window.WatchList().CLBWatchType()->selectedItems(),
             QList<QListWidgetItem*>{window.WatchList().CLBWatchType()->item(highlightedAfter)});
    // One preview is visible, and it is that of the highlighted watch, found by its name because
    // its row no longer tells its number.
    QCOMPARE(end.Previews, QList<int>{kalivo::WatchNumber(names[highlightedAfter].toStdString())});
    // The expected numbers follow the new list order, not the numeric order of the watches.
    std::vector<int> written;
    for (int row = 0; row < names.size(); ++row)
        if (checks[row])
            written.push_back(kalivo::WatchNumber(names[row].toStdString()));
    QCOMPARE(end.Written, written);

    // The list answers the next click as ever, however the gesture ended.
    const Qt::CheckState last = window.WatchList().CLBWatchType()->item(0)->checkState();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, CheckBoxPoint(window, 0));
    QVERIFY(window.WatchList().CLBWatchType()->item(0)->checkState() != last);
}

// Makes a main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestWatchMoves)
#include "tst_WatchMoves.moc"
