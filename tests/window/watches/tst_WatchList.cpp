// Choosing and ordering the watches, and the preview of the selected one.
#include "WatchListFixture.h"
#include "window/lcd/TPicture.h"
#include "window/watches/TWatchList.h"

#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The names come in row order, so comparing two results also compares the order of the watches.
QStringList Names(const TWatchListWindow& window)
{
    QStringList names;
    for (int row = 0; row < window.WatchList().CLBWatchType()->count(); ++row)
        names << window.WatchList().CLBWatchType()->item(row)->text();
    return names;
}

// Gives watch numbers from 1 in rising order, wherever the watches stand in the list: a visible
// picture at index 8 yields 9. isVisible is true only if the parents are shown too, so the window
// has to be started first.
QList<int> VisiblePreviews(const TWatchListWindow& window)
{
    QList<int> visible;
    for (int w = 0; w < kalivo::kWatchCount; ++w)
        if (window.WatchList().ImWatch()[w]->isVisible())
            visible << w + 1;
    return visible;
}

// The click goes to the viewport, because that is where an item view takes mouse input and what
// visualItemRect is measured in. The name must exist in the list, as first() needs a non-empty
// result.
void Select(TWatchListWindow& window, const QString& name)
{
    const auto items = window.WatchList().CLBWatchType()->findItems(name, Qt::MatchExactly);
    QTest::mouseClick(window.WatchList().CLBWatchType()->viewport(), Qt::LeftButton, {},
                      window.WatchList().CLBWatchType()->visualItemRect(items.first()).center());
}

// Sets the check mark directly, without a click, so the current row and the selection stay as they
// were.
void Check(TWatchListWindow& window, const QString& name)
{
    window.WatchList().CLBWatchType()->findItems(name, Qt::MatchExactly).first()->setCheckState(Qt::Checked);
}

} // namespace

// Each test starts a fixture of its own, so moves, checks and selections do not carry over. Most
// go through clicks and keys and then read the outcome in three ways: the names in row order, the
// visible previews, and the checked watches.
class TestWatchList : public QObject {
    Q_OBJECT
private slots:
    void startsInTheFixedOrderWithNothingChosen();
    void selectingShowsExactlyItsPreview();
    void previewAndMovesOnlyWhileSelected_data();
    void previewAndMovesOnlyWhileSelected();
    void movingKeepsChecksAndSelection();
    void movesAtTheEndsOrWithoutSelectionDoNothing_data();
    void movesAtTheEndsOrWithoutSelectionDoNothing();
    void checkedWatchesInListOrder();
    void previewsAreDistinctPictures();
    void arrowButtonsNameTheirKeys();
};

void TestWatchList::startsInTheFixedOrderWithNothingChosen()
{
    TWatchListFixture app;
    app.Start();
    const TWatchListWindow& window = *app.Window;
    QStringList expected;
    for (std::string_view name : kalivo::WatchNames)
        expected << QString::fromUtf8(name.data(), qsizetype(name.size()));
    QCOMPARE(Names(window), expected);
    // Qt reports -1 when the list has no current item.
    QCOMPARE(window.WatchList().CLBWatchType()->currentRow(), -1);
    QVERIFY(window.WatchList().CheckedWatches().empty());
    QVERIFY(VisiblePreviews(window).isEmpty());
}

void TestWatchList::selectingShowsExactlyItsPreview()
{
    TWatchListFixture app;
    app.Start();
    TWatchListWindow& window = *app.Window;
    Select(window, QStringLiteral("Dice watch"));
    // Comparing the whole list of visible previews also proves that the one shown before is hidden
    // again.
    QCOMPARE(VisiblePreviews(window), QList<int>{9});
    Select(window, QStringLiteral("Analog watch"));
    QCOMPARE(VisiblePreviews(window), QList<int>{1});
    // The arrow key moves from row 0 to row 1, so the preview has to follow the keyboard as well
    // as the mouse.
    QTest::keyClick(window.WatchList().CLBWatchType(), Qt::Key_Down);
    QCOMPARE(VisiblePreviews(window), QList<int>{2});
}

void TestWatchList::previewAndMovesOnlyWhileSelected_data()
{
    QTest::addColumn<QString>("action");

    // Each leaves a current item without a highlight.
    QTest::newRow("tabbing into the list") << "tab";
    QTest::newRow("click below the items") << "below";
    QTest::newRow("Ctrl+click on the selected item") << "ctrl";
}

void TestWatchList::previewAndMovesOnlyWhileSelected()
{
    QFETCH(QString, action);

    TWatchListFixture app;
    app.Start();
    TWatchListWindow& window = *app.Window;
    QListWidget* list = window.WatchList().CLBWatchType();
    if (action == QStringLiteral("tab")) {
        // When a Qt item view without a current item gets the focus by Tab, it makes the first
        // item current but does not select it.
        list->setFocus(Qt::TabFocusReason);
    } else {
        // The other two actions need a selection to lose. Checking preview 9 first makes sure that
        // its absence later is due to the action.
        Select(window, QStringLiteral("Dice watch"));
        QCOMPARE(VisiblePreviews(window), QList<int>{9});
        // The point lies three pixels above the viewport's lower edge, which has to be below the
        // last item. A click there clears the selection but keeps the current item, and so does
        // Ctrl+click on the selected one.
        if (action == QStringLiteral("below"))
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->viewport()->height() - 3));
        else
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualItemRect(list->findItems(QStringLiteral("Dice watch"), Qt::MatchExactly).first()).center());
    }
    // These two checks confirm the state under test, a current item that is not selected. Code
    // that went by the current item alone would still show a preview here.
    QVERIFY(list->currentItem());
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(VisiblePreviews(window).isEmpty());
    const QStringList before = Names(window);
    QTest::mouseClick(window.WatchList().SBWristUp(), Qt::LeftButton);
    QTest::mouseClick(window.WatchList().SBWristDown(), Qt::LeftButton);
    QCOMPARE(Names(window), before);
    QVERIFY(VisiblePreviews(window).isEmpty());
}

