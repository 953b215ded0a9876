// Undo and redo, clear, invert, the flips, keyboard drawing and the editing shortcuts of both
// editors, driven through the real main window.
#include "EditorView.h"
#include "LcdPixels.h"
#include "MainWindowFixture.h"
#include "OutsidePictures.h"
#include "PatternSets.h"
#include "document/TPatternDocument.h"
#include "window/editors/TPatternEditorArea.h"
#include "window/letters/TLetterFields.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "window/patterns/TPatternFiles.h"
#include "tools/SampleSet.h"
#include "window/watches/TWatchList.h"
#include "window/PathText.h"
#include "window/wristapp/TWristappArea.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <map>

namespace {

using TPatterns = std::vector<kalivo::TLcdMatrix>;

// The label colour VerifyShown expects on the selected pattern; the other labels must be black.
const QColor kGreen(0, 128, 0);

// Each case once for the day-of-week editor and once for the big-digit editor.
void BothEditors()
{
    // The column name has to match the QFETCH(bool, digits) in the tests that take their rows from
    // here.
    QTest::addColumn<bool>("digits");
    QTest::newRow("days") << false;
    QTest::newRow("digits") << true;
}

// Hands back a reference to the buttons the area itself holds, so it is good only as long as the
// window of the fixture.
const TEditingButtons& Buttons(TFrmMain& window, bool digits)
{
    return digits ? window.BigArea().Editing() : window.DowArea().Editing();
}

// Copies the matrices out of the live patterns in their order. The tests keep the result as a
// snapshot and compare it after later edits, so it must not hold pointers into the editor.
TPatterns PatternsOf(const TEditorView& editor)
{
    TPatterns patterns;
    for (const TLcd* pattern : editor.Patterns)
        patterns.push_back(pattern->Matrix());
    return patterns;
}

// Gives every pattern its own picture behind the editor's back, as reading would, then selects one.
TPatterns FillPatterns(TEditorView& editor, int selected)
{
    // All patterns start from the same asymmetric picture, and two dots that depend on the index
    // are lit on top. Pattern 1, for example, gets column 1 of the bottom row and row 1 of the
    // middle column. An edit that lands on the wrong pattern then shows up when the lists are
    // compared.
    for (std::size_t i = 0; i < editor.Patterns.size(); ++i) {
        kalivo::TLcdMatrix dots = Asymmetric(editor.Columns(), editor.Rows());
        dots.SetDot(static_cast<int>(i) % editor.Columns(), editor.Rows() - 1, true);
        dots.SetDot(editor.Columns() / 2, static_cast<int>(i) % editor.Rows(), true);
        SetPattern(editor, i, dots);
    }
    // Selecting comes after the direct writes, since VerifyShown expects the editing matrix to
    // equal the selected pattern.
    QTest::mouseClick(editor.Labels[static_cast<std::size_t>(selected)], Qt::LeftButton);
    // As reading would: nothing unsaved.
    editor.Model.MarkSaved();
    // This is the starting point the tests compare with after an undo.
    return PatternsOf(editor);
}

// Every pattern as given, the selected one's label green, the editor equal to it, and every picture showing its dots.
void VerifyShown(const TEditorView& editor, const TPatterns& expected, int selected)
{
    // Comparing the whole lists first also settles that they have the same length, so the indexes
    // in the loop below fit both. A failed QCOMPARE leaves only this function: the test counts as
    // failed, but its caller runs on.
    QCOMPARE(PatternsOf(editor), expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The matrix alone would not show a missed repaint, so the dots are also read back from
        // the picture.
        QCOMPARE(ShownDots(*editor.Patterns[i]), expected[i]);
        QCOMPARE(editor.Labels[i]->Color(), int(i) == selected ? kGreen : QColor(Qt::black));
    }
    QCOMPARE(editor.Model.Selected(), selected);
    // The large editing matrix is separate from the small pattern, so its dots and its picture are
    // checked on their own.
    QCOMPARE(editor.Edit.Matrix(), expected[static_cast<std::size_t>(selected)]);
    QCOMPARE(ShownDots(editor.Edit), expected[static_cast<std::size_t>(selected)]);
}

// A pattern file of that kind whose patterns all differ from what FillPatterns gives.
QString WritePatternFile(const TMainWindowFixture& app, bool digits)
{
    // The text comes from the program's own format functions, so the file follows the format of
    // the chosen kind. Each pattern in it has a single dot, placed by its index.
    std::string text;
    if (digits) {
        kalivo::DigitPatterns patterns = kalivo::BlankDigits();
        // Digit k has its dot in row k; the row is not wrapped as the column is, so this relies on
        // a digit having at least as many rows as there are digits.
        for (int k = 0; k < kalivo::kDigitCount; ++k)
            patterns[k].SetDot(k % kalivo::kDigitColumns, k, true);
        text = kalivo::FormatBigPatternFile(patterns);
    } else {
        kalivo::DayPatterns patterns = kalivo::BlankDays();
        // For the days it is the other way round: the day number is the column, unwrapped, and the
        // row wraps.
        for (int d = 0; d < kalivo::kDayCount; ++d)
            patterns[d].SetDot(d, d % kalivo::kDayRows, true);
        text = kalivo::FormatDowPatternFile(patterns);
    }
    // The two kinds of file differ in their extension as well as in their text.
    const QString path = app.File(digits ? QStringLiteral("patterns.gbd") : QStringLiteral("patterns.gdw"));
    QFile file(path);
    // A short write counts as a failure too. On success the file is closed when it goes out of
    // scope at the return, so the window finds it complete when it opens the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) != qint64(text.size()))
        qFatal("cannot write the pattern file");
    return path;
}

// Finds a button by its accessible name, which is why the operation names in the data tables must
// match those names letter for letter. An unknown name ends the whole run through qFatal, which
// does not return, so callers need no null check.
QToolButton* ToolButton(TFrmMain& window, bool digits, const QString& name)
{
    for (QToolButton* button : Buttons(window, digits).All())
        if (button->accessibleName() == name)
            return button;
    qFatal("no tool button %s", qPrintable(name));
}

// Runs one change by its control; the Load answers the file dialog with a fresh pattern file.
void RunOperation(TMainWindowFixture& app, TEditorView& editor, bool digits, const QString& operation)
{
    // The names that need special handling come first, and what is left is taken as the name of a
    // tool button. An operation added to a table therefore works without a change here if its
    // button carries that accessible name.
    TFrmMain& window = *app.Window;
    const QStringList parts = operation.split(u' ');
    if (operation == u"press") {
        // A press toggles the dot under it, so it changes the pattern whether the cell was lit or
        // not.
        QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(2, 1));
    } else if (operation == u"Paste") {
        // Nothing has been copied at this point in the undo test, so the paste puts a blank
        // pattern over the selected one, which is still a change.
        QTest::mouseClick(editor.Paste, Qt::LeftButton);
    } else if (operation == u"Load patterns") {
        // The answer has to be in place before the click, because the file dialog is asked for
        // while the click is handled.
        app.Dialogs->FileAnswers = {WritePatternFile(app, digits)};
        QTest::mouseClick(digits ? window.PatternFiles().BtLoadBig() : window.PatternFiles().BtLoad(), Qt::LeftButton);
    } else if (parts.size() == 2 && (parts[0] == u"Shift" || parts[0] == u"Rotate")) {
        // The first word is checked as well as the number of parts, since "Flip left-right" also
        // splits in two but belongs to the tool buttons.
        QTest::mouseClick(editor.Moves[static_cast<std::size_t>(MoveIndex(parts[0], parts[1]))], Qt::LeftButton);
    } else {
        QTest::mouseClick(ToolButton(window, digits, operation), Qt::LeftButton);
    }
}

