// The day-of-week and big-digit editors driven through the real main window: every case runs on
// both editors, which must behave alike on their own LCDs.
#include "CodeFileFixture.h"
#include "EditorView.h"
#include "LcdPixels.h"
#include "MainWindowFixture.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/FindMarker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>

namespace {

// The colour of the selected pattern's label; the other labels are expected in black.
const QColor kGreen(0, 128, 0);
// Group and letter are joined with a space to name an action in whichActionsMarkPatternsChanged
// and split there again, so neither may contain a space.
const QStringList kMoveGroups{QStringLiteral("Shift"), QStringLiteral("Rotate")};
const QStringList kMoveLetters{QStringLiteral("U"), QStringLiteral("D"), QStringLiteral("L"), QStringLiteral("R")};

template <std::size_t N> QByteArray Bytes(const std::array<std::uint8_t, N>& bytes)
{
    // The explicit length keeps zero bytes, where a plain C string would end at the first. The
    // bytes are copied, so the array passed in may be a temporary.
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(N)};
}

// A code file beside the executable whose patterns all differ, so that start-up has something to show.
void WriteDistinctPatterns(const TMainWindowFixture& app)
{
    // Day d gets a single dot in column d, so no two days match. The row wraps at the grid height:
    // with five rows, day 6 has its dot in column 6, row 1.
    kalivo::DayPatterns days = kalivo::BlankDays();
    for (int d = 0; d < kalivo::kDayCount; ++d)
        days[d].SetDot(d, d % kalivo::kDayRows, true);
    // Here the row tells the digits apart and the column wraps. With eight columns, digit 9 has
    // its dot in column 1, row 9.
    kalivo::DigitPatterns digits = kalivo::BlankDigits();
    for (int k = 0; k < kalivo::kDigitCount; ++k)
        digits[k].SetDot(k % kalivo::kDigitColumns, k, true);
    // Filler stands before, between and after the two blocks, so neither of them begins at the
    // start of the file. The file has to be in place before the fixture's Start is called.
    const QByteArray code = Filler(30) + Block(kalivo::kMarkerDays, Bytes(kalivo::EncodeDayBlock(days))) + Filler(7, 1)
                            + Block(kalivo::kMarkerDigits, Bytes(kalivo::EncodeDigitBlock(digits))) + Filler(5, 2);
    (void)WriteCodeFile(app.AppDir, code, QStringLiteral("kalivo_code_018.bin"));
}

// Gives every pattern of the editor its own picture, then selects the given one.
std::vector<kalivo::TLcdMatrix> FillPatterns(TEditorView& editor, int selected)
{
    std::vector<kalivo::TLcdMatrix> patterns;
    // All patterns share one base picture and differ by two added dots, because either dot alone
    // can repeat. On the 12 by 5 day grid, patterns 1 and 6 both get column 6, row 1 from the
    // second dot, but the first puts them in columns 1 and 6 of the last row. On the 8 by 11 digit
    // grid, patterns 1 and 9 share the first dot and the second puts them in rows 1 and 9.
    for (std::size_t i = 0; i < editor.Patterns.size(); ++i) {
        kalivo::TLcdMatrix dots = Asymmetric(editor.Columns(), editor.Rows());
        dots.SetDot(static_cast<int>(i) % editor.Columns(), editor.Rows() - 1, true);
        dots.SetDot(editor.Columns() / 2, static_cast<int>(i) % editor.Rows(), true);
        SetPattern(editor, i, dots);
        // Kept in index order, so entry i of the result is what pattern i held before the action
        // under test.
        patterns.push_back(dots);
    }
    // The selection is made last and by a real click, so it holds whatever the filling left
    // selected.
    QTest::mouseClick(editor.Labels[static_cast<std::size_t>(selected)], Qt::LeftButton);
    // As if read: nothing unsaved.
    editor.Model.MarkSaved();
    return patterns;
}

void Click(QToolButton* button, int times = 1)
{
    // Each round is a full press and release, so n rounds make n separate moves. Zero does
    // nothing.
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(button, Qt::LeftButton);
}

void AddKindColumn()
{
    // This must stay the first column, because the rows stream the editor flag before their other
    // values.
    QTest::addColumn<bool>("digits");
}

} // namespace

