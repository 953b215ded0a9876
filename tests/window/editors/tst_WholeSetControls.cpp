// The whole set at once through the real main window: Shift with a click on shift, rotate, clear,
// invert, a flip, Revert or Paste, or the key with Shift, acts on all seven days or all ten digits
// as one step, which one Undo takes back; the tooltips name the keys.
#include "EditorView.h"
#include "MainWindowFixture.h"
#include "document/TPatternDocument.h"
#include "window/editors/EditingTools.h"
#include "window/editors/TPatternEditorArea.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using kalivo::TLcdMatrix;
using TPatterns = std::vector<TLcdMatrix>;
using TChange = std::function<void(TLcdMatrix&)>;

// Every pattern its own and changed by every move, flip and inversion.
TPatterns Distinct(int count, int columns, int rows)
{
    TPatterns patterns;
    for (int i = 0; i < count; ++i) {
        TLcdMatrix dots(columns, rows);
        // These dots are uneven both ways: the top row has two side by side at its left end, and
        // the bottom row gets a single one below, so neither flip can give the same pattern back.
        dots.SetDot(0, 0, true);
        dots.SetDot(1, 0, true);
        dots.SetDot(0, 1, true);
        // The bottom dot moves one column on with each pattern; the remainder keeps it inside the
        // matrix when there are more patterns than columns.
        dots.SetDot(i % columns, rows - 1, true);
        patterns.push_back(dots);
    }
    return patterns;
}

// Turns the names used in the test tables into buttons. Those the editor area hands out are
// returned directly, the rest are searched for on the tab page.
QAbstractButton* Control(TFrmMain& window, bool digits, const QString& name)
{
    TPatternEditorArea& area = digits ? window.BigArea() : window.DowArea();
    const TEditingButtons& editing = area.Editing();
    if (name == u"Clear")
        return editing.Clear;
    if (name == u"Invert")
        return editing.Invert;
    if (name == u"Flip left-right")
        return editing.FlipLeftRight;
    if (name == u"Flip top-bottom")
        return editing.FlipTopBottom;
    if (name == u"Paste")
        return area.Paste();
    // The move buttons are known only by their place in the list, so indexes 0 and 6 must follow
    // any change in its order.
    if (name == u"Shift up")
        return area.Moves()[0];
    if (name == u"Rotate left")
        return area.Moves()[6];
    // Reached for "Revert" and "Mirror", which are found by accessible name. Only the editor's own
    // page is searched, so the other editor's button of the same name cannot be returned.
    QWidget* page = window.PageControl()->widget(digits ? 2 : 1);
    for (QPushButton* button : page->findChildren<QPushButton*>())
        if (button->accessibleName() == name)
            return button;
    // An unknown name gives null, which the tooltip test checks before it uses the button.
    return nullptr;
}

} // namespace

// Qt Test keeps column values in QVariants, so this function type must be declared to the meta
// type system before it can be a column.
Q_DECLARE_METATYPE(TChange)

class TestWholeSetControls : public QObject {
    Q_OBJECT
private slots:
    void shiftActsOnTheWholeSetAsOneStep_data();
    void shiftActsOnTheWholeSetAsOneStep();
    void tooltipsNameTheWholeSetKeys_data();
    void tooltipsNameTheWholeSetKeys();
};

void TestWholeSetControls::shiftActsOnTheWholeSetAsOneStep_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QKeySequence>("key"); // empty: Shift with a click on the control
    QTest::addColumn<TChange>("change");
    QTest::addColumn<QString>("stepText");
    // Each call adds one row for the days and one for the digits, so a control is tested in both
    // editors with the same expectations.
    const auto row = [](const char* name, const char* control, QKeySequence key, const TChange& change,
                        const char* stepText) {
        for (const bool digits : {false, true})
            QTest::addRow("%s %s", digits ? "digits" : "days", name)
                << digits << QString::fromLatin1(control) << key << change << QString::fromLatin1(stepText);
    };
    const QKeySequence click;
    row("clear, click", "Clear", click, [](TLcdMatrix& m) { m.Clear(); }, "Clear all");
    row("clear, key", "Clear", QKeySequence(Qt::SHIFT | Qt::Key_Delete), [](TLcdMatrix& m) { m.Clear(); }, "Clear all");
    row("invert, click", "Invert", click, [](TLcdMatrix& m) { m.Invert(); }, "Invert all");
    row("invert, key", "Invert", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), [](TLcdMatrix& m) { m.Invert(); },
        "Invert all");
    row("flip left-right, click", "Flip left-right", click, [](TLcdMatrix& m) { m.FlipLeftRight(); },
        "Flip left-right all");
    row("flip top-bottom, key", "Flip top-bottom", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J),
        [](TLcdMatrix& m) { m.FlipTopBottom(); }, "Flip top-bottom all");
    row("shift up, click", "Shift up", click, [](TLcdMatrix& m) { m.ShiftUp(false); }, "Shift up all");
    // True makes the move a rotation, while the shift above passes false.
    row("rotate left, click", "Rotate left", click, [](TLcdMatrix& m) { m.ShiftLeft(true); }, "Rotate left all");
    // Paste and Revert do not change each pattern by a rule of its own, so their function does
    // nothing and the test works out the expected set itself.
    row("paste, click", "Paste", click, [](TLcdMatrix&) {}, "Paste to all");
    row("paste, key", "Paste", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V), [](TLcdMatrix&) {}, "Paste to all");
    row("revert, click", "Revert", click, [](TLcdMatrix&) {}, "Revert all");
    row("revert, key", "Revert", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), [](TLcdMatrix&) {}, "Revert all");
}