// Brings the window, the tab and the focus into the state that key events need. The order matters:
// keyboard focus counts only in an active window, and switching the tab moves the focus by itself,
// so the wanted widget gets it last.
void ActivateOn(TFrmMain& window, int tab, QWidget* focus)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.PageControl()->setCurrentIndex(tab);
    focus->setFocus();
    QCOMPARE(QApplication::focusWidget(), focus);
}

} // namespace

// Qt Test runs the private slots one by one, and a slot whose name ends in _data fills the table
// for its partner. The test bodies build their own TMainWindowFixture, so history, clipboard
// pattern and saved state of one row do not reach the next. Most rows deal with one editor, chosen
// by the "digits" column.
class TestEditingTools : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoRestoreTheExactDots_data();
    void undoAndRedoRestoreTheExactDots();
    void operationsGiveTheirDots_data();
    void operationsGiveTheirDots();
    void manyLevelsAndUndoButtons_data();
    void manyLevelsAndUndoButtons();
    void unsavedQuestionFollowsTheHistory_data();
    void unsavedQuestionFollowsTheHistory();
    void editsThatChangeNoDotAreNoStep_data();
    void editsThatChangeNoDotAreNoStep();
    void readingTheWristappSavesNothing_data();
    void readingTheWristappSavesNothing();
    void unsavedMeansDifferentFromTheSavedPoint_data();
    void unsavedMeansDifferentFromTheSavedPoint();
    void startUpHasNothingToUndo();
    void keyboardDrawingStopsAtTheEdges_data();
    void keyboardDrawingStopsAtTheEdges();
    void cursorShowsOnlyWithFocus();
    void tabReachesTheMatrixAfterThePanelsButtons_data();
    void tabReachesTheMatrixAfterThePanelsButtons();
    void shortcutsActOnTheShownEditorOutsideLetterFields_data();
    void shortcutsActOnTheShownEditorOutsideLetterFields();
    void copyAndPasteKeysActOnTheShownEditorOutsideLetterFields_data();
    void copyAndPasteKeysActOnTheShownEditorOutsideLetterFields();
    void replaceAllIsOneStepThatMarksChanged();
    void replaceAllKeepsEachPatternsSize();
};

// Crosses both editors with fifteen operations: a press, a paste, eight moves, four tool buttons
// and a load, which makes thirty rows. The names are the ones RunOperation understands.
void TestEditingTools::undoAndRedoRestoreTheExactDots_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("operation");
    QStringList operations{QStringLiteral("press"), QStringLiteral("Paste")};
    for (const char* group : {"Shift", "Rotate"})
        for (const char* letter : {"U", "D", "L", "R"})
            operations << QStringLiteral("%1 %2").arg(QLatin1String(group), QLatin1String(letter));
    operations << QStringLiteral("Clear") << QStringLiteral("Invert") << QStringLiteral("Flip left-right")
               << QStringLiteral("Flip top-bottom") << QStringLiteral("Load patterns");
    for (bool digits : {false, true})
        for (const QString& operation : operations)
            QTest::addRow("%s: %s", digits ? "digits" : "days", qPrintable(operation)) << digits << operation;
}

// Takes snapshots before and after one operation and checks that Undo and Redo switch exactly
// between the two, in the patterns as well as on screen.
void TestEditingTools::undoAndRedoRestoreTheExactDots()
{
    QFETCH(bool, digits);
    QFETCH(QString, operation);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const TEditingButtons& buttons = Buttons(window, digits);
    const TPatterns before = FillPatterns(editor, 3);
    // After a Load the first pattern is selected, and undoing it shows that pattern too.
    const int selected = operation == u"Load patterns" ? 0 : 3;
    // Also shows that the direct writes of FillPatterns have left no step in the history.
    QVERIFY(!buttons.Undo->isEnabled());

    RunOperation(app, editor, digits, operation);
    const TPatterns after = PatternsOf(editor);
    // Without a real change the comparisons after Undo and Redo would hold even if the buttons did
    // nothing.
    QVERIFY(after != before);
    VerifyShown(editor, after, selected);
    QVERIFY(buttons.Undo->isEnabled());
    QVERIFY(!buttons.Redo->isEnabled());

    // Another pattern is selected meanwhile: undo shows the one the step changed.
    QTest::mouseClick(editor.Labels[5], Qt::LeftButton);
    QTest::mouseClick(buttons.Undo, Qt::LeftButton);
    // Expects the selection to have moved back from pattern 5, along with the dots.
    VerifyShown(editor, before, selected);
    QVERIFY(!buttons.Undo->isEnabled());
    QVERIFY(buttons.Redo->isEnabled());

    QTest::mouseClick(editor.Labels[5], Qt::LeftButton);
    QTest::mouseClick(buttons.Redo, Qt::LeftButton);
    VerifyShown(editor, after, selected);
    QVERIFY(!buttons.Redo->isEnabled());
    // Every picture-changing step marks the patterns changed, except a Load, which counts as saved.
    QCOMPARE(editor.Dirty(), operation != u"Load patterns");
}