// Each test has a _data partner whose rows pick the editor and the input. A test starts a fresh
// main window, reaches the controls through the view from Editor, and acts mostly by mouse.
// Results are compared on several levels: the matrix being edited, the matrix of the small pattern
// LCD, the dots either LCD shows, and the unsaved state. A change that reaches one level but not
// the next therefore fails. Tests that need known, differing pictures call WriteDistinctPatterns
// before Start or FillPatterns after it.
class TestPatternEditors : public QObject {
    Q_OBJECT
private slots:
    void startUpSelectsTheFirstPattern_data();
    void startUpSelectsTheFirstPattern();
    void selectingFollowsTheClickedLabel_data();
    void selectingFollowsTheClickedLabel();
    void pressTogglesAndSecondPressRestores_data();
    void pressTogglesAndSecondPressRestores();
    void pressOnTheLastGridLine_data();
    void pressOnTheLastGridLine();
    void positionLabel_data();
    void positionLabel();
    void pasteBeforeCopyClearsEvenAfterTheOtherEditorsCopy_data();
    void pasteBeforeCopyClearsEvenAfterTheOtherEditorsCopy();
    void copyAndPasteBetweenPatterns_data();
    void copyAndPasteBetweenPatterns();
    void rotationsComeBackAround_data();
    void rotationsComeBackAround();
    void shiftsClear_data();
    void shiftsClear();
    void movesChangeOnlyTheSelectedPattern_data();
    void movesChangeOnlyTheSelectedPattern();
    void whichActionsMarkPatternsChanged_data();
    void whichActionsMarkPatternsChanged();
};

void TestPatternEditors::startUpSelectsTheFirstPattern_data()
{
    AddKindColumn();
    QTest::newRow("days: Sunday") << false;
    QTest::newRow("digits: Digit 0") << true;
}

void TestPatternEditors::startUpSelectsTheFirstPattern()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    // Has to come before Start, which loads the file.
    WriteDistinctPatterns(app);
    app.Start();
    const TEditorView editor = Editor(*app.Window, digits);
    QCOMPARE(editor.Labels[0]->Color(), kGreen);
    for (std::size_t i = 1; i < editor.Labels.size(); ++i)
        QCOMPARE(editor.Labels[i]->Color(), QColor(Qt::black));
    QCOMPARE(editor.Model.Selected(), 0);
    // Every pattern in the file has exactly one dot, so a count of 1 shows that it was read; a
    // pattern left blank would give 0.
    QCOMPARE(LitCount(editor.Patterns[0]->Matrix()), 1);
    QCOMPARE(editor.Edit.Matrix(), editor.Patterns[0]->Matrix());
    QCOMPARE(ShownDots(editor.Edit), editor.Patterns[0]->Matrix());
    // Loading patterns at start-up must not count as a change.
    QVERIFY(!editor.Dirty());
}

void TestPatternEditors::selectingFollowsTheClickedLabel_data()
{
    AddKindColumn();
    QTest::addColumn<int>("index");
    // Indexes count from Sunday as 0, which makes Friday 5. Saturday and Digit 9 are the last
    // entries of their editors.
    QTest::newRow("days: Friday") << false << 5;
    QTest::newRow("days: Saturday") << false << 6;
    QTest::newRow("digits: Digit 4") << true << 4;
    QTest::newRow("digits: Digit 9") << true << 9;
}

void TestPatternEditors::selectingFollowsTheClickedLabel()
{
    QFETCH(bool, digits);
    QFETCH(int, index);

    TMainWindowFixture app;
    WriteDistinctPatterns(app);
    app.Start();
    TEditorView editor = Editor(*app.Window, digits);
    QTest::mouseClick(editor.Labels[static_cast<std::size_t>(index)], Qt::LeftButton);
    // Going over every label also checks that the one selected at start-up has gone back to black.
    for (std::size_t i = 0; i < editor.Labels.size(); ++i)
        QCOMPARE(editor.Labels[i]->Color(), int(i) == index ? kGreen : QColor(Qt::black));
    QCOMPARE(editor.Model.Selected(), index);
    // The patterns in the file all differ, so showing any other one would fail here.
    QCOMPARE(editor.Edit.Matrix(), editor.Patterns[static_cast<std::size_t>(index)]->Matrix());
    QCOMPARE(ShownDots(editor.Edit), editor.Edit.Matrix());
}

void TestPatternEditors::pressTogglesAndSecondPressRestores_data()
{
    AddKindColumn();
    QTest::addColumn<int>("button");
    // The button travels as an int and is cast back for the press. The rows together state that
    // left, right and middle presses toggle alike.
    QTest::newRow("days, left button") << false << int(Qt::LeftButton);
    QTest::newRow("days, right button") << false << int(Qt::RightButton);
    QTest::newRow("digits, left button") << true << int(Qt::LeftButton);
    QTest::newRow("digits, middle button") << true << int(Qt::MiddleButton);
}

