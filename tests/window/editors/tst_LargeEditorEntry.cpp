// The large editor and the pattern as text reached from the main window's tabs: the button and
// its key, the text keys, and the two windows in step on one document.
#include "EditorView.h"
#include "MainWindowFixture.h"
#include "patterns/PatternAsText.h"
#include "window/editors/TEditingMatrix.h"
#include "window/editors/TLargeEditor.h"
#include "window/editors/TMarkedPicture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// Each case runs twice, on the day editor and the digit editor, with the rows of AddKinds choosing
// between them. A test builds and starts its own TMainWindowFixture, takes the area from AreaOf,
// and calls ShowTab first where it sends keys. Edits made in one window are compared with the
// area's document, which is the common ground between the tab, the large editor and the clipboard
// text.
class TestLargeEditorEntry : public QObject {
    Q_OBJECT
private slots:
    void buttonLiesInFreeSpaceAndNamesItsKey_data();
    void buttonLiesInFreeSpaceAndNamesItsKey();
    void keyOpensOneWindowInStepWithTheTab_data();
    void keyOpensOneWindowInStepWithTheTab();
    void textKeysCopyAndPasteThroughTheClipboard_data();
    void textKeysCopyAndPasteThroughTheClipboard();
};

namespace {

void AddKinds()
{
    // The two columns belong together: AreaOf picks the area by the flag while ShowTab picks the
    // page by the index, so days must go with 1 and digits with 2.
    QTest::addColumn<bool>("digits");
    QTest::addColumn<int>("tab");
    QTest::newRow("days") << false << 1;
    QTest::newRow("digits") << true << 2;
}

TPatternEditorArea& AreaOf(TFrmMain& window, bool digits)
{
    return digits ? window.BigArea() : window.DowArea();
}

void ShowTab(TFrmMain& window, int tab, QWidget* focus)
{
    window.activateWindow();
    // A failed QVERIFY here leaves only this helper. The failure is recorded, but the calling test
    // runs on. The wait is needed because shortcuts fire only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The page comes first, since a widget on a hidden page cannot take the focus at once.
    window.PageControl()->setCurrentIndex(tab);
    focus->setFocus();
}

} // namespace

void TestLargeEditorEntry::buttonLiesInFreeSpaceAndNamesItsKey_data()
{
    AddKinds();
}

void TestLargeEditorEntry::buttonLiesInFreeSpaceAndNamesItsKey()
{
    QFETCH(bool, digits);
    QFETCH(int, tab);
    TMainWindowFixture app;
    app.Start();
    QPushButton* button = AreaOf(*app.Window, digits).BtLargeEditor();
    QVERIFY(button);
    QVERIFY(app.Window->PageControl()->widget(tab)->isAncestorOf(button));
    QVERIFY(button->toolTip().contains(QStringLiteral("Ctrl+E")));
    QCOMPARE(button->accessibleName(), QStringLiteral("Large editor"));
    // No other control of the tab lies under it: each widget without widgets inside is compared.
    const QRect place(button->mapTo(app.Window.get(), QPoint()), button->size());
    for (QWidget* other : app.Window->PageControl()->widget(tab)->findChildren<QWidget*>()) {
        // A container's rectangle encloses those of its children, so it could meet the button's
        // even where the space is free.
        const bool container = !other->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
        if (other == button || button->isAncestorOf(other) || !other->isVisible() || container)
            continue;
        // Both rectangles are in window coordinates because the widgets may have different
        // parents. Neighbours that merely touch pass: one ending at x = 99 does not intersect one
        // starting at x = 100.
        const QRect otherPlace(other->mapTo(app.Window.get(), QPoint()), other->size());
        QVERIFY2(!place.intersects(otherPlace), qPrintable(other->objectName() + u' ' + other->accessibleName()));
    }
}

void TestLargeEditorEntry::keyOpensOneWindowInStepWithTheTab_data()
{
    AddKinds();
}