// Four tool buttons on both editors, eight rows.
void TestEditingTools::operationsGiveTheirDots_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("operation");
    for (bool digits : {false, true})
        for (const char* operation : {"Clear", "Invert", "Flip left-right", "Flip top-bottom"})
            QTest::addRow("%s: %s", digits ? "digits" : "days", operation) << digits << QString::fromLatin1(operation);
}

// Works out the result of each tool by hand from two known dots and compares it with what the
// button gives, for the selected pattern and for the untouched ones.
void TestEditingTools::operationsGiveTheirDots()
{
    QFETCH(bool, digits);
    QFETCH(QString, operation);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const int columns = editor.Columns();
    const int rows = editor.Rows();
    // Two dots in the top-left corner, on different rows and columns.
    kalivo::TLcdMatrix dots(columns, rows);
    dots.SetDot(0, 0, true);
    dots.SetDot(1, 2, true);
    QTest::mouseClick(editor.Labels[2], Qt::LeftButton);
    SetPattern(editor, 2, dots);
    QTest::mouseClick(editor.Labels[2], Qt::LeftButton);
    editor.Model.MarkSaved();
    // Taken after pattern 2 is set, so it holds the full starting state; only entry 2 is exchanged
    // for the expected result further down.
    const TPatterns others = PatternsOf(editor);

    // Stays blank for Clear, which has no branch of its own below.
    kalivo::TLcdMatrix expected(columns, rows);
    if (operation == u"Invert") {
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                expected.SetDot(c, r, !dots.GetDot(c, r));
    } else if (operation == u"Flip left-right") {
        // A left-right flip sends column c to columns - 1 - c and keeps the row: (0, 0) goes to
        // the last column, and (1, 2) to the last but one.
        expected.SetDot(columns - 1, 0, true);
        expected.SetDot(columns - 2, 2, true);
    } else if (operation == u"Flip top-bottom") {
        // A top-bottom flip sends row r to rows - 1 - r and keeps the column, so row 0 becomes the
        // last row and row 2 becomes rows - 3.
        expected.SetDot(0, rows - 1, true);
        expected.SetDot(1, rows - 3, true);
    }
    QTest::mouseClick(ToolButton(window, digits, operation), Qt::LeftButton);

    TPatterns patterns = others;
    patterns[2] = expected;
    VerifyShown(editor, patterns, 2);
    QVERIFY(editor.Dirty());
    // The two editors keep their unsaved state apart: a change in one must not mark the other.
    QVERIFY(!Editor(window, !digits).Dirty());
}

void TestEditingTools::manyLevelsAndUndoButtons_data()
{
    BothEditors();
}

// Builds a history of sixteen steps, walks it back to the start and compares the patterns at each
// recorded state on the way.
void TestEditingTools::manyLevelsAndUndoButtons()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const TEditingButtons& buttons = Buttons(window, digits);
    // A drawing over several patterns, one state after each step.
    std::vector<TPatterns> states{PatternsOf(editor)};
    // Twelve presses go round patterns 0 to 3. After steps 2, 5, 8 and 11 a rotate follows, so
    // those rounds add two steps to the history but only one entry to the states.
    for (int step = 0; step < 12; ++step) {
        QTest::mouseClick(editor.Labels[static_cast<std::size_t>(step % 4)], Qt::LeftButton);
        QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(step % editor.Columns(), step % editor.Rows()));
        if (step % 3 == 2)
            QTest::mouseClick(editor.Moves[static_cast<std::size_t>(MoveIndex(QStringLiteral("Rotate"), QStringLiteral("L")))],
                              Qt::LeftButton);
        states.push_back(PatternsOf(editor));
    }
    // Step 11 ended with a rotate, so that is the step the tooltip has to name.
    QCOMPARE(buttons.Undo->toolTip(), QStringLiteral("Undo Rotate left (Ctrl+Z)"));
    // Entry n was recorded after step n - 1, so the rounds with a rotate are the entries 3, 6, 9
    // and 12. Going down from 12, those take two undos and the others one. Entry 0 is the state
    // before any step and is checked after the loop.
    for (std::size_t state = states.size() - 1; state > 0; --state) {
        QCOMPARE(PatternsOf(editor), states[state]);
        QTest::mouseClick(buttons.Undo, Qt::LeftButton);
        if (state % 3 == 0) // the rotate after the press
            QTest::mouseClick(buttons.Undo, Qt::LeftButton);
    }
    QCOMPARE(PatternsOf(editor), states[0]);
    QVERIFY(!buttons.Undo->isEnabled());
    // The start counts as saved, so undoing every step leaves nothing unsaved.
    QVERIFY(!editor.Dirty());
    // With no step left the tooltip drops the name of the step and keeps the shortcut. Redo now
    // names the very first press.
    QCOMPARE(buttons.Undo->toolTip(), QStringLiteral("Undo (Ctrl+Z)"));
    QCOMPARE(buttons.Redo->toolTip(), QStringLiteral("Redo Draw (Ctrl+Y, Ctrl+Shift+Z)"));

    // A new change after undoing drops what could have been redone.
    QTest::mouseClick(buttons.Redo, Qt::LeftButton);
    // One of the sixteen steps has just been redone, so fifteen could still follow; the Invert has
    // to discard them all.
    QTest::mouseClick(ToolButton(window, digits, QStringLiteral("Invert")), Qt::LeftButton);
    QVERIFY(!buttons.Redo->isEnabled());
}

// With "saveFirst" the saved point lies one step into the history, so there is a state before it
// as well as after it.
void TestEditingTools::unsavedQuestionFollowsTheHistory_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<bool>("saveFirst");
    QTest::newRow("days, as started") << false << false;
    QTest::newRow("days, after Save patterns") << false << true;
    QTest::newRow("digits, as started") << true << false;
    QTest::newRow("digits, after Save patterns") << true << true;
}