void TestWholeSetControls::shiftActsOnTheWholeSetAsOneStep()
{
    QFETCH(bool, digits);
    QFETCH(QString, control);
    QFETCH(QKeySequence, key);
    QFETCH(TChange, change);
    QFETCH(QString, stepText);
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    TPatternDocument& document = editor.Model;
    const TPatterns start = Distinct(document.Count(), editor.Columns(), editor.Rows());
    SetPatterns(editor, start);
    // The rows with a key need the active window, as shortcuts are not delivered otherwise.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.PageControl()->setCurrentIndex(editor.Tab);
    document.Select(2);

    TPatterns expected = start;
    // Each branch ends with pattern 2 selected, because the checks below expect the selection
    // there and compare the edit LCD with it.
    if (control == u"Paste") {
        // Every pattern becomes the one copied.
        document.Select(4);
        document.Copy();
        document.Select(2);
        // Pattern 4 was copied while pattern 2 is selected, so the result shows that the clipboard
        // fills the set and not the current pattern.
        expected.assign(start.size(), start[4]);
    } else if (control == u"Revert") {
        // Every pattern as last read: changes to two of them, each a step, go.
        document.Invert();
        document.Select(5);
        document.FlipLeftRight();
        document.Select(2);
    } else {
        for (TLcdMatrix& dots : expected)
            change(dots);
    }
    // Taken after the preparation, since Undo must lead back to this state and not to the start.
    // In the Revert rows it still has pattern 2 inverted and pattern 5 flipped.
    const TPatterns before = document.Patterns();
    // Revert's two preparing steps are already counted here, so the one step more expected below
    // is that of the tested action alone, however many patterns it changes.
    const int steps = document.History().count();

    if (key.isEmpty())
        QTest::mouseClick(Control(window, digits, control), Qt::LeftButton, Qt::ShiftModifier);
    else
        QTest::keySequence(&window, key);
    QCOMPARE(document.Patterns(), expected);
    QCOMPARE(document.History().count(), steps + 1);
    QCOMPARE(document.History().undoText(), stepText);
    QCOMPARE(document.Selected(), 2);
    QCOMPARE(editor.Edit.Matrix(), expected[2]);

    // A single click must restore every pattern; if the action were stored as one step for each
    // pattern, only one of them would come back.
    QTest::mouseClick((digits ? window.BigArea() : window.DowArea()).Editing().Undo, Qt::LeftButton);
    QCOMPARE(document.Patterns(), before);
    // The other editor's patterns are another set.
    QCOMPARE(Editor(window, !digits).Model.History().count(), 0);
}

void TestWholeSetControls::tooltipsNameTheWholeSetKeys_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    for (const bool digits : {false, true}) {
        const char* kind = digits ? "digits" : "days";
        QTest::addRow("%s clear", kind) << digits << "Clear" << "Shift+Del";
        QTest::addRow("%s invert", kind) << digits << "Invert" << "Ctrl+Shift+I";
        QTest::addRow("%s flip left-right", kind) << digits << "Flip left-right" << "Ctrl+Shift+H";
        QTest::addRow("%s flip top-bottom", kind) << digits << "Flip top-bottom" << "Ctrl+Shift+J";
        QTest::addRow("%s paste", kind) << digits << "Paste" << "Ctrl+Alt+V";
        QTest::addRow("%s revert", kind) << digits << "Revert" << "Ctrl+Shift+R";
        // The moves' tooltips are checked for a phrase about Shift instead of a key combination.
        QTest::addRow("%s shift up", kind) << digits << "Shift up" << "with Shift, all";
        // A control that is not in the whole-set table above; its tooltip is checked for its plain
        // key.
        QTest::addRow("%s mirror", kind) << digits << "Mirror" << "(M)";
    }
}

void TestWholeSetControls::tooltipsNameTheWholeSetKeys()
{
    QFETCH(bool, digits);
    QFETCH(QString, control);
    QFETCH(QString, key);
    TMainWindowFixture app;
    app.Start();
    QAbstractButton* button = Control(*app.Window, digits, control);
    QVERIFY(button);
    // Only a part of the tooltip is compared, so its other words may change freely, and a failure
    // prints the whole text.
    QVERIFY2(button->toolTip().contains(key), qPrintable(button->toolTip()));
}

QTEST_MAIN(TestWholeSetControls)
#include "tst_WholeSetControls.moc"
