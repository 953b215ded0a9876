// Drawing with the pointer and the keyboard in both editors: the tools, the reference shown
// behind the edited pattern, the keys that choose tools and patterns, and Revert, driven through
// the real main window and read back from the pictures.
#include "EditorView.h"
#include "LcdPixels.h"
#include "MainWindowFixture.h"
#include "WatchDots.h"
#include "document/TPatternDocument.h"
#include "window/editors/TOnTheWatchWindow.h"
#include "lcd/LcdDrawing.h"
#include "render/LcdPainter.h"
#include "window/letters/TLetterFields.h"
#include "window/patterns/TPatternFiles.h"
#include "tools/SampleSet.h"
#include "window/PathText.h"
#include "window/wristapp/TWristappArea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using TPatterns = std::vector<kalivo::TLcdMatrix>;
using TCells = QList<QPoint>; // column, row

// Serves the tests whose only parameter is the editor. It has to be called from a _data function,
// and the test then fetches the column by the name "digits".
void BothEditors()
{
    QTest::addColumn<bool>("digits");
    QTest::newRow("days") << false;
    QTest::newRow("digits") << true;
}

// Looks only below the editor's own tab, since the two editors have controls of the same names,
// and returns the first match of class T. A missing control ends the whole run through qFatal, so
// callers use the result without a null check.
template <class T> T* Control(TFrmMain& window, const TEditorView& editor, const QString& name)
{
    for (T* control : window.PageControl()->widget(editor.Tab)->findChildren<T*>())
        if (control->accessibleName() == name)
            return control;
    qFatal("no control %s", qPrintable(name));
}

// Copies what the small pictures hold as their matrices, so later edits do not reach the result.
// ShownPatterns reads the same patterns from the drawn pictures instead; comparing both tells a
// pattern that was not stored from one that was not repainted.
TPatterns PatternsOf(const TEditorView& editor)
{
    TPatterns patterns;
    for (const TLcd* pattern : editor.Patterns)
        patterns.push_back(pattern->Matrix());
    return patterns;
}

// What the small pictures show, so that a test reads back what the user sees.
TPatterns ShownPatterns(const TEditorView& editor)
{
    TPatterns patterns;
    for (const TLcd* pattern : editor.Patterns)
        patterns.push_back(ShownDots(*pattern));
    return patterns;
}

// Takes the dots by value, so the caller's matrix stays as it was. Cells count from 0, column
// first, and a cell that already has the wanted state is left so, which lets a list name every
// cell a tool passes over.
kalivo::TLcdMatrix WithCells(kalivo::TLcdMatrix dots, const TCells& cells, bool lit)
{
    for (const QPoint& cell : cells)
        dots.SetDot(cell.x(), cell.y(), lit);
    return dots;
}

// Each pattern its own picture, set behind the editor's back as reading would, then one selected.
TPatterns FillPatterns(TEditorView& editor, int selected)
{
    // Overwrites every pattern of the editor. In pattern 3, for instance, the bottom row has only
    // the dot of column 3 lit, whatever the asymmetric picture had put there.
    for (std::size_t i = 0; i < editor.Patterns.size(); ++i) {
        kalivo::TLcdMatrix dots = Asymmetric(editor.Columns(), editor.Rows());
        // The bottom row tells the patterns apart.
        for (int c = 0; c < editor.Columns(); ++c)
            dots.SetDot(c, editor.Rows() - 1, c == static_cast<int>(i) % editor.Columns());
        SetPattern(editor, i, dots);
    }
    // The click comes after all patterns are set, so the edit picture takes up the new dots of the
    // selected one. MarkSaved then follows, so that Dirty() later tells only of what the test
    // itself did.
    QTest::mouseClick(editor.Labels[static_cast<std::size_t>(selected)], Qt::LeftButton);
    // As reading would: nothing unsaved.
    editor.Model.MarkSaved();
    return PatternsOf(editor);
}

// Returns void because QVERIFY and QCOMPARE leave by a plain return when they fail. They leave
// only this function: the test is marked as failed, but its next lines still run. The tab is
// switched before the focus is set, as a widget on a hidden tab cannot hold the focus.
void ActivateOn(TFrmMain& window, int tab, QWidget* focus)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.PageControl()->setCurrentIndex(tab);
    focus->setFocus();
    QCOMPARE(QApplication::focusWidget(), focus);
}

// Goes through the shortcut and not the document's Undo(), so the way from the key to the document
// is covered too. The window has to be active for it, which ActivateOn sees to earlier in each
// test.
void Undo(QWidget* focus)
{
    QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_Z));
}

// Whether the editor's view of the watch shows these dots as the selected pattern: the day's on
// its day-and-date line, the digit's at two places at least of the big time shown.
bool OnTheWatchShows(const TFrmMain& window, bool digits, const kalivo::TLcdMatrix& dots)
{
    // The day's view is compared as a whole image, every pixel of it, with a fresh painting of the
    // same dots.
    if (!digits)
        return window.DowArea().ImOnWatch()->Image()
               == ToQImage(kalivo::PaintDisplayDots(kalivo::DayAndDateDots(dots)));
    // For a digit the dots are recovered from the picture and cut out at each digit place of the
    // big time. Only the places that equal the pattern are counted, so other digits may stand at
    // the rest. The picture belongs to a window of its own, which the caller must have opened
    // first.
    const kalivo::TLcdMatrix shown = ShownWatchDots(window.BigArea().FrmOnWatch()->Picture->Image());
    int places = 0;
    for (const kalivo::TDisplayDot at : kalivo::kBigTimeDigitDots)
        if (DotsAt(shown, at, kalivo::kDigitColumns, kalivo::kDigitRows) == dots)
            ++places;
    return places >= 2;
}

} // namespace