// Moves back and forth over the saved point and checks that closing the window asks only when the
// patterns are away from it.
void TestEditingTools::unsavedQuestionFollowsTheHistory()
{
    QFETCH(bool, digits);
    QFETCH(bool, saveFirst);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const TEditingButtons& buttons = Buttons(window, digits);
    // Presses cells of the top row. The calls use columns 0, 1 and 2, so no press takes back an
    // earlier one.
    const auto press = [&](int column) {
        QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(column, 0));
    };
    if (saveFirst) {
        press(0);
        // Any file name will do, as the file is not read again here.
        app.Dialogs->FileAnswers = {app.File(QStringLiteral("saved.pattern"))};
        QTest::mouseClick(digits ? window.PatternFiles().BtSaveBig() : window.PatternFiles().BtSave(), Qt::LeftButton);
        QVERIFY(!editor.Dirty());
    }
    // Two steps past the saved point: the first undo still leaves one of them, and the second
    // arrives exactly at the saved patterns.
    press(1);
    press(2);
    QVERIFY(editor.Dirty());
    QTest::mouseClick(buttons.Undo, Qt::LeftButton);
    QVERIFY(editor.Dirty());
    QTest::mouseClick(buttons.Undo, Qt::LeftButton);
    QVERIFY(!editor.Dirty());
    // The close is accepted without a question, since the patterns are back where they were saved.
    QVERIFY(window.close());
    QVERIFY(app.Dialogs->Questions.isEmpty());

    // An accepted close hides the window, so it has to be shown again before the next clicks.
    window.show();
    if (saveFirst) {
        // Undoing past the save changes the patterns again.
        QTest::mouseClick(buttons.Undo, Qt::LeftButton);
        QVERIFY(editor.Dirty());
        // Leads forward again to the saved point, so that the redo below starts from the same
        // place in all four rows.
        QTest::mouseClick(buttons.Redo, Qt::LeftButton);
        QVERIFY(!editor.Dirty());
    }
    // Brings back the press in column 1, which is one step past the saved point.
    QTest::mouseClick(buttons.Redo, Qt::LeftButton);
    QVERIFY(editor.Dirty());
    QVERIFY(!window.close());
    // The whole list is compared, so the question must have come exactly once, and not at the
    // first close either.
    QCOMPARE(app.Dialogs->Questions, QStringList{QStringLiteral("Patterns not saved !\r\nContinue ?")});
}

// Thirteen controls, both editors, with and without an earlier change: fifty-two rows. Invert and
// a press are left out because they change a dot on whatever pattern they meet.
void TestEditingTools::editsThatChangeNoDotAreNoStep_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("unsaved");
    // Each control with a pattern on which it changes no dot.
    QList<std::pair<QString, QString>> cases;
    for (const char* group : {"Shift", "Rotate"})
        for (const char* letter : {"U", "D", "L", "R"})
            cases.append({QStringLiteral("%1 %2").arg(QLatin1String(group), QLatin1String(letter)), QStringLiteral("blank")});
    cases.append({QStringLiteral("Clear"), QStringLiteral("blank")});
    cases.append({QStringLiteral("Paste"), QStringLiteral("the copied one")});
    cases.append({QStringLiteral("Flip left-right"), QStringLiteral("symmetric left to right")});
    cases.append({QStringLiteral("Flip top-bottom"), QStringLiteral("symmetric top to bottom")});
    cases.append({QStringLiteral("Import picture"), QStringLiteral("the picture's")});
    for (bool digits : {false, true})
        for (const auto& [operation, start] : cases)
            for (bool unsaved : {false, true})
                QTest::addRow("%s: %s on %s, %s", digits ? "digits" : "days", qPrintable(operation), qPrintable(start),
                              unsaved ? "after a change" : "as started")
                    << digits << operation << start << unsaved;
}

// Runs a control on a pattern it cannot change and checks that the history, the unsaved state and
// the tooltips stay as they were, whether or not there was a step before.
void TestEditingTools::editsThatChangeNoDotAreNoStep()
{
    QFETCH(bool, digits);
    QFETCH(QString, operation);
    QFETCH(QString, start);
    QFETCH(bool, unsaved);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const TEditingButtons& buttons = Buttons(window, digits);
    const int columns = editor.Columns();
    const int rows = editor.Rows();
    kalivo::TLcdMatrix dots(columns, rows);
    if (start == u"symmetric left to right") {
        // Mirrored pairs: column 1 with columns - 2 in row 0, and the two outer columns in row 2.
        // The rows differ from each other, so only a left-right flip is sure to leave the picture
        // alone.
        dots.SetDot(1, 0, true);
        dots.SetDot(columns - 2, 0, true);
        dots.SetDot(0, 2, true);
        dots.SetDot(columns - 1, 2, true);
    } else if (start == u"symmetric top to bottom") {
        // The same idea turned round: row 1 pairs with rows - 2 in column 1, and the first row
        // with the last in column 3.
        dots.SetDot(1, 1, true);
        dots.SetDot(1, rows - 2, true);
        dots.SetDot(3, 0, true);
        dots.SetDot(3, rows - 1, true);
    } else if (start != u"blank") {
        // For Paste and the picture import any pattern would do; an asymmetric one also shows a
        // result that is shifted or mirrored.
        dots = Asymmetric(columns, rows);
    }
    SetPattern(editor, 2, dots);
    editor.Model.MarkSaved();
    if (unsaved) {
        // The earlier change is made on pattern 5, so pattern 2 keeps the dots on which the
        // control has no effect.
        QTest::mouseClick(editor.Labels[5], Qt::LeftButton);
        QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(1, 1));
    }
    QTest::mouseClick(editor.Labels[2], Qt::LeftButton);
    const TPatterns before = PatternsOf(editor);
    // Kept because in the "after a change" rows Undo is enabled anyway; a needless extra step
    // would be seen only by its name in the tooltip.
    const QString undoTip = buttons.Undo->toolTip();
    QCOMPARE(editor.Dirty(), unsaved);
    QCOMPARE(buttons.Undo->isEnabled(), unsaved);

    const QStringList parts = operation.split(u' ');
    if (parts[0] == u"Shift" || parts[0] == u"Rotate") {
        QTest::mouseClick(editor.Moves[static_cast<std::size_t>(MoveIndex(parts[0], parts[1]))], Qt::LeftButton);
    } else if (operation == u"Paste") {
        // Copying the pattern first makes the paste put the same dots back over it.
        QTest::mouseClick(editor.Copy, Qt::LeftButton);
        QTest::mouseClick(editor.Paste, Qt::LeftButton);
    } else if (operation == u"Import picture") {
        const QString picture = app.File(QStringLiteral("same.png"));
        QFile file(picture);
        // The picture is drawn from the patterns as they are now, so importing it must yield the
        // same dots for all of them, not just for the selected one.
        const QByteArray bytes = Encoded(DrawnDots(PreviewOf(before), QImage::Format_RGB32, Qt::black, Qt::white), "PNG");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        // Closed by hand because the object is still in scope when the window reads the picture;
        // unwritten bytes would be missing from it.
        file.close();
        app.Dialogs->FileAnswers = {picture};
        QTest::mouseClick(digits ? window.BigArea().BtPicture() : window.DowArea().BtPicture(), Qt::LeftButton);
        // An import that was turned down with a message would leave the dots alone too, so the
        // absence of messages is checked here.
        QCOMPARE(app.Dialogs->Informations, QStringList());
    } else {
        QTest::mouseClick(ToolButton(window, digits, operation), Qt::LeftButton);
    }

    VerifyShown(editor, before, 2);
    QCOMPARE(editor.Dirty(), unsaved);
    // The window's overall state must agree with the editor's own.
    QCOMPARE(window.PatternsDirty(), unsaved);
    QCOMPARE(buttons.Undo->isEnabled(), unsaved);
    QCOMPARE(buttons.Undo->toolTip(), undoTip);
    QVERIFY(!buttons.Redo->isEnabled());
}