void TestPatternEditors::pressTogglesAndSecondPressRestores()
{
    QFETCH(bool, digits);
    QFETCH(int, button);

    TMainWindowFixture app;
    app.Start();
    TEditorView editor = Editor(*app.Window, digits);
    // Moves away from pattern 0, selected at start-up, so that an edit landing on the wrong
    // pattern shows up.
    QTest::mouseClick(editor.Labels[2], Qt::LeftButton);
    const kalivo::TLcdMatrix blank(editor.Columns(), editor.Rows());
    kalivo::TLcdMatrix one = blank;
    // Column 3, row 4 exists on both grids; row 4 is the last one of the day editor.
    one.SetDot(3, 4, true);

    QTest::mouseClick(editor.EditPicture, Qt::MouseButton(button), {}, editor.CellPoint(3, 4));
    QCOMPARE(editor.Edit.Matrix(), one);
    QCOMPARE(editor.Patterns[2]->Matrix(), one);
    QCOMPARE(ShownDots(editor.Edit), one);
    QCOMPARE(ShownDots(*editor.Patterns[2]), one);
    // The press may reach the selected pattern only.
    for (std::size_t i = 0; i < editor.Patterns.size(); ++i)
        if (i != 2)
            QCOMPARE(editor.Patterns[i]->Matrix(), blank);
    QVERIFY(editor.Dirty());

    // The same cell again, so the dot goes out and everything must match the blank start.
    QTest::mouseClick(editor.EditPicture, Qt::MouseButton(button), {}, editor.CellPoint(3, 4));
    QCOMPARE(editor.Edit.Matrix(), blank);
    QCOMPARE(editor.Patterns[2]->Matrix(), blank);
    QCOMPARE(ShownDots(editor.Edit), blank);
    QCOMPARE(ShownDots(*editor.Patterns[2]), blank);
    // Back to the patterns it started with: nothing unsaved.
    QVERIFY(!editor.Dirty());
}

void TestPatternEditors::pressOnTheLastGridLine_data()
{
    AddKindColumn();
    QTest::addColumn<bool>("rightEdge");
    // The figures are the cell count times the cell size: 12 columns of 8 pixels give 96 and 5
    // rows of 14 give 70. For the digits, 8 times 8 is 64 and 11 times 14 is 154.
    QTest::newRow("days, right edge x = 96") << false << true;
    QTest::newRow("days, bottom edge y = 70") << false << false;
    QTest::newRow("digits, right edge x = 64") << true << true;
    QTest::newRow("digits, bottom edge y = 154") << true << false;
}

void TestPatternEditors::pressOnTheLastGridLine()
{
    QFETCH(bool, digits);
    QFETCH(bool, rightEdge);

    TMainWindowFixture app;
    app.Start();
    TEditorView editor = Editor(*app.Window, digits);
    const QPoint inFirstCell = editor.CellPoint(0, 0);
    // This is one pixel past the last cell. On the day editor column 11 covers x = 88 to 95, so x
    // = 96 divided by 8 gives column 12, which does not exist. The point on the other axis stays
    // within the first cell.
    const QPoint at = rightEdge ? QPoint(editor.Columns() * editor.CellWidth(), inFirstCell.y())
                                : QPoint(inFirstCell.x(), editor.Rows() * editor.CellHeight());
    // Confirms that the point is the picture's last pixel, and so still inside the widget. This
    // holds because the picture is one pixel larger than its cells, for the closing grid line.
    if (rightEdge)
        QCOMPARE(at.x(), editor.EditPicture->width() - 1);
    else
        QCOMPARE(at.y(), editor.EditPicture->height() - 1);
    QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, at);

    kalivo::TLcdMatrix expected(editor.Columns(), editor.Rows());
    // The press counts for the last cell next to the line: on the day editor that is column 11,
    // row 0 at the right edge and column 0, row 4 at the bottom.
    expected.SetDot(rightEdge ? editor.Columns() - 1 : 0, rightEdge ? 0 : editor.Rows() - 1, true);
    QCOMPARE(editor.Edit.Matrix(), expected);
    QCOMPARE(editor.Patterns[0]->Matrix(), expected);
}