// Every test has a _data twin with a "digits" column, so each behaviour is checked on both
// editors. Qt pairs the two by name, and QFETCH finds columns by name and type, so a rename has to
// be made in all places. Each test starts a fixture and window of its own; no state passes from
// one row to the next.
class TestDrawingTools : public QObject {
    Q_OBJECT
private slots:
    void gesturesDrawAndUndoAsOneStep_data();
    void gesturesDrawAndUndoAsOneStep();
    void theWatchFollowsAGestureWhileTheButtonIsHeld_data();
    void theWatchFollowsAGestureWhileTheButtonIsHeld();
    void closingEndsAGestureStillHeld_data();
    void closingEndsAGestureStillHeld();
    void anEditingKeyInTheMiddleOfAGestureEndsIt_data();
    void anEditingKeyInTheMiddleOfAGestureEndsIt();
    void toggleIsChosenAtStartAndDrawsNothingWhileMoving_data();
    void toggleIsChosenAtStartAndDrawsNothingWhileMoving();
    void keysChooseToolsOnlyWhereTheEditorHasThem_data();
    void keysChooseToolsOnlyWhereTheEditorHasThem();
    void pageKeysWrapAndDigitKeysSelect_data();
    void pageKeysWrapAndDigitKeysSelect();
    void shiftArrowsLightTheCellsTheCursorEnters_data();
    void shiftArrowsLightTheCellsTheCursorEnters();
    void referenceIsDrawnButNeverStored_data();
    void referenceIsDrawnButNeverStored();
    void revertGivesBackThePatternAsLastKept_data();
    void revertGivesBackThePatternAsLastKept();
    void referencePatternTakesTheFocusByTabAndItsKey_data();
    void referencePatternTakesTheFocusByTabAndItsKey();
    void newControlsNameThemselvesAndTheirKeys_data();
    void newControlsNameThemselvesAndTheirKeys();
};

// The first point of a path is pressed, each later one is moved to, and the button is released on
// the last. The midway cells are compared after the second point, with the button still down. Both
// cell lists are changes against the start pattern and take the opposite state: lit on an unlit
// pattern, unlit on a lit one.
void TestDrawingTools::gesturesDrawAndUndoAsOneStep_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("right");    // the right button
    QTest::addColumn<bool>("startLit"); // the pattern before: all lit, or all unlit
    QTest::addColumn<TCells>("path");   // press, moves, release
    QTest::addColumn<TCells>("midway"); // the cells changed after the first move, shown while dragging
    QTest::addColumn<TCells>("changed");
    for (bool digits : {false, true}) {
        const char* kind = digits ? "digits" : "days";
        // A fast move from (2, 1) to (4, 1) still paints (3, 1).
        QTest::addRow("%s: brush lights", kind) << digits << "Brush" << false << false
                                                << TCells{{1, 1}, {2, 1}, {4, 1}, {4, 3}, {4, 3}}
                                                << TCells{{1, 1}, {2, 1}}
                                                << TCells{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}};
        // The left button is used here as well: it is the lit dot under the press that makes the
        // whole stroke clear. The move from (1, 2) to (3, 2) skips (2, 2), which must be cleared
        // all the same.
        QTest::addRow("%s: brush from a lit dot clears", kind)
            << digits << "Brush" << false << true << TCells{{1, 1}, {1, 2}, {3, 2}, {3, 2}} << TCells{{1, 1}, {1, 2}}
            << TCells{{1, 1}, {1, 2}, {2, 2}, {3, 2}};
        // The line follows the pointer: the cells of the first move's line are gone at the end.
        QTest::addRow("%s: line", kind) << digits << "Line" << false << false << TCells{{0, 0}, {0, 3}, {3, 3}}
                                        << TCells{{0, 0}, {0, 1}, {0, 2}, {0, 3}}
                                        << TCells{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
        // The right button clears, so it starts from a lit pattern. The line grows from three
        // cells at (2, 2) to five at (4, 2).
        QTest::addRow("%s: line with the right button", kind)
            << digits << "Line" << true << true << TCells{{0, 2}, {2, 2}, {4, 2}} << TCells{{0, 2}, {1, 2}, {2, 2}}
            << TCells{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}};
        // The rectangle is an outline. Dragged to (2, 2) it is 2 x 2 and has no inside, so all
        // four cells are lit; dragged on to (3, 3) it is 3 x 3, and its middle cell (2, 2) must go
        // back to unlit.
        QTest::addRow("%s: rectangle", kind)
            << digits << "Rectangle" << false << false << TCells{{1, 1}, {2, 2}, {3, 3}}
            << TCells{{1, 1}, {2, 1}, {1, 2}, {2, 2}}
            << TCells{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}};
        // Dragged up and to the left, from (2, 1) to (0, 0), so the press need not be the top left
        // corner. Two rows leave no inside, hence all six cells. The path has one move only, which
        // makes midway and end the same.
        QTest::addRow("%s: rectangle with the right button", kind)
            << digits << "Rectangle" << true << true << TCells{{2, 1}, {0, 0}} << TCells{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}
            << TCells{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    }
}