void TestEditingTools::readingTheWristappSavesNothing_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("asks");
    for (bool digits : {false, true}) {
        // Adds one row for the current editor: the steps to take in order, and whether closing
        // must ask in the end.
        const auto row = [digits](const char* name, const QStringList& steps, bool asks) {
            QTest::addRow("%s: %s", digits ? "digits" : "days", name) << digits << steps << asks;
        };
        row("read as started", {"read"}, false);
        row("read after a change", {"press", "read"}, true);
        // The saved file has the pressed dot and the patterns read do not, yet nothing is asked: a
        // read keeps the unsaved state it finds, and after the save that was clean.
        row("read after a change and its save", {"press", "save", "read"}, false);
        // The undo takes back the read, so the unsaved press is there again. A second undo, in the
        // next row, takes back the press as well and reaches the start.
        row("read after a change, then undone", {"press", "read", "undo"}, true);
        row("read after a change, both undone", {"press", "read", "undo", "undo"}, false);
        row("read twice after a change", {"press", "read", "press", "read"}, true);
    }
}

// "Set Wristapp location" on the wristapp already found reads it again: that replaces the
// patterns as one step, but saves none of them.
void TestEditingTools::readingTheWristappSavesNothing()
{
    QFETCH(bool, digits);
    QFETCH(QStringList, steps);
    QFETCH(bool, asks);

    TMainWindowFixture app;
    // Has to come before Start, which is when the window reads the wristapp.
    kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    // What start-up read; every later read must bring back exactly these patterns.
    const TPatterns read = PatternsOf(editor);
    for (const QString& step : steps) {
        if (step == u"press") {
            QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(1, 1));
        } else if (step == u"save") {
            app.Dialogs->FileAnswers = {app.File(QStringLiteral("saved.pattern"))};
            QTest::mouseClick(digits ? window.PatternFiles().BtSaveBig() : window.PatternFiles().BtSave(),
                              Qt::LeftButton);
        } else if (step == u"undo") {
            QTest::mouseClick(Buttons(window, digits).Undo, Qt::LeftButton);
        } else {
            // Noted just before the read, to check that the read changes the dots but not this
            // answer.
            const bool unsaved = window.PatternsDirty();
            // Choosing the path already in use makes the window read the same wristapp a second
            // time.
            app.Dialogs->FileAnswers = {window.State().WristappPath};
            QTest::mouseClick(window.Wristapp().SBSetWristappLoc(), Qt::LeftButton);
            QCOMPARE(PatternsOf(editor), read);
            QCOMPARE(window.PatternsDirty(), unsaved);
        }
    }
    // A read or save that failed with a message would make the checks below meaningless.
    QCOMPARE(app.Dialogs->Errors, QStringList());
    QCOMPARE(window.PatternsDirty(), asks);
    QCOMPARE(window.close(), !asks);
    QCOMPARE(app.Dialogs->Questions,
             asks ? QStringList{QStringLiteral("Patterns not saved !\r\nContinue ?")} : QStringList{});
}

// Ten sequences for each editor. The names of the steps are those the test below understands;
// anything it does not know it takes as a read.
void TestEditingTools::unsavedMeansDifferentFromTheSavedPoint_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("asks");
    for (bool digits : {false, true}) {
        const auto row = [digits](const char* name, const QStringList& steps, bool asks) {
            QTest::addRow("%s: %s", digits ? "digits" : "days", name) << digits << steps << asks;
        };
        // Both presses hit cell (1, 1), so the second one toggles the dot back to where it was.
        row("a dot drawn and drawn again", {"press", "press"}, false);
        row("Revert of the one pattern changed", {"press", "revert"}, false);
        // Revert acts on the selected pattern only. Pattern 3 goes back, but the press on the
        // pattern selected before it remains, so closing still asks.
        row("Revert of one of two patterns changed", {"press", "select", "press", "revert"}, true);
        // The saved point has moved to the patterns with the first press, and Revert leads back to
        // those, not to the patterns read at start.
        row("Revert after a save", {"press", "save", "other press", "revert"}, false);
        row("back to the save by an edit", {"press", "save", "other press", "other press"}, false);
        // The second press restores the dots read at start, but the save in between made the other
        // state the saved one, so this counts as unsaved.
        row("back to the start past a save", {"press", "save", "press"}, true);
        row("Revert to the patterns loaded", {"press", "save", "other press", "load", "press", "revert"}, false);
        // After the redo the dots equal those read at start, yet closing asks: the read had
        // replaced an unsaved change, and redoing it restores that state too.
        row("a read over a change, undone and redone", {"press", "read", "undo", "redo"}, true);
        // Here the same dots are reached by drawing after the read, and then they do count as
        // equal to the saved point.
        row("a read over a change, then drawn back to it", {"press", "read", "press", "press"}, false);
        // The save takes the patterns as read; undoing the read brings back the press, which
        // differs from them.
        row("a read over a change, then saved and undone", {"press", "read", "save", "undo"}, true);
    }
}