void TestPatternEditors::positionLabel_data()
{
    AddKindColumn();
    QTest::addColumn<bool>("lastCell");
    QTest::addColumn<QString>("text");
    // The label counts from 1 and pads to two characters, so the zero-based cell (11, 4) reads
    // "X=12  Y= 5".
    QTest::newRow("days, bottom-right cell") << false << true << "X=12  Y= 5";
    QTest::newRow("days, top-left cell") << false << false << "X= 1  Y= 1";
    QTest::newRow("digits, bottom-right cell") << true << true << "X= 8  Y=11";
    QTest::newRow("digits, top-left cell") << true << false << "X= 1  Y= 1";
}

void TestPatternEditors::positionLabel()
{
    QFETCH(bool, digits);
    QFETCH(bool, lastCell);
    QFETCH(QString, text);

    TMainWindowFixture app;
    app.Start();
    TEditorView editor = Editor(*app.Window, digits);
    // Brings the matrix on show before the mouse moves over it.
    app.Window->PageControl()->setCurrentIndex(editor.Tab);
    // Presses and selections leave the label alone; only a move over the matrix sets it.
    QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(1, 1));
    QTest::mouseClick(editor.Labels[1], Qt::LeftButton);
    // The start text is written differently from the text set by a move, "X : 1" against "X= 1".
    // Even the top-left cell therefore shows whether the label was updated.
    QCOMPARE(editor.Position->text(), QStringLiteral("X : 1  Y : 1"));

    const QPoint at = lastCell ? editor.CellPoint(editor.Columns() - 1, editor.Rows() - 1) : editor.CellPoint(0, 0);
    QTest::mouseMove(editor.EditPicture, at);
    QCOMPARE(editor.Position->text(), text);
}

void TestPatternEditors::pasteBeforeCopyClearsEvenAfterTheOtherEditorsCopy_data()
{
    AddKindColumn();
    QTest::newRow("days") << false;
    QTest::newRow("digits") << true;
}

void TestPatternEditors::pasteBeforeCopyClearsEvenAfterTheOtherEditorsCopy()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TEditorView editor = Editor(*app.Window, digits);
    TEditorView other = Editor(*app.Window, !digits);
    // Both editors get lit patterns: clearing a blank one would change nothing, and a blank copy
    // from the other editor could not be told from an empty buffer.
    FillPatterns(editor, 1);
    FillPatterns(other, 1);
    // If the editors shared one copy buffer, the paste below would bring in this picture instead
    // of clearing.
    Click(other.Copy);

    Click(editor.Paste);
    const kalivo::TLcdMatrix blank(editor.Columns(), editor.Rows());
    QCOMPARE(editor.Edit.Matrix(), blank);
    QCOMPARE(editor.Patterns[1]->Matrix(), blank);
    QCOMPARE(ShownDots(editor.Edit), blank);
    QCOMPARE(ShownDots(*editor.Patterns[1]), blank);
    QVERIFY(editor.Dirty());
    // The other editor has only been copied from since it was marked saved, so it must have
    // nothing unsaved.
    QVERIFY(!other.Dirty());
}

void TestPatternEditors::copyAndPasteBetweenPatterns_data()
{
    AddKindColumn();
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("days: Monday onto Friday") << false << 1 << 5;
    QTest::newRow("digits: 3 onto 8") << true << 3 << 8;
}

void TestPatternEditors::copyAndPasteBetweenPatterns()
{
    QFETCH(bool, digits);
    QFETCH(int, from);
    QFETCH(int, to);

    TMainWindowFixture app;
    app.Start();
    TEditorView editor = Editor(*app.Window, digits);
    const auto patterns = FillPatterns(editor, from);
    Click(editor.Copy);
    // Checked before the paste, while copying is the only action since the patterns were marked
    // saved.
    QVERIFY(!editor.Dirty());
    QTest::mouseClick(editor.Labels[static_cast<std::size_t>(to)], Qt::LeftButton);
    Click(editor.Paste);

    // Taken from the list recorded at filling, so the check does not depend on what the editor
    // holds now.
    const kalivo::TLcdMatrix& copied = patterns[static_cast<std::size_t>(from)];
    QCOMPARE(editor.Patterns[static_cast<std::size_t>(to)]->Matrix(), copied);
    QCOMPARE(ShownDots(*editor.Patterns[static_cast<std::size_t>(to)]), copied);
    QCOMPARE(editor.Edit.Matrix(), copied);
    QCOMPARE(ShownDots(editor.Edit), copied);
    // The source pattern is among those checked, so copying must leave it as it was.
    for (std::size_t i = 0; i < patterns.size(); ++i)
        if (int(i) != to)
            QCOMPARE(editor.Patterns[i]->Matrix(), patterns[i]);
    // The editor stays linked to the pasted-on pattern.
    QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(0, 1));
    QCOMPARE(editor.Patterns[static_cast<std::size_t>(to)]->Matrix(), editor.Edit.Matrix());
}