void TestDrawingTools::gesturesDrawAndUndoAsOneStep()
{
    QFETCH(bool, digits);
    QFETCH(QString, tool);
    QFETCH(bool, right);
    QFETCH(bool, startLit);
    QFETCH(TCells, path);
    QFETCH(TCells, midway);
    QFETCH(TCells, changed);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    FillPatterns(editor, 3);
    // Only pattern 3 is made plain. The others keep the pictures FillPatterns gave them, so a
    // gesture that writes into a neighbour shows when the whole lists are compared.
    kalivo::TLcdMatrix start(editor.Columns(), editor.Rows());
    if (startLit)
        start.Invert();
    SetPattern(editor, 3, start);
    QTest::mouseClick(editor.Labels[3], Qt::LeftButton);
    const TPatterns before = PatternsOf(editor);
    ActivateOn(window, editor.Tab, editor.EditPicture);
    Control<QRadioButton>(window, editor, tool)->click();

    const Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
    QTest::mousePress(editor.EditPicture, button, {}, editor.CellPoint(path[0].x(), path[0].y()));
    for (qsizetype i = 1; i < path.size(); ++i) {
        QTest::mouseMove(editor.EditPicture, editor.CellPoint(path[i].x(), path[i].y()));
        // Read before the release: the shape under way must already be visible in the edit
        // picture, not appear only once the button is let go.
        if (i == 1)
            QCOMPARE(ShownDots(editor.Edit), WithCells(start, midway, !startLit));
    }
    // The release lands on the cell of the last move and must add nothing. The label counts from 1
    // and pads to two places, so a path ending at (4, 3) reads "X= 5  Y= 4".
    QTest::mouseRelease(editor.EditPicture, button, {}, editor.CellPoint(path.last().x(), path.last().y()));
    // The position label followed the pointer.
    QCOMPARE(editor.Position->text(),
             QStringLiteral("X=%1  Y=%2").arg(path.last().x() + 1, 2).arg(path.last().y() + 1, 2));

    TPatterns expected = before;
    expected[3] = WithCells(start, changed, !startLit);
    QCOMPARE(ShownPatterns(editor), expected);
    QCOMPARE(PatternsOf(editor), expected);
    QVERIFY(editor.Dirty());
    // A single undo has to take back the entire gesture, however many cells and moves it had. It
    // is checked in the small pictures and in the large one, since each is drawn separately.
    Undo(editor.EditPicture);
    QCOMPARE(ShownPatterns(editor), before);
    QCOMPARE(ShownDots(editor.Edit), start);
}

void TestDrawingTools::theWatchFollowsAGestureWhileTheButtonIsHeld_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("tool");
    // These are the tools that draw while the pointer moves. Toggle changes a dot at the press
    // alone and has a test of its own below.
    for (bool digits : {false, true})
        for (const char* tool : {"Brush", "Line", "Rectangle"})
            QTest::addRow("%s: %s", digits ? "digits" : "days", tool) << digits << QString::fromLatin1(tool);
}

// "On the watch" shows what is drawn at every move of the pointer, as the small pictures do.
void TestDrawingTools::theWatchFollowsAGestureWhileTheButtonIsHeld()
{
    QFETCH(bool, digits);
    QFETCH(QString, tool);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    FillPatterns(editor, 2);
    ActivateOn(window, editor.Tab, editor.EditPicture);
    // The digits' view of the watch is a window that this button opens; OnTheWatchShows reads its
    // picture, so it must be open before the first check. The days' view is read from the tab
    // itself.
    if (digits)
        QTest::mouseClick(window.BigArea().BtOnWatch(), Qt::LeftButton);
    Control<QRadioButton>(window, editor, tool)->click();
    const kalivo::TLcdMatrix before = ShownDots(editor.Edit);
    QVERIFY(OnTheWatchShows(window, digits, before));

    QTest::mousePress(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(0, 1));
    for (const QPoint cell : {QPoint(2, 1), QPoint(4, 3)}) {
        QTest::mouseMove(editor.EditPicture, editor.CellPoint(cell.x(), cell.y()));
        const kalivo::TLcdMatrix drawn = ShownDots(editor.Edit);
        // Without this check the comparisons below would also pass if the gesture drew nothing and
        // all the pictures simply stayed as they were.
        QVERIFY(drawn != before);
        QCOMPARE(ShownDots(*editor.Patterns[2]), drawn);
        // Asked after every move with the button still down. The message names the cell, as both
        // moves share this line and a failure would otherwise not tell which one it was.
        QVERIFY2(OnTheWatchShows(window, digits, drawn),
                 qPrintable(QStringLiteral("at %1, %2").arg(cell.x()).arg(cell.y())));
    }
    QTest::mouseRelease(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(4, 3));
    QVERIFY(OnTheWatchShows(window, digits, ShownDots(editor.Edit)));
    Undo(editor.EditPicture);
    QVERIFY(OnTheWatchShows(window, digits, before));
}

void TestDrawingTools::closingEndsAGestureStillHeld_data()
{
    // Two editors, three tools and three ways to close give 18 rows. The texts in closeBy are also
    // compared in the test's body, so both have to change together.
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("closeBy");
    for (bool digits : {false, true})
        for (const char* tool : {"Brush", "Line", "Rectangle"})
            for (const char* closeBy : {"close button", "Escape", "Enter on Quit"})
                QTest::addRow("%s: %s, %s", digits ? "digits" : "days", tool, closeBy)
                    << digits << QString::fromLatin1(tool) << QString::fromLatin1(closeBy);
}