// Whatever way the patterns come back to those last loaded or saved, or read at start, nothing
// is unsaved: Quit asks nothing.
void TestEditingTools::unsavedMeansDifferentFromTheSavedPoint()
{
    QFETCH(bool, digits);
    QFETCH(QStringList, steps);
    QFETCH(bool, asks);

    TMainWindowFixture app;
    kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    // Searches only the page of this editor's tab, so that a button of the same name elsewhere in
    // the window is not picked up.
    QPushButton* revert = nullptr;
    for (QPushButton* button : window.PageControl()->widget(editor.Tab)->findChildren<QPushButton*>())
        if (button->accessibleName() == u"Revert")
            revert = button;
    // Ends the test here if the button is missing, before a step can click a null pointer.
    QVERIFY(revert);
    // One path serves both saving and loading, so a "load" reads what the last "save" in the same
    // row has written.
    const QString file = app.File(digits ? QStringLiteral("saved.gbd") : QStringLiteral("saved.gdw"));
    for (const QString& step : steps) {
        if (step == u"press") {
            QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(1, 1));
        } else if (step == u"other press") {
            // A different cell from that of "press", so the two do not cancel each other.
            QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(3, 2));
        } else if (step == u"select") {
            // Moves to another pattern so that the following steps leave the first one changed.
            QTest::mouseClick(editor.Labels[3], Qt::LeftButton);
        } else if (step == u"revert") {
            QTest::mouseClick(revert, Qt::LeftButton);
        } else if (step == u"save" || step == u"load") {
            app.Dialogs->FileAnswers = {file};
            QPushButton* button = step == u"save"
                                      ? (digits ? window.PatternFiles().BtSaveBig() : window.PatternFiles().BtSave())
                                      : (digits ? window.PatternFiles().BtLoadBig() : window.PatternFiles().BtLoad());
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (step == u"undo" || step == u"redo") {
            QTest::mouseClick(step == u"undo" ? Buttons(window, digits).Undo : Buttons(window, digits).Redo,
                              Qt::LeftButton);
        } else {
            app.Dialogs->FileAnswers = {window.State().WristappPath};
            QTest::mouseClick(window.Wristapp().SBSetWristappLoc(), Qt::LeftButton);
        }
    }
    QCOMPARE(app.Dialogs->Errors, QStringList());
    QCOMPARE(editor.Dirty(), asks);
    // The steps touch one editor only, though a read concerns the whole wristapp; the other editor
    // must come out clean.
    QVERIFY(!Editor(window, !digits).Dirty());
    QCOMPARE(window.close(), !asks);
    QCOMPARE(app.Dialogs->Questions,
             asks ? QStringList{QStringLiteral("Patterns not saved !\r\nContinue ?")} : QStringList{});
}

// Reading the patterns at start is not an edit: neither editor may offer Undo or Redo or count as
// changed.
void TestEditingTools::startUpHasNothingToUndo()
{
    TMainWindowFixture app;
    kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    app.Start();
    for (bool digits : {false, true}) {
        TEditorView editor = Editor(*app.Window, digits);
        // Makes sure the sample patterns were read at all; blank editors would pass the checks
        // below without proving anything.
        QVERIFY(LitCount(editor.Patterns[0]->Matrix()) > 0);
        QVERIFY(!Buttons(*app.Window, digits).Undo->isEnabled());
        QVERIFY(!Buttons(*app.Window, digits).Redo->isEnabled());
        QVERIFY(!editor.Dirty());
    }
}

// Gives the arrow keys as letters, with the cell the cursor must end on, counted from 0, and the
// text of the position label, counted from 1.
void TestEditingTools::keyboardDrawingStopsAtTheEdges_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("keys"); // L, R, U, D: arrows; the cursor starts at the top-left cell
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QString>("position");
    for (bool digits : {false, true}) {
        const char* kind = digits ? "digits" : "days";
        const int columns = digits ? kalivo::kDigitColumns : kalivo::kDayColumns;
        const int rows = digits ? kalivo::kDigitRows : kalivo::kDayRows;
        // Both numbers are padded to two places, so the top-left cell reads "X= 1  Y= 1".
        const auto label = [](int column, int row) { return QStringLiteral("X=%1  Y=%2").arg(column, 2).arg(row, 2); };
        QTest::addRow("%s: left and up stay in the top-left cell", kind) << digits << "LUUL" << QPoint(0, 0) << label(1, 1);
        // The last column is columns - 1 steps away, so three of the key presses go against the
        // edge.
        QTest::addRow("%s: right past the last column", kind)
            << digits << QString(columns + 2, u'R') << QPoint(columns - 1, 0) << label(columns, 1);
        QTest::addRow("%s: down past the last row", kind)
            << digits << QString(rows + 2, u'D') << QPoint(0, rows - 1) << label(1, rows);
        // Two presses too many in each direction, then one to the left. If the surplus were
        // counted beyond the edge, the single step back would not end at columns - 2.
        QTest::addRow("%s: the bottom-right corner and one back", kind)
            << digits << QString(columns + 1, u'R') + QString(rows + 1, u'D') + u'L' << QPoint(columns - 2, rows - 1)
            << label(columns - 1, rows);
    }
}

// Walks the cursor with the arrow keys and then draws with Space, which shows where the cursor
// really is as well as what the label says.
void TestEditingTools::keyboardDrawingStopsAtTheEdges()
{
    QFETCH(bool, digits);
    QFETCH(QString, keys);
    QFETCH(QPoint, cell);
    QFETCH(QString, position);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const TPatterns before = FillPatterns(editor, 1);
    ActivateOn(window, editor.Tab, editor.EditPicture);
    // The lookup below uses at(), so a letter without an arrow throws rather than being passed
    // over.
    const std::map<QChar, Qt::Key> arrows{{u'L', Qt::Key_Left}, {u'R', Qt::Key_Right}, {u'U', Qt::Key_Up}, {u'D', Qt::Key_Down}};
    for (QChar key : keys)
        QTest::keyClick(editor.EditPicture, arrows.at(key));
    QCOMPARE(editor.Position->text(), position);
    // Moving the cursor alone must not draw.
    QCOMPARE(PatternsOf(editor), before);

    QTest::keyClick(editor.EditPicture, Qt::Key_Space);
    TPatterns expected = before;
    // Toggles rather than lights the dot, because the filled pattern may already have one in that
    // cell.
    expected[1].ToggleDot(cell.x(), cell.y());
    VerifyShown(editor, expected, 1);
    QVERIFY(editor.Dirty());
    // The same as a press there: one step, undone by one Undo.
    QTest::mouseClick(Buttons(window, digits).Undo, Qt::LeftButton);
    VerifyShown(editor, before, 1);
}