void TestPatternEditors::rotationsComeBackAround_data()
{
    AddKindColumn();
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("times");
    // The count is the length of the axis the move runs along: columns for L and R, rows for U and
    // D. A full turn takes 12 or 5 clicks on the days and 8 or 11 on the digits.
    QTest::newRow("days L 12") << false << "L" << 12;
    QTest::newRow("days R 12") << false << "R" << 12;
    QTest::newRow("days U 5") << false << "U" << 5;
    QTest::newRow("days D 5") << false << "D" << 5;
    QTest::newRow("digits L 8") << true << "L" << 8;
    QTest::newRow("digits R 8") << true << "R" << 8;
    QTest::newRow("digits U 11") << true << "U" << 11;
    QTest::newRow("digits D 11") << true << "D" << 11;
}

void TestPatternEditors::rotationsComeBackAround()
{
    QFETCH(bool, digits);
    QFETCH(QString, letter);
    QFETCH(int, times);

    TMainWindowFixture app;
    app.Start();
    TEditorView editor = Editor(*app.Window, digits);
    // The first entry is copied out of the temporary list, so it stays valid after this line.
    const kalivo::TLcdMatrix start = FillPatterns(editor, 0)[0];
    QToolButton* rotate = editor.Moves[static_cast<std::size_t>(MoveIndex(QStringLiteral("Rotate"), letter))];
    // One click comes first and must change the picture. Without this a button that did nothing
    // would pass, since the picture would still equal its start.
    Click(rotate);
    QVERIFY(editor.Edit.Matrix() != start);
    QCOMPARE(editor.Patterns[0]->Matrix(), editor.Edit.Matrix());
    // Completes the turn: for 12 columns, the one click above and these 11.
    Click(rotate, times - 1);
    QCOMPARE(editor.Edit.Matrix(), start);
    QCOMPARE(editor.Patterns[0]->Matrix(), start);
    QCOMPARE(ShownDots(editor.Edit), start);
    QCOMPARE(ShownDots(*editor.Patterns[0]), start);
}

void TestPatternEditors::shiftsClear_data()
{
    AddKindColumn();
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("times");
    // The count is again the axis length, but a shift drops what leaves the grid, so after that
    // many clicks nothing is left.
    QTest::newRow("days U 5") << false << "U" << 5;
    QTest::newRow("days L 12") << false << "L" << 12;
    QTest::newRow("digits D 11") << true << "D" << 11;
    QTest::newRow("digits R 8") << true << "R" << 8;
}

void TestPatternEditors::shiftsClear()
{
    QFETCH(bool, digits);
    QFETCH(QString, letter);
    QFETCH(int, times);

    TMainWindowFixture app;
    app.Start();
    TEditorView editor = Editor(*app.Window, digits);
    FillPatterns(editor, 0);
    QToolButton* shift = editor.Moves[static_cast<std::size_t>(MoveIndex(QStringLiteral("Shift"), letter))];
    // One click short of the full count a single row or column is left, and it must still hold a
    // dot. For U on the days, four clicks bring row 4 to the top, and FillPatterns lit a dot in
    // that row.
    Click(shift, times - 1);
    QVERIFY(LitCount(editor.Patterns[0]->Matrix()) > 0);
    Click(shift);
    const kalivo::TLcdMatrix blank(editor.Columns(), editor.Rows());
    QCOMPARE(editor.Edit.Matrix(), blank);
    QCOMPARE(editor.Patterns[0]->Matrix(), blank);
    QCOMPARE(ShownDots(*editor.Patterns[0]), blank);
}

void TestPatternEditors::movesChangeOnlyTheSelectedPattern_data()
{
    AddKindColumn();
    QTest::addColumn<int>("move");
    // Two editors, two groups and four letters give 16 rows.
    for (bool digits : {false, true})
        for (const QString& group : kMoveGroups)
            for (const QString& letter : kMoveLetters)
                QTest::addRow("%s %s %s", digits ? "digits" : "days", qPrintable(group), qPrintable(letter))
                    << digits << MoveIndex(group, letter);
}