// The window closed while the button is still held (the Main tab reached by Ctrl+Tab meanwhile)
// keeps what was drawn as a step of its own, and asks first.
void TestDrawingTools::closingEndsAGestureStillHeld()
{
    QFETCH(bool, digits);
    QFETCH(QString, tool);
    QFETCH(QString, closeBy);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const TPatterns before = FillPatterns(editor, 2);
    ActivateOn(window, editor.Tab, editor.EditPicture);
    Control<QRadioButton>(window, editor, tool)->click();
    QTest::mousePress(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(0, 1));
    QTest::mouseMove(editor.EditPicture, editor.CellPoint(3, 2));
    // What is shown at this moment is taken as the expected result, whatever the tool drew. The
    // closing attempt must neither drop it nor add to it.
    const TPatterns drawn = ShownPatterns(editor);
    QVERIFY(drawn != before);

    // The answer is queued before closing, because the question is asked while close() or the key
    // click is still running. The "no" keeps the window open, so the test can go on to look at the
    // patterns.
    app.Dialogs->ConfirmAnswers = {false};
    if (closeBy == u"close button") {
        QVERIFY(!window.close());
    } else {
        // Escape and Quit are used from the first tab, so the editor's tab is hidden while its
        // gesture is still unfinished.
        window.PageControl()->setCurrentIndex(0);
        if (closeBy == u"Escape") {
            QTest::keyClick(&window, Qt::Key_Escape);
        } else {
            window.BtQuit()->setFocus();
            QTest::keyClick(window.BtQuit(), Qt::Key_Return);
        }
    }
    // The whole list is compared, so a second question would fail as well as none at all.
    QCOMPARE(app.Dialogs->Questions, QStringList{QStringLiteral("Patterns not saved !\r\nContinue ?")});
    QVERIFY(window.isVisible());
    QCOMPARE(ShownPatterns(editor), drawn);
    const QToolButton* undo = digits ? window.BigArea().Editing().Undo : window.DowArea().Editing().Undo;
    // The tooltip of Undo names the step it would take back. A line and a rectangle are named like
    // their tools, but the brush's step is "Brush stroke".
    const QString stepText = tool == u"Brush" ? QStringLiteral("Brush stroke") : tool;
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo %1 (Ctrl+Z)").arg(stepText));

    // The button let go afterwards draws nothing more.
    window.PageControl()->setCurrentIndex(editor.Tab);
    // The pointer goes on to (5, 4), beyond the cell where the gesture was cut off, so a gesture
    // that was still alive would change the picture here.
    QTest::mouseMove(editor.EditPicture, editor.CellPoint(5, 4));
    QTest::mouseRelease(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(5, 4));
    QCOMPARE(ShownPatterns(editor), drawn);
    // One undo leads back to the state before the press: the closing attempt and the late release
    // have left no further step.
    Undo(editor.EditPicture);
    QCOMPARE(ShownPatterns(editor), before);
}

void TestDrawingTools::anEditingKeyInTheMiddleOfAGestureEndsIt_data()
{
    BothEditors();
}

void TestDrawingTools::anEditingKeyInTheMiddleOfAGestureEndsIt()
{
    QFETCH(bool, digits);
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const kalivo::TLcdMatrix blank(editor.Columns(), editor.Rows());
    SetPattern(editor, 1, blank);
    QTest::mouseClick(editor.Labels[1], Qt::LeftButton);
    ActivateOn(window, editor.Tab, editor.EditPicture);
    // L chooses the line tool, whose whole shape is redrawn at each move, so a gesture that had
    // not ended would show clearly in the moves after the key.
    QTest::keyClick(editor.EditPicture, Qt::Key_L);

    QTest::mousePress(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(0, 0));
    QTest::mouseMove(editor.EditPicture, editor.CellPoint(3, 0));
    const kalivo::TLcdMatrix line = WithCells(blank, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, true);
    QCOMPARE(ShownDots(editor.Edit), line);
    // Clear while the button is held: the line so far is a step of its own, and the pointer
    // draws nothing more until its next press.
    QTest::keyClick(editor.EditPicture, Qt::Key_Delete);
    QTest::mouseMove(editor.EditPicture, editor.CellPoint(3, 3));
    QTest::mouseRelease(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(3, 3));
    QCOMPARE(ShownDots(*editor.Patterns[1]), blank);
    // The two undos take back the steps in reverse: first the clearing, which brings back the four
    // dots of the line, then the line itself. Had the key merged with the gesture, the first undo
    // would already give the blank pattern.
    Undo(editor.EditPicture);
    QCOMPARE(ShownDots(*editor.Patterns[1]), line);
    Undo(editor.EditPicture);
    QCOMPARE(ShownDots(*editor.Patterns[1]), blank);
    // With both steps undone the document is back where it stood before the press, and so it
    // counts as unchanged.
    QVERIFY(!editor.Dirty());
}

void TestDrawingTools::toggleIsChosenAtStartAndDrawsNothingWhileMoving_data()
{
    BothEditors();
}

void TestDrawingTools::toggleIsChosenAtStartAndDrawsNothingWhileMoving()
{
    QFETCH(bool, digits);
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const TPatterns before = FillPatterns(editor, 1);
    // No tool is chosen in this test, so this checks the starting choice that other tests here
    // rely on when they click single dots.
    QVERIFY(Control<QRadioButton>(window, editor, QStringLiteral("Toggle"))->isChecked());

    QTest::mousePress(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(1, 1));
    QTest::mouseMove(editor.EditPicture, editor.CellPoint(3, 1));
    QTest::mouseMove(editor.EditPicture, editor.CellPoint(3, 3));
    QTest::mouseRelease(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(3, 3));
    TPatterns expected = before;
    // Only the pressed cell (1, 1) flips. The pointer passes (3, 1) and is released at (3, 3), and
    // neither may change.
    expected[1].ToggleDot(1, 1);
    QCOMPARE(ShownPatterns(editor), expected);
}