// Compares the widget as painted with the picture it holds: without focus they are equal, with
// focus the cursor is drawn on top.
void TestEditingTools::cursorShowsOnlyWithFocus()
{
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = DayEditor(window);
    // The focus goes to a label of the same tab, so the matrix is visible but does not have it.
    ActivateOn(window, editor.Tab, editor.Labels[0]);
    // Both images are converted to one format, since images of different formats could differ
    // without a visible difference.
    const QImage unfocused = editor.EditPicture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(unfocused, editor.EditPicture->Image().convertToFormat(QImage::Format_RGB32));

    // A click gives the focus and puts the cursor on the clicked cell; the keys go on from there.
    QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(4, 2));
    QCOMPARE(QApplication::focusWidget(), editor.EditPicture);
    QTest::keyClick(editor.EditPicture, Qt::Key_Right);
    // The click was on column 4, row 2, and the Right key moved on to column 5. The cursor is one
    // pixel wider and higher than the cell step, so it reaches the line where the next cell
    // begins.
    const QRect cursor(5 * editor.CellWidth(), 2 * editor.CellHeight(), editor.CellWidth() + 1, editor.CellHeight() + 1);
    QCOMPARE(editor.EditPicture->Cursor(), cursor);
    const QImage focused = editor.EditPicture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The corner pixel is enough to tell that the cursor has been painted.
    QVERIFY(focused.pixelColor(cursor.topLeft()) != unfocused.pixelColor(cursor.topLeft()));
    // The dot itself still shows through the cursor.
    QCOMPARE(ShownDots(focused, editor.Columns(), editor.Rows()), editor.Edit.Matrix());
}

void TestEditingTools::tabReachesTheMatrixAfterThePanelsButtons_data()
{
    BothEditors();
}

// Checks the focus order in two places: where a tab switch puts the focus, and where the Tab key
// goes from the panel's last button.
void TestEditingTools::tabReachesTheMatrixAfterThePanelsButtons()
{
    QFETCH(bool, digits);
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Puts the focus outside the editors first, so that it is the tab switch that has to move it.
    window.WatchList().CLBWatchType()->setFocus();
    // A tab switch takes the focus to the first of the panel's buttons, not into the matrix.
    window.PageControl()->setCurrentIndex(editor.Tab);
    QCOMPARE(QApplication::focusWidget(), digits ? window.PatternFiles().BtLoadBig() : window.PatternFiles().BtLoad());
    // The button that stands just before the matrix in the focus order differs between the two
    // panels.
    QWidget* const show = digits ? window.PatternFiles().BtShowPattern() : window.PatternFiles().BtShowDOWPattern();
    show->setFocus();
    QTest::keyClick(show, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), editor.EditPicture);
}

// Seven key sequences, with Redo having two. The letter field is tried with the day-of-week editor
// only, which gives twenty-eight rows for the days and twenty-one for the digits. The keys act
// with the focus on the matrix or the tab bar of the shown editor.
void TestEditingTools::shortcutsActOnTheShownEditorOutsideLetterFields_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("where"); // matrix, tab bar, letter field, other tab
    QTest::addColumn<bool>("acts");
    const QList<std::pair<QString, QKeySequence>> keys{
        {QStringLiteral("Clear"), QKeySequence(Qt::Key_Delete)},
        {QStringLiteral("Invert"), QKeySequence(Qt::CTRL | Qt::Key_I)},
        {QStringLiteral("Flip left-right"), QKeySequence(Qt::CTRL | Qt::Key_H)},
        {QStringLiteral("Flip top-bottom"), QKeySequence(Qt::CTRL | Qt::Key_J)},
        {QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
    };
    for (bool digits : {false, true}) {
        const QStringList places = digits ? QStringList{"matrix", "tab bar", "other tab"}
                                          : QStringList{"matrix", "tab bar", "letter field", "other tab"};
        for (const auto& [tool, key] : keys)
            for (const QString& where : places)
                QTest::addRow("%s: %s on %s", digits ? "digits" : "days", qPrintable(key.toString()), qPrintable(where))
                    << digits << tool << key << where << (where == u"matrix" || where == u"tab bar");
    }
}

// Finds out what a tool does by clicking its button, takes that back, and then checks that the
// keys give the same result or, where they must not act, none.
void TestEditingTools::shortcutsActOnTheShownEditorOutsideLetterFields()
{
    QFETCH(bool, digits);
    QFETCH(QString, tool);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, where);
    QFETCH(bool, acts);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    FillPatterns(editor, 2);
    // Something to undo, and after it something to redo.
    QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(1, 1));
    // For Redo the press is undone again, so the history holds one step that can be redone.
    if (tool == u"Redo")
        QTest::mouseClick(Buttons(window, digits).Undo, Qt::LeftButton);
    const TPatterns before = PatternsOf(editor);
    // The result of the tool's own button, for comparison.
    QTest::mouseClick(ToolButton(window, digits, tool), Qt::LeftButton);
    const TPatterns byButton = PatternsOf(editor);
    QVERIFY(byButton != before);
    // Takes back the button's work with its opposite: Redo after Undo, and Undo after everything
    // else, Redo included. The keys then start from the same patterns and have a step of the right
    // kind before them.
    QTest::mouseClick(ToolButton(window, digits, tool == u"Undo" ? QStringLiteral("Redo") : QStringLiteral("Undo")),
                      Qt::LeftButton);
    QCOMPARE(PatternsOf(editor), before);

    QWidget* focus = editor.EditPicture;
    int tab = editor.Tab;
    if (where == u"tab bar")
        focus = window.PageControl()->tabBar();
    else if (where == u"letter field")
        focus = window.LetterFields().EdLetterJD();
    if (where == u"other tab") {
        // Shows a tab other than this editor's own, where its shortcuts must leave its patterns
        // alone.
        tab = digits ? 1 : 2;
        focus = window.PageControl()->tabBar();
    }
    ActivateOn(window, tab, focus);
    // Delete removes the character after the cursor, so the cursor must stand before the letter
    // for the field's own handling to show.
    window.LetterFields().EdLetterJD()->setCursorPosition(0);
    QTest::keySequence(focus, keys);
    QCOMPARE(PatternsOf(editor), acts ? byButton : before);
    // In a letter field Delete stays the field's own key.
    if (where == u"letter field" && keys == QKeySequence(Qt::Key_Delete))
        QCOMPARE(window.LetterFields().EdLetterJD()->text(), QString());
}