void TestPatternEditors::movesChangeOnlyTheSelectedPattern()
{
    QFETCH(bool, digits);
    QFETCH(int, move);

    TMainWindowFixture app;
    app.Start();
    TEditorView editor = Editor(*app.Window, digits);
    const auto patterns = FillPatterns(editor, 3);
    Click(editor.Moves[static_cast<std::size_t>(move)]);
    // Relies on the uneven picture from FillPatterns. A uniform one, such as all dots lit, would
    // look the same after a rotation.
    QVERIFY(editor.Patterns[3]->Matrix() != patterns[3]);
    QCOMPARE(editor.Patterns[3]->Matrix(), editor.Edit.Matrix());
    QCOMPARE(ShownDots(*editor.Patterns[3]), editor.Edit.Matrix());
    QCOMPARE(ShownDots(editor.Edit), editor.Edit.Matrix());
    for (std::size_t i = 0; i < patterns.size(); ++i)
        if (i != 3)
            QCOMPARE(editor.Patterns[i]->Matrix(), patterns[i]);
}

void TestPatternEditors::whichActionsMarkPatternsChanged_data()
{
    AddKindColumn();
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("marks");
    for (bool digits : {false, true}) {
        const char* kind = digits ? "digits" : "days";
        // Streams the values in column order: editor flag, action name, expected mark. The name
        // also selects the branch in the test, so the two must agree.
        const auto row = [&](const QString& action, bool marks) {
            QTest::addRow("%s: %s", kind, qPrintable(action)) << digits << action << marks;
        };
        row(QStringLiteral("press"), true);
        row(QStringLiteral("Paste"), true);
        // Adds names such as "Shift U", which the test splits at the space.
        for (const QString& group : kMoveGroups)
            for (const QString& letter : kMoveLetters)
                row(group + u' ' + letter, true);
        row(QStringLiteral("select"), false);
        row(QStringLiteral("Copy"), false);
        row(QStringLiteral("mouse move"), false);
        row(QStringLiteral("mouse move with a button held"), false);
    }
}

void TestPatternEditors::whichActionsMarkPatternsChanged()
{
    QFETCH(bool, digits);
    QFETCH(QString, action);
    QFETCH(bool, marks);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TEditorView editor = Editor(window, digits);
    const TEditorView other = Editor(window, !digits);
    window.PageControl()->setCurrentIndex(editor.Tab);
    // Leaves the editor marked as saved, so an unsaved state at the end can come only from the
    // action.
    const auto patterns = FillPatterns(editor, 0);

    if (action == u"press") {
        QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(1, 1));
    } else if (action == u"Paste") {
        // Nothing has been copied in this window, so the paste clears the filled pattern 0, which
        // is a real change.
        Click(editor.Paste);
    } else if (action == u"select") {
        QTest::mouseClick(editor.Labels[4], Qt::LeftButton);
    } else if (action == u"Copy") {
        Click(editor.Copy);
    } else if (action == u"mouse move") {
        QTest::mouseMove(editor.EditPicture, editor.CellPoint(2, 2));
        QTest::mouseMove(editor.EditPicture, editor.CellPoint(3, 3));
    } else if (action == u"mouse move with a button held") {
        const QPoint at = editor.CellPoint(2, 2);
        // Built by hand because QTest::mouseMove has no argument for a held button. A move is
        // caused by no button, hence NoButton first; the held left button goes into the state that
        // follows.
        QMouseEvent drag(QEvent::MouseMove, at, editor.EditPicture->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        // Delivered before the call returns, so the event can live on the stack.
        QApplication::sendEvent(editor.EditPicture, &drag);
    } else {
        // Names without a branch above are taken as moves: "Rotate L" gives "Rotate" and "L". A
        // new one-word action needs its own branch, since here it would have no second part.
        const QStringList parts = action.split(u' ');
        Click(editor.Moves[static_cast<std::size_t>(MoveIndex(parts[0], parts[1]))]);
    }

    QCOMPARE(editor.Dirty(), marks);
    QVERIFY(!other.Dirty());
    // The window's own state has to follow, with the other editor adding nothing to it.
    QCOMPARE(window.PatternsDirty(), marks);
    // For actions that must not mark, the pictures are compared as well, so a change that failed
    // to set the mark is caught too.
    if (!marks)
        for (std::size_t i = 0; i < patterns.size(); ++i)
            QCOMPARE(editor.Patterns[i]->Matrix(), patterns[i]);
}

QTEST_MAIN(TestPatternEditors)
#include "tst_PatternEditors.moc"