void TestDrawingTools::keysChooseToolsOnlyWhereTheEditorHasThem_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("where"); // matrix, tab bar, letter field, other tab
    QTest::addColumn<bool>("acts");
    for (bool digits : {false, true}) {
        // The letter field is tried with the days only. There the tool letters are text to be
        // typed, so they must not switch tools.
        const QStringList places = digits ? QStringList{"matrix", "tab bar", "other tab"}
                                          : QStringList{"matrix", "tab bar", "letter field", "other tab"};
        for (const QString& where : places)
            QTest::addRow("%s: %s", digits ? "digits" : "days", qPrintable(where))
                << digits << where << (where == u"matrix" || where == u"tab bar");
    }
}

void TestDrawingTools::keysChooseToolsOnlyWhereTheEditorHasThem()
{
    QFETCH(bool, digits);
    QFETCH(QString, where);
    QFETCH(bool, acts);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    FillPatterns(editor, 2);
    // "Tab bar" and "other tab" both put the focus on the tab bar. They differ only in which tab
    // is in front when the keys arrive, set in the next step: tab 2 for the days' rows and tab 1
    // for the digits'.
    QWidget* focus = where == u"matrix"         ? static_cast<QWidget*>(editor.EditPicture)
                     : where == u"letter field" ? static_cast<QWidget*>(window.LetterFields().EdLetterJD())
                                                : static_cast<QWidget*>(window.PageControl()->tabBar());
    ActivateOn(window, where == u"other tab" ? (digits ? 1 : 2) : editor.Tab, focus);

    // Toggle has to stay last. It is the tool chosen at the start, so only after S has moved the
    // choice away does T show that its key works.
    const QList<std::pair<Qt::Key, QString>> keys{{Qt::Key_B, QStringLiteral("Brush")},
                                                 {Qt::Key_L, QStringLiteral("Line")},
                                                 {Qt::Key_R, QStringLiteral("Rectangle")},
                                                 {Qt::Key_F, QStringLiteral("Fill")},
                                                 {Qt::Key_S, QStringLiteral("Select")},
                                                 {Qt::Key_T, QStringLiteral("Toggle")}};
    for (const auto& [key, tool] : keys) {
        QTest::keyClick(focus, key);
        // Where the keys act, each tool is checked right after its key. Where they do not, the
        // starting choice stays, so Toggle alone is checked at every turn.
        QCOMPARE(Control<QRadioButton>(window, editor, tool)->isChecked(), acts || tool == u"Toggle");
    }
    // The page keys belong to the editor in the same places.
    QTest::keyClick(focus, Qt::Key_PageDown);
    // Pattern 2 was selected at the start, so Page Down leads to 3 where it acts and leaves 2
    // where it does not.
    QCOMPARE((digits ? window.BigDocument() : window.DowDocument()).Selected(), acts ? 3 : 2);
}

// Keys are stored as int, since that is the type the column is declared with and the test fetches.
// The list is circular: the days run from 0 for Sunday to 6 for Saturday, the digits from 0 to 9,
// and a step past either end comes out at the other.
void TestDrawingTools::pageKeysWrapAndDigitKeysSelect_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selected");
    QTest::newRow("days: next") << false << 2 << int(Qt::Key_PageDown) << 3;
    QTest::newRow("days: previous") << false << 2 << int(Qt::Key_PageUp) << 1;
    QTest::newRow("days: next after Saturday") << false << 6 << int(Qt::Key_PageDown) << 0;
    QTest::newRow("days: previous before Sunday") << false << 0 << int(Qt::Key_PageUp) << 6;
    // 5 would be a valid index among the seven days, so this row shows that digit keys are not
    // used there, not merely that a number was out of range.
    QTest::newRow("days: a digit key selects nothing") << false << 2 << int(Qt::Key_5) << 2;
    QTest::newRow("digits: next after 9") << true << 9 << int(Qt::Key_PageDown) << 0;
    QTest::newRow("digits: previous before 0") << true << 0 << int(Qt::Key_PageUp) << 9;
    QTest::newRow("digits: 7") << true << 2 << int(Qt::Key_7) << 7;
    QTest::newRow("digits: 0") << true << 4 << int(Qt::Key_0) << 0;
    QTest::newRow("digits: 9") << true << 4 << int(Qt::Key_9) << 9;
}

void TestDrawingTools::pageKeysWrapAndDigitKeysSelect()
{
    QFETCH(bool, digits);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, selected);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const TPatterns patterns = FillPatterns(editor, from);
    ActivateOn(window, editor.Tab, editor.EditPicture);
    QTest::keyClick(editor.EditPicture, static_cast<Qt::Key>(key));
    // Looks at every label and not just the chosen one, so that a label left green from the
    // earlier selection is noticed.
    for (std::size_t i = 0; i < editor.Labels.size(); ++i)
        QCOMPARE(editor.Labels[i]->Color(), int(i) == selected ? QColor(0, 128, 0) : QColor(Qt::black));
    QCOMPARE(editor.Model.Selected(), selected);
    QCOMPARE(ShownDots(editor.Edit), patterns[static_cast<std::size_t>(selected)]);
    // Selecting is no step.
    QVERIFY(!editor.Dirty());
}

void TestDrawingTools::shiftArrowsLightTheCellsTheCursorEnters_data()
{
    BothEditors();
}