void TestWatchList::movingKeepsChecksAndSelection()
{
    TWatchListFixture app;
    app.Start();
    TWatchListWindow& window = *app.Window;
    // The check marks are on watches 1 and 5, one that is moved and one that is only pushed aside,
    // so both ways of changing rows are covered.
    Check(window, QStringLiteral("Analog watch"));
    Check(window, QStringLiteral("Snake watch"));
    Select(window, QStringLiteral("Snake watch"));
    // The snake watch starts in row 4, so four moves bring it to row 0 and push the analog watch
    // down to row 1.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(window.WatchList().SBWristUp(), Qt::LeftButton);
    QCOMPARE(Names(window).mid(0, 2), QStringList({QStringLiteral("Snake watch"), QStringLiteral("Analog watch")}));
    QCOMPARE(window.WatchList().CLBWatchType()->currentItem()->text(), QStringLiteral("Snake watch"));
    QCOMPARE(VisiblePreviews(window), QList<int>{5});
    // The numbers follow the rows and not their own size: with the snake watch on top the result
    // is 5, 1.
    QCOMPARE(window.WatchList().CheckedWatches(), (std::vector<int>{5, 1}));

    // One step down swaps the two again, which gives 1, 5 and leaves the snake watch current in
    // row 1.
    QTest::mouseClick(window.WatchList().SBWristDown(), Qt::LeftButton);
    QCOMPARE(window.WatchList().CheckedWatches(), (std::vector<int>{1, 5}));
    QCOMPARE(window.WatchList().CLBWatchType()->currentRow(), 1);
}

void TestWatchList::movesAtTheEndsOrWithoutSelectionDoNothing_data()
{
    // Row 9 is the last of the ten watches, and row -1 stands for no current item.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");

    QTest::newRow("up from the first") << 0 << true;
    QTest::newRow("down from the last") << 9 << false;
    QTest::newRow("up without selection") << -1 << true;
    QTest::newRow("down without selection") << -1 << false;
}

void TestWatchList::movesAtTheEndsOrWithoutSelectionDoNothing()
{
    QFETCH(int, row);
    QFETCH(bool, up);

    TWatchListFixture app;
    app.Start();
    TWatchListWindow& window = *app.Window;
    // Given -1, setCurrentRow leaves the list without a current item, which is the case without
    // selection.
    window.WatchList().CLBWatchType()->setCurrentRow(row);
    const QStringList before = Names(window);
    QTest::mouseClick(up ? window.WatchList().SBWristUp() : window.WatchList().SBWristDown(), Qt::LeftButton);
    QCOMPARE(Names(window), before);
    QCOMPARE(window.WatchList().CLBWatchType()->currentRow(), row);
}

void TestWatchList::checkedWatchesInListOrder()
{
    TWatchListFixture app;
    app.Start();
    TWatchListWindow& window = *app.Window;
    for (int row = 0; row < window.WatchList().CLBWatchType()->count(); ++row)
        window.WatchList().CLBWatchType()->item(row)->setCheckState(Qt::Checked);
    // With every watch checked and none moved, the result is simply the starting order.
    QCOMPARE(window.WatchList().CheckedWatches(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

void TestWatchList::previewsAreDistinctPictures()
{
    TWatchListFixture app;
    app.Start(false);
    const TWatchListWindow& window = *app.Window;
    // No watch is selected here, so the pictures must hold their images before they are ever
    // shown.
    for (int w = 0; w < kalivo::kWatchCount; ++w) {
        QCOMPARE(window.WatchList().ImWatch()[w]->Image().size(), QSize(297, 173));
        // Stopping below w compares each pair once and no picture with itself; for ten watches
        // that makes 45 comparisons.
        for (int other = 0; other < w; ++other)
            QVERIFY(window.WatchList().ImWatch()[w]->Image() != window.WatchList().ImWatch()[other]->Image());
    }
}

void TestWatchList::arrowButtonsNameTheirKeys()
{
    TWatchListFixture app;
    app.Start();
    const TWatchListWindow& window = *app.Window;
    const TWatchList& list = window.WatchList();
    // The key names differ between platforms, so the expected text is built in native form instead
    // of being written out. The tooltip may say more than the keys.
    QVERIFY(list.SBWristUp()->toolTip().contains(QKeySequence(Qt::ALT | Qt::Key_Up).toString(QKeySequence::NativeText)));
    QVERIFY(list.SBWristDown()->toolTip().contains(QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::NativeText)));
    // The accessible name is what a screen reader announces for the button.
    QCOMPARE(window.WatchList().SBWristUp()->accessibleName(), QStringLiteral("Move up"));
    QCOMPARE(window.WatchList().SBWristDown()->accessibleName(), QStringLiteral("Move down"));
}

QTEST_MAIN(TestWatchList)
#include "tst_WatchList.moc"