void TestLargeEditorEntry::keyOpensOneWindowInStepWithTheTab()
{
    QFETCH(bool, digits);
    QFETCH(int, tab);
    TMainWindowFixture app;
    app.Start();
    TPatternEditorArea& area = AreaOf(*app.Window, digits);
    ShowTab(*app.Window, tab, area.EditPicture());
    QVERIFY(!area.LargeEditor());
    QTest::keyClick(app.Window.get(), Qt::Key_E, Qt::ControlModifier);
    TLargeEditor* large = area.LargeEditor();
    QVERIFY(large);
    QVERIFY(large->isVisible());
    // Fitted to its window at the first opening.
    QVERIFY(large->Zoom() > 1.0);
    // The search below is recursive, so a second large editor anywhere under the main window would
    // raise the count to 2.
    area.BtLargeEditor()->click();
    QCOMPARE(app.Window->findChildren<TLargeEditor*>().size(), 1);
    // A click on the tab's matrix shows in the large editor, one on the large editor on the tab.
    const TEditorView view = Editor(*app.Window, digits);
    QTest::mouseClick(view.EditPicture, Qt::LeftButton, {}, view.CellPoint(1, 1));
    QCOMPARE(large->Matrix().Lcd().Matrix(), area.Document().SelectedPattern());
    const QSize cell = large->CellSize();
    // With zero-based cells this lies three pixels inside column 2, row 3. It is not the cell
    // pressed on the tab, so it adds a dot instead of taking the first one back.
    QTest::mouseClick(&large->Picture(), Qt::LeftButton, {}, {2 * cell.width() + 3, 3 * cell.height() + 3});
    QCOMPARE(view.Edit.Matrix(), area.Document().SelectedPattern());
    // One step for each of the two presses; opening the large editor must add none.
    QCOMPARE(area.Document().History().count(), 2);
    // The tab's starts are there too and run the tab's own handlers: their dialog comes up.
    QAction* styles = large->Action(area.BtStyles()->accessibleName());
    QVERIFY(styles);
    styles->trigger();
    QCOMPARE(app.Dialogs->PatternDialogs, 1);
    QVERIFY(large->Action(area.BtPicture()->accessibleName()));
}

void TestLargeEditorEntry::textKeysCopyAndPasteThroughTheClipboard_data()
{
    AddKinds();
}

void TestLargeEditorEntry::textKeysCopyAndPasteThroughTheClipboard()
{
    QFETCH(bool, digits);
    QFETCH(int, tab);
    TMainWindowFixture app;
    app.Start();
    TPatternEditorArea& area = AreaOf(*app.Window, digits);
    TPatternDocument& document = area.Document();
    const TPatternKind& kind = document.Kind();
    ShowTab(*app.Window, tab, area.EditPicture());
    // Makes patterns 0 and 1 differ. Were they equal, copying the wrong one would go unnoticed.
    document.Toggle(0, 0);
    document.Select(1);
    QVERIFY(document.Pattern(0) != document.Pattern(1));
    QTest::keyClick(app.Window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const std::string one = QGuiApplication::clipboard()->text().toStdString();
    // The text is parsed back instead of being compared literally, so the check rests on the dots
    // and not on the layout. One pattern must give a list of exactly one.
    QCOMPARE(kalivo::ParsePatternText(one, kind.Columns, kind.Rows), std::vector{document.Pattern(1)});
    QTest::keyClick(app.Window.get(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const std::string all = QGuiApplication::clipboard()->text().toStdString();
    QCOMPARE(kalivo::ParsePatternText(all, kind.Columns, kind.Rows), document.Patterns());
    // The first pattern's text pasted into the second, as one step.
    const std::vector<kalivo::TLcdMatrix> first{document.Pattern(0)};
    // Replaces the text of all patterns left by the previous copy, so that the paste has a single
    // pattern to work with.
    QGuiApplication::clipboard()->setText(QString::fromStdString(kalivo::FormatPatternText(first, {})));
    // Taken after the toggle above, which may have added steps of its own.
    const int steps = document.History().count();
    QTest::keyClick(app.Window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(document.Pattern(1), document.Pattern(0));
    QCOMPARE(document.History().count(), steps + 1);
    QVERIFY(app.Dialogs->Informations.isEmpty());
}

QTEST_MAIN(TestLargeEditorEntry)
#include "tst_LargeEditorEntry.moc"