void TestDrawingTools::shiftArrowsLightTheCellsTheCursorEnters()
{
    QFETCH(bool, digits);
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    SetPattern(editor, 0, kalivo::TLcdMatrix(editor.Columns(), editor.Rows()));
    QTest::mouseClick(editor.Labels[0], Qt::LeftButton);
    ActivateOn(window, editor.Tab, editor.EditPicture);

    // Right, right, down, and left against the left edge of row 1 after a plain move there.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(editor.EditPicture, key, Qt::ShiftModifier);
    // The cursor starts at (0, 0), and that dot stays unlit, because only a cell that is entered
    // gets lit: (1, 0), (2, 0), then (2, 1).
    const kalivo::TLcdMatrix drawn =
        WithCells(kalivo::TLcdMatrix(editor.Columns(), editor.Rows()), {{1, 0}, {2, 0}, {2, 1}}, true);
    QCOMPARE(ShownDots(*editor.Patterns[0]), drawn);
    QCOMPARE(editor.Position->text(), QStringLiteral("X= 3  Y= 2"));
    // Each key is its own step.
    Undo(editor.EditPicture);
    // Only the last of the three key presses is taken back, so (2, 1) goes out while (1, 0) and
    // (2, 0) stay lit.
    QCOMPARE(ShownDots(*editor.Patterns[0]), WithCells(drawn, {{2, 1}}, false));
    // Plain arrows only move.
    QTest::keyClick(editor.EditPicture, Qt::Key_Left);
    // Without Shift the same keys must change no dot, neither lighting a cell the cursor enters
    // nor clearing the one it leaves.
    QTest::keyClick(editor.EditPicture, Qt::Key_Down);
    QCOMPARE(ShownDots(*editor.Patterns[0]), WithCells(drawn, {{2, 1}}, false));
}

void TestDrawingTools::referenceIsDrawnButNeverStored_data()
{
    BothEditors();
}

void TestDrawingTools::referenceIsDrawnButNeverStored()
{
    QFETCH(bool, digits);
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const TPatterns patterns = FillPatterns(editor, 3);
    ActivateOn(window, editor.Tab, editor.EditPicture);
    // The small picture and the file are both taken before the reference is switched on. They are
    // the measure for the checks at the end.
    const QImage plainPicture = editor.Patterns[3]->Picture()->Image();
    const QString plainFile = app.File(QStringLiteral("plain.pattern"));
    const QString referenceFile = app.File(QStringLiteral("reference.pattern"));
    QPushButton* save = digits ? window.PatternFiles().BtSaveBig() : window.PatternFiles().BtSave();
    app.Dialogs->FileAnswers = {plainFile};
    QTest::mouseClick(save, Qt::LeftButton);

    auto* show = Control<QCheckBox>(window, editor, QStringLiteral("Show reference"));
    auto* choice = Control<QComboBox>(window, editor, QStringLiteral("Reference pattern"));
    QVERIFY(!show->isChecked());
    QCOMPARE(choice->currentText(), QStringLiteral("Previous"));
    QCOMPARE(editor.EditPicture->Image(), PaintLcd(patterns[3], 8, 14));
    show->click();
    // The previous pattern's lit dots in the unlit cells, between lit and unlit.
    QCOMPARE(editor.EditPicture->Image(), PaintLcd(patterns[3], 8, 14, patterns[2]));
    QVERIFY(patterns[2] != patterns[3]);
    // Turns the painter's colour into a QColor, so that it can be compared with the colour read
    // from a cell of the picture.
    const auto colour = [](kalivo::TRgb rgb) { return QColor(rgb.Red, rgb.Green, rgb.Blue); };
    const QColor reference = colour(kalivo::kLcdDotReference);
    QVERIFY(colour(kalivo::kLcdDotOff).lightness() > reference.lightness());
    QVERIFY(reference.lightness() > 0);
    // The comparison with PaintLcd would still hold if PaintLcd itself left the reference out. So
    // the picture is searched for a cell that is lit in pattern 2 and unlit in pattern 3 and
    // really has the reference's colour.
    bool referenceSeen = false;
    for (int c = 0; c < editor.Columns(); ++c)
        for (int r = 0; r < editor.Rows(); ++r)
            if (patterns[2].GetDot(c, r) && !patterns[3].GetDot(c, r))
                referenceSeen |= CellColor(editor.EditPicture->Image(), 8, 14, c, r) == reference;
    QVERIFY(referenceSeen);

    // The previous one follows the selection and wraps; a named one stays.
    QTest::mouseClick(editor.Labels[0], Qt::LeftButton);
    // Pattern 0 has none before it, so "Previous" means the last pattern of the editor.
    QCOMPARE(editor.EditPicture->Image(), PaintLcd(patterns[0], 8, 14, patterns.back()));
    // Entry 0 of the list is "Previous", which moves the patterns up by one: entry 5 stands for
    // pattern 4.
    choice->setCurrentIndex(5);
    QCOMPARE(choice->currentText(), editor.Labels[4]->text());
    QCOMPARE(editor.EditPicture->Image(), PaintLcd(patterns[0], 8, 14, patterns[4]));
    // A drawn dot is lit over the reference.
    QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(1, 1));
    // The expected dots are built on a copy, so that patterns keeps the state that the undo must
    // lead back to.
    kalivo::TLcdMatrix drawn = patterns[0];
    drawn.ToggleDot(1, 1);
    QCOMPARE(editor.EditPicture->Image(), PaintLcd(drawn, 8, 14, patterns[4]));
    Undo(editor.EditPicture);

    // Nothing of it reaches the patterns, their pictures or a saved file.
    QCOMPARE(PatternsOf(editor), patterns);
    QCOMPARE(ShownPatterns(editor), patterns);
    QCOMPARE(editor.Patterns[3]->Picture()->Image(), plainPicture);
    // Pattern 3 is selected again, as it was for the first save, while the reference is still
    // switched on. The reference is then what differs between the two saves.
    QTest::mouseClick(editor.Labels[3], Qt::LeftButton);
    app.Dialogs->FileAnswers = {referenceFile};
    QTest::mouseClick(save, Qt::LeftButton);
    QFile plain(plainFile);
    QFile withReference(referenceFile);
    QVERIFY(plain.open(QIODevice::ReadOnly) && withReference.open(QIODevice::ReadOnly));
    QCOMPARE(withReference.readAll(), plain.readAll());

    show->click();
    QCOMPARE(editor.EditPicture->Image(), PaintLcd(patterns[3], 8, 14));
}