// One of the two actions goes by its key and the other by its button, so a failure points to a
// single key. Four places for the days and three for the digits, tried for both keys, make
// fourteen rows.
void TestEditingTools::copyAndPasteKeysActOnTheShownEditorOutsideLetterFields_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<bool>("paste"); // which of the two goes by its key; the other by its button
    QTest::addColumn<QString>("where"); // matrix, tab bar, letter field, other tab
    QTest::addColumn<bool>("acts");
    for (bool digits : {false, true}) {
        const QStringList places = digits ? QStringList{"matrix", "tab bar", "other tab"}
                                          : QStringList{"matrix", "tab bar", "letter field", "other tab"};
        for (bool paste : {false, true})
            for (const QString& where : places)
                QTest::addRow("%s: %s on %s", digits ? "digits" : "days", paste ? "Ctrl+V" : "Ctrl+C", qPrintable(where))
                    << digits << paste << where << (where == u"matrix" || where == u"tab bar");
    }
}

// Ctrl+C and Ctrl+V do what Copy and Paste do, where the other editing keys work, and the
// buttons' tooltips name them.
void TestEditingTools::copyAndPasteKeysActOnTheShownEditorOutsideLetterFields()
{
    QFETCH(bool, digits);
    QFETCH(bool, paste);
    QFETCH(QString, where);
    QFETCH(bool, acts);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const QKeySequence copyKey(Qt::CTRL | Qt::Key_C);
    const QKeySequence pasteKey(Qt::CTRL | Qt::Key_V);
    // The tooltip names keys as the platform writes them, so the expected text is made the same
    // way.
    QVERIFY(editor.Copy->toolTip().contains(copyKey.toString(QKeySequence::NativeText)));
    QVERIFY(editor.Paste->toolTip().contains(pasteKey.toString(QKeySequence::NativeText)));

    const TPatterns before = FillPatterns(editor, 1);
    QWidget* focus = editor.EditPicture;
    int tab = editor.Tab;
    if (where == u"tab bar")
        focus = window.PageControl()->tabBar();
    else if (where == u"letter field")
        focus = window.LetterFields().EdLetterJD();
    if (where == u"other tab") {
        tab = digits ? 1 : 2;
        focus = window.PageControl()->tabBar();
    }
    const auto run = [&](QToolButton* button, const QKeySequence& key) {
        // True for the action under test: with "paste" false the Copy button gives false == false
        // and goes by its key, while the Paste button gives false == true and is clicked. With
        // "paste" true it is the reverse.
        if (paste == (button == editor.Paste)) {
            ActivateOn(window, tab, focus);
            QTest::keySequence(focus, key);
        } else {
            // The key of the other action may have left another tab in front, and a click needs
            // the button to be shown.
            window.PageControl()->setCurrentIndex(editor.Tab);
            QTest::mouseClick(button, Qt::LeftButton);
        }
    };
    run(editor.Copy, copyKey);
    // Returns to the editor, as the copy may have been tried on another tab, and picks pattern 4
    // as the target for what was copied from pattern 1.
    window.PageControl()->setCurrentIndex(editor.Tab);
    QTest::mouseClick(editor.Labels[4], Qt::LeftButton);
    run(editor.Paste, pasteKey);

    // Without the copy the paste gives the blank pattern that nothing was copied into yet.
    TPatterns expected = before;
    // When the paste key does not act, neither branch applies and pattern 4 keeps its own dots.
    if (acts)
        expected[4] = before[1];
    else if (!paste)
        expected[4] = kalivo::TLcdMatrix(editor.Columns(), editor.Rows());
    QCOMPARE(PatternsOf(editor), expected);
    // Only a paste key that does not act leaves the patterns unchanged; pasting the blank pattern
    // over the filled one is a change too.
    QCOMPARE(editor.Dirty(), acts || !paste);
}

// Calls ReplaceAll on the document directly, for both editors in one window, and checks that a
// single Undo takes the whole replacement back.
void TestEditingTools::replaceAllIsOneStepThatMarksChanged()
{
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    for (bool digits : {false, true}) {
        TEditorView editor = Editor(window, digits);
        TPatternDocument& patternEditor = digits ? window.BigDocument() : window.DowDocument();
        const TPatterns before = FillPatterns(editor, 4);
        TPatterns replaced = before;
        // Inverting changes every dot, so each pattern is sure to differ from before.
        for (kalivo::TLcdMatrix& pattern : replaced)
            pattern.Invert();
        int changes = 0;
        // Connected after FillPatterns, so only the replacement and its undo are counted.
        QObject::connect(&patternEditor, &TPatternDocument::PatternsChanged, &window, [&changes] { ++changes; });
        patternEditor.ReplaceAll(replaced, QStringLiteral("Import"));
        VerifyShown(editor, replaced, 4);
        QVERIFY(editor.Dirty());
        // The name handed to ReplaceAll is what the tooltip shows for the step.
        QCOMPARE(Buttons(window, digits).Undo->toolTip(), QStringLiteral("Undo Import (Ctrl+Z)"));
        QTest::mouseClick(Buttons(window, digits).Undo, Qt::LeftButton);
        VerifyShown(editor, before, 4);
        QVERIFY(!editor.Dirty());
        // One signal for the replacement and one for the undo, not one for each pattern.
        QCOMPARE(changes, 2);
    }
}

// Hands over fewer patterns than the editor has, and larger ones, and checks that neither the
// number nor the size of the digits changes.
void TestEditingTools::replaceAllKeepsEachPatternsSize()
{
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = DigitEditor(window);
    const TPatterns before = FillPatterns(editor, 0);
    // Two patterns, larger than the digits, every dot lit.
    kalivo::TLcdMatrix large(editor.Columns() + 3, editor.Rows() + 2);
    // Inverting a blank matrix lights all its dots, those beyond the size of a digit included.
    large.Invert();
    const std::vector<kalivo::TLcdMatrix> two{large, large};
    window.BigDocument().ReplaceAll(two, QStringLiteral("Import"));

    kalivo::TLcdMatrix full(editor.Columns(), editor.Rows());
    full.Invert();
    TPatterns expected = before;
    // The first two digits are fully lit at their own size, without the three extra columns and
    // two extra rows; the digits after them keep what they had.
    expected[0] = expected[1] = full;
    VerifyShown(editor, expected, 0);
}

// Supplies the main function with the application object the widgets need. The moc file is
// included below because a Q_OBJECT class declared in a source file needs its generated code in
// the same file.
QTEST_MAIN(TestEditingTools)
#include "tst_EditingTools.moc"