// Two editors, four ways by which a pattern came to be kept, and two ways to call Revert give 16
// rows.
void TestDrawingTools::revertGivesBackThePatternAsLastKept_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("kept"); // start, load, save, read
    QTest::addColumn<bool>("byKey");
    for (bool digits : {false, true})
        for (const char* kept : {"start", "load", "save", "read"})
            for (bool byKey : {false, true})
                QTest::addRow("%s: after %s, by %s", digits ? "digits" : "days", kept, byKey ? "key" : "button")
                    << digits << QString::fromLatin1(kept) << byKey;
}

void TestDrawingTools::revertGivesBackThePatternAsLastKept()
{
    QFETCH(bool, digits);
    QFETCH(QString, kept);
    QFETCH(bool, byKey);

    TMainWindowFixture app;
    // The sample set has to be in the application's folder before Start(), as the read case later
    // opens the wristapp under the path the window's state holds.
    if (kept == u"read")
        kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    QPushButton* save = digits ? window.PatternFiles().BtSaveBig() : window.PatternFiles().BtSave();
    QPushButton* load = digits ? window.PatternFiles().BtLoadBig() : window.PatternFiles().BtLoad();
    TPatternDocument& patternEditor = digits ? window.BigDocument() : window.DowDocument();
    const TPatterns atStart = PatternsOf(editor);
    const auto press = [&editor](int column, int row) {
        QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(column, row));
    };

    if (kept != u"start") {
        // Other patterns, kept by a save; for a load saved, changed and loaded back; for a read
        // saved, changed and read from the wristapp again.
        const QString file = app.File(QStringLiteral("kept.pattern"));
        // Gives every pattern the same new picture in one step, so that what is kept from here on
        // differs from the state at the start, which the check further down makes sure of.
        patternEditor.ReplaceAll(std::vector(atStart.size(), Asymmetric(editor.Columns(), editor.Rows())),
                                 QStringLiteral("Fill"));
        app.Dialogs->FileAnswers = {file};
        QTest::mouseClick(save, Qt::LeftButton);
        if (kept == u"read") {
            // Unsaved changes stay unsaved through the read, which still is what Revert gives back.
            QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(0, 0));
            // The answer for the file dialog must be there before the click that opens it. The
            // file read is the wristapp the window already uses, so the patterns must come out as
            // they were at the start.
            app.Dialogs->FileAnswers = {window.State().WristappPath};
            QTest::mouseClick(window.Wristapp().SBSetWristappLoc(), Qt::LeftButton);
            QCOMPARE(PatternsOf(editor), atStart);
        }
        if (kept == u"load") {
            // Everything is cleared after the save, so the load has something to bring back: if it
            // did nothing, the editor would be left with the cleared patterns.
            patternEditor.ReplaceAll(std::vector(atStart.size(), kalivo::TLcdMatrix()), QStringLiteral("Clear"));
            app.Dialogs->FileAnswers = {file};
            QTest::mouseClick(load, Qt::LeftButton);
        }
    }
    const TPatterns keptPatterns = PatternsOf(editor);
    // In these two cases a Revert that went back to the start would look right if both states were
    // equal. For "start" and "read" they are meant to be equal, so they are left out.
    if (kept == u"load" || kept == u"save")
        QVERIFY(keptPatterns != atStart);

    // Edits of two patterns: Revert gives back only the selected one, as one step.
    QTest::mouseClick(editor.Labels[1], Qt::LeftButton);
    // Pattern 1 gets two changed dots and pattern 2 one, and pattern 2 is the one left selected.
    // Revert may touch only that one, so the changes in pattern 1 have to survive.
    press(0, 0);
    press(2, 2);
    QTest::mouseClick(editor.Labels[2], Qt::LeftButton);
    press(1, 1);
    const TPatterns edited = PatternsOf(editor);
    ActivateOn(window, editor.Tab, editor.EditPicture);
    if (byKey)
        QTest::keySequence(editor.EditPicture, QKeySequence(Qt::CTRL | Qt::Key_R));
    else
        QTest::mouseClick(Control<QPushButton>(window, editor, QStringLiteral("Revert")), Qt::LeftButton);
    TPatterns expected = edited;
    expected[2] = keptPatterns[2];
    QCOMPARE(ShownPatterns(editor), expected);
    QCOMPARE(ShownDots(editor.Edit), keptPatterns[2]);
    // Undo brings back the edited dot at (1, 1), which shows that Revert is a step like any other
    // and does not empty the list of steps.
    Undo(editor.EditPicture);
    QCOMPARE(ShownPatterns(editor), edited);
}

void TestDrawingTools::referencePatternTakesTheFocusByTabAndItsKey_data()
{
    BothEditors();
}

// The choice of the reference has a caption tied to it whose key, named in its tooltip, gives it
// the focus, as Tab does; with the focus the arrow keys choose.
void TestDrawingTools::referencePatternTakesTheFocusByTabAndItsKey()
{
    QFETCH(bool, digits);
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    const TEditorView editor = Editor(window, digits);
    auto* choice = Control<QComboBox>(window, editor, QStringLiteral("Reference pattern"));
    QLabel* caption = nullptr;
    for (QLabel* label : window.PageControl()->widget(editor.Tab)->findChildren<QLabel*>())
        if (label->buddy() == choice)
            caption = label;
    QVERIFY(caption);
    // Reads the key from the letter marked in the caption's text, so the test does not fix which
    // letter it is. Without a marked letter the sequence is empty.
    const QKeySequence key = QKeySequence::mnemonic(caption->text());
    QVERIFY(!key.isEmpty());
    QVERIFY2(choice->toolTip().contains(u'(' + key.toString(QKeySequence::NativeText) + u';'),
             qPrintable(choice->toolTip()));
    // Its caption stands beside it, in free space.
    ActivateOn(window, editor.Tab, editor.EditPicture);
    QCOMPARE(caption->geometry().right() < choice->geometry().left(), true);
    QCOMPARE(caption->geometry().top(), choice->geometry().top());
    // Only direct children of the same parent are looked at: geometry() is measured from the
    // parent, so rectangles under different parents could not be compared.
    for (const QWidget* other : caption->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != caption && other->isVisible())
            QVERIFY2(!caption->geometry().intersects(other->geometry()), qPrintable(other->accessibleName()));
    // The room for the text must be at least as wide as "Reference:" in the label's own font, or
    // the caption would be cut off.
    QVERIFY(caption->contentsRect().width() >= caption->fontMetrics().horizontalAdvance(QStringLiteral("Reference:")));

    // The key goes to the window and not to the list, so it is the caption's shortcut that has to
    // pass the focus on.
    QTest::keySequence(&window, key);
    QVERIFY(choice->hasFocus());
    QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->currentIndex(), 1);

    editor.EditPicture->setFocus();
    // The number of presses is limited so that a list Tab cannot reach fails the check below and
    // does not loop for ever. The focus widget is asked for anew each time, since every press
    // moves it.
    for (int presses = 0; presses < 60 && !choice->hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(choice->hasFocus());
    // A click leaves the keyboard where it was, as the other drawing choices do.
    editor.EditPicture->setFocus();
    QTest::mouseClick(choice, Qt::LeftButton);
    // Escape closes the list that the click opened; only then can it be seen where the keyboard
    // focus has ended up.
    QTest::keyClick(choice, Qt::Key_Escape);
    QVERIFY(!choice->hasFocus());
}

void TestDrawingTools::newControlsNameThemselvesAndTheirKeys_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    // The second text is a part the tooltip must contain, not the whole of it. Most keys stand
    // alone in brackets; the reference pattern's tooltip is only searched for "Alt+E" and that of
    // "More tools" for the word "Tool". The 11 controls give 22 rows over both editors.
    const QList<std::pair<QString, QString>> controls{
        {QStringLiteral("Toggle"), QStringLiteral("(T)")},      {QStringLiteral("Brush"), QStringLiteral("(B)")},
        {QStringLiteral("Line"), QStringLiteral("(L)")},        {QStringLiteral("Rectangle"), QStringLiteral("(R)")},
        {QStringLiteral("Show reference"), QStringLiteral("(Alt+E)")},
        {QStringLiteral("Reference pattern"), QStringLiteral("Alt+E")},
        {QStringLiteral("Revert"), QStringLiteral("(Ctrl+R)")},
        {QStringLiteral("Fill"), QStringLiteral("(F)")},        {QStringLiteral("Select"), QStringLiteral("(S)")},
        {QStringLiteral("Mirror"), QStringLiteral("(M)")},      {QStringLiteral("More tools"), QStringLiteral("Tool")},
    };
    for (bool digits : {false, true})
        for (const auto& [name, key] : controls)
            QTest::addRow("%s: %s", digits ? "digits" : "days", qPrintable(name)) << digits << name << key;
}

void TestDrawingTools::newControlsNameThemselvesAndTheirKeys()
{
    QFETCH(bool, digits);
    QFETCH(QString, name);
    QFETCH(QString, key);
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    const TEditorView editor = Editor(window, digits);
    // Asks for a plain QWidget because the names belong to controls of different classes, such as
    // radio buttons, a check box and a combo box.
    QWidget* control = Control<QWidget>(window, editor, name);
    QVERIFY2(control->toolTip().contains(key), qPrintable(control->toolTip()));
    // In free space: it overlaps no other control of its tab, nor leaves the tab.
    QWidget* page = window.PageControl()->widget(editor.Tab);
    // The tab must be in front before anything is measured: on a hidden tab isVisible() is false
    // for every widget, so the loop below would skip them all and check nothing.
    window.PageControl()->setCurrentIndex(editor.Tab);
    const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
    QVERIFY(page->rect().contains(place));
    for (QWidget* other : page->findChildren<QWidget*>()) {
        // Parents and children overlap by nature and hidden widgets take no visible room, so they
        // are passed over. So are widgets with another parent, which leaves the visible siblings
        // of the control.
        if (other == control || other->isAncestorOf(control) || control->isAncestorOf(other) || !other->isVisible()
            || other->parentWidget() != control->parentWidget())
            continue;
        const QRect otherPlace(other->mapTo(page, QPoint(0, 0)), other->size());
        QVERIFY2(!place.intersects(otherPlace), qPrintable(other->accessibleName() + u' ' + other->metaObject()->className()));
    }
}

QTEST_MAIN(TestDrawingTools)
#include "tst_DrawingTools.moc"
