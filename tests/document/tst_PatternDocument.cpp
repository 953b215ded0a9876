// A pattern document without any window: its commands, its undo history, its saved point and the
// signals that views draw from.
#include "document/TPatternDocument.h"
#include "DocumentPatterns.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using kalivo::TLcdMatrix;
using TPatterns = std::vector<TLcdMatrix>;
using TCommand = std::function<void(TPatternDocument&)>;
using TChange = std::function<void(TLcdMatrix&)>;

// The returned reference is bound straight to what DigitKind() or DayKind() gives, so both must
// hand out objects that outlive the test using them.
const TPatternKind& KindOf(bool digits)
{
    return digits ? DigitKind() : DayKind();
}


// The distinct patterns as the saved point, with no history, the given one selected.
void Prepare(TPatternDocument& document, int selected)
{
    // Load comes first because it makes its patterns the saved point. ForgetHistory then leaves
    // the step count at 0, so a test can compare count() with the exact number of steps its own
    // command made. Selecting last means the chosen index applies to the loaded patterns.
    document.Load(DistinctPatterns(document.Kind()), QStringLiteral("Load patterns"));
    document.ForgetHistory();
    document.Select(selected);
}

// Adds each case twice, as "days toggle" and "digits toggle" for the name "toggle". The flag is
// streamed before the callback adds its own values, so a data function that uses this must declare
// "digits" as its first column and the rest in the order the callback streams them.
void AddKindRows(const char* name, const std::function<void(QTestData&)>& columns)
{
    for (const bool digits : {false, true})
        columns(QTest::addRow("%s %s", digits ? "digits" : "days", name) << digits);
}

} // namespace

// QTest keeps column values by their metatype, so std::function types need this declaration before
// addColumn and QFETCH can use them. The macro specialises a Qt template and so has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(TCommand)
Q_DECLARE_METATYPE(TChange)

class TestPatternDocument : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: the one ending in _data fills the table, then its partner runs
    // once for each row. Renaming one without the other leaves the test without its rows.
    void commandsChangeTheSelectedPatternAsOneStep_data();
    void commandsChangeTheSelectedPatternAsOneStep();
    void aChangeThatChangesNothingIsNoStep_data();
    void aChangeThatChangesNothingIsNoStep();
    void unsavedFollowsTheSavedPoint_data();
    void unsavedFollowsTheSavedPoint();
    void aDrawingIsShownAtOnceAndIsOneStepAtItsEnd_data();
    void aDrawingIsShownAtOnceAndIsOneStepAtItsEnd();
    void replacingKeepsEachPatternsSize_data();
    void replacingKeepsEachPatternsSize();
};

void TestPatternDocument::commandsChangeTheSelectedPatternAsOneStep_data()
{
    // The types named here must match those in QFETCH exactly, which is why the row helper turns
    // its plain character text into a QString before streaming it.
    QTest::addColumn<bool>("digits");
    QTest::addColumn<TCommand>("command");
    QTest::addColumn<QString>("stepText");
    QTest::addColumn<TChange>("expected"); // what the command does to the selected pattern
    const auto row = [](const char* name, TCommand command, const char* stepText, TChange expected) {
        AddKindRows(name, [&](QTestData& data) { data << command << QString::fromLatin1(stepText) << expected; });
    };
    row("toggle", [](TPatternDocument& d) { d.Toggle(3, 2); }, "Draw", [](TLcdMatrix& m) { m.ToggleDot(3, 2); });
    row("clear", [](TPatternDocument& d) { d.Clear(); }, "Clear", [](TLcdMatrix& m) { m.Clear(); });
    row("invert", [](TPatternDocument& d) { d.Invert(); }, "Invert", [](TLcdMatrix& m) { m.Invert(); });
    row("flip left-right", [](TPatternDocument& d) { d.FlipLeftRight(); }, "Flip left-right",
        [](TLcdMatrix& m) { m.FlipLeftRight(); });
    row("flip top-bottom", [](TPatternDocument& d) { d.FlipTopBottom(); }, "Flip top-bottom",
        [](TLcdMatrix& m) { m.FlipTopBottom(); });
    // The flag given to Move tells whether dots pushed over the edge come back on the other side.
    // It also picks the step's name: false gives "Shift left" here, true gives "Rotate down" in
    // the next row.
    row("shift left", [](TPatternDocument& d) { d.Move(&TLcdMatrix::ShiftLeft, false); }, "Shift left",
        [](TLcdMatrix& m) { m.ShiftLeft(false); });
    row("rotate down", [](TPatternDocument& d) { d.Move(&TLcdMatrix::ShiftDown, true); }, "Rotate down",
        [](TLcdMatrix& m) { m.ShiftDown(true); });
    // Before the first Copy the copied pattern is blank, so pasting it has to look exactly like a
    // clear, yet keep its own step name.
    row("paste before any copy", [](TPatternDocument& d) { d.Paste(); }, "Paste", [](TLcdMatrix& m) { m.Clear(); });
    // Expects the distinct patterns 0 and 2 to differ only in the bottom row, where pattern i has
    // its dot in column i % Columns. Pasting 0 over 2 therefore puts out the dot at column 2 and
    // lights the one at column 0. A change to DistinctPatterns must be carried over to this row.
    row("paste of another pattern",
        [](TPatternDocument& d) {
            d.Select(0);
            d.Copy();
            // The command has to end on pattern 2, since the test changes only that one in its
            // expectation and checks that it is still selected.
            d.Select(2);
            d.Paste();
        },
        "Paste", [](TLcdMatrix& m) { m.SetDot(2 % m.Columns(), m.Rows() - 1, false), m.SetDot(0, m.Rows() - 1, true); });
}

// Works out the expected set by applying the row's plain matrix change to a copy, then compares
// whole sets, so a command that also touched a pattern that was not selected would fail.
void TestPatternDocument::commandsChangeTheSelectedPatternAsOneStep()
{
    QFETCH(bool, digits);
    QFETCH(TCommand, command);
    QFETCH(QString, stepText);
    QFETCH(TChange, expected);

    TPatternDocument document(KindOf(digits));
    Prepare(document, 2);
    const TPatterns before = document.Patterns();
    // Made after Prepare so that signals from loading are not counted. The single signal expected
    // below also means that Select and Copy in the paste row must not report a pattern change.
    QSignalSpy changes(&document, &TPatternDocument::PatternsChanged);
    command(document);

    TPatterns after = before;
    expected(after[2]);
    QCOMPARE(document.Patterns(), after);
    QCOMPARE(document.Selected(), 2);
    QCOMPARE(document.History().count(), 1);
    QCOMPARE(document.History().undoText(), stepText);
    QVERIFY(document.Dirty());
    QCOMPARE(changes.count(), 1);

    // Going back to the loaded patterns is going back to the saved point, so the document must be
    // clean again without any call to MarkSaved.
    document.Undo();
    QCOMPARE(document.Patterns(), before);
    QVERIFY(!document.Dirty());
    document.Redo();
    QCOMPARE(document.Patterns(), after);
}

void TestPatternDocument::aChangeThatChangesNothingIsNoStep_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<TCommand>("command");
    const auto row = [](const char* name, TCommand command) {
        AddKindRows(name, [&](QTestData& data) { data << command; });
    };
    // Coordinates outside the pattern are a harmless call that has to be ignored: no dot changes
    // and no step is made.
    row("toggle outside the pattern", [](TPatternDocument& d) { d.Toggle(-1, -1); });
    row("paste of the same pattern", [](TPatternDocument& d) {
        d.Copy();
        d.Paste();
    });
    row("revert of an unchanged pattern", [](TPatternDocument& d) { d.Revert(); });
    row("replacing by the same patterns", [](TPatternDocument& d) { d.ReplaceAll(d.Patterns(), QStringLiteral("Same")); });
    // Inverting twice gives the first dots back. The drawing did change what was shown on its way,
    // so whether it becomes a step must be judged by comparing its end with its start, not by
    // whether anything was shown.
    row("a drawing that ends where it began", [](TPatternDocument& d) {
        TLcdMatrix dots = d.SelectedPattern();
        dots.Invert();
        d.ShowDrawing(dots);
        dots.Invert();
        d.ShowDrawing(dots);
        d.EndDrawing(QStringLiteral("Brush stroke"));
    });
}

void TestPatternDocument::aChangeThatChangesNothingIsNoStep()
{
    QFETCH(bool, digits);
    QFETCH(TCommand, command);

    TPatternDocument document(KindOf(digits));
    Prepare(document, 1);
    const TPatterns before = document.Patterns();
    // Watches the selection signal because the document has to send it even when a command changes
    // nothing, as the last check of the test demands. Dropping the signal together with the step
    // would break that.
    QSignalSpy selections(&document, &TPatternDocument::SelectionChanged);
    command(document);
    QCOMPARE(document.Patterns(), before);
    QCOMPARE(document.History().count(), 0);
    QVERIFY(!document.Dirty());
    QCOMPARE(document.Selected(), 1);
    QVERIFY(selections.count() >= 1);
}

// Each row runs its steps from a freshly saved document with pattern 0 selected and names the
// unsaved mark expected at the end.
void TestPatternDocument::unsavedFollowsTheSavedPoint_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<TCommand>("steps");
    QTest::addColumn<bool>("dirty");
    const auto toggle = [](TPatternDocument& d) { d.Toggle(1, 1); };
    const auto row = [](const char* name, TCommand steps, bool dirty) {
        AddKindRows(name, [&](QTestData& data) { data << steps << dirty; });
    };
    row("an edit", toggle, true);
    row("an edit undone", [toggle](TPatternDocument& d) { toggle(d), d.Undo(); }, false);
    row("an edit undone and redone", [toggle](TPatternDocument& d) { toggle(d), d.Undo(), d.Redo(); }, true);
    row("an edit saved", [toggle](TPatternDocument& d) { toggle(d), d.MarkSaved(); }, false);
    // Saving moves the saved point to the edited patterns, so undoing now leads away from it and
    // makes the document unsaved.
    row("an edit saved, then undone", [toggle](TPatternDocument& d) { toggle(d), d.MarkSaved(), d.Undo(); }, true);
    // The second toggle puts the dot back, so the document has to count as saved although neither
    // Undo nor MarkSaved was called.
    row("an edit toggled back", [toggle](TPatternDocument& d) { toggle(d), toggle(d); }, false);
    // The loaded patterns still contain the edit, yet the document is clean: whatever Load brings
    // in becomes the new saved point.
    row("an edit, then a load", [toggle](TPatternDocument& d) { toggle(d), d.Load(d.Patterns(), QStringLiteral("Load")); },
        false);
    // The patterns read are the same ones Prepare loaded, and still the document must stay
    // unsaved. A reading over unsaved edits does not clear the mark, even when its dots happen to
    // match the earlier saved point.
    row("an edit, then a reading", [toggle](TPatternDocument& d) {
        toggle(d);
        d.Read(DistinctPatterns(d.Kind()), QStringLiteral("Read wristapp"));
    },
        true);
    // The counterpart of the row above: blank patterns replace the distinct ones, but as nothing
    // was unsaved before the reading, nothing is unsaved after it.
    row("a reading over no edit", [](TPatternDocument& d) {
        TPatterns read(static_cast<std::size_t>(d.Count()), TLcdMatrix(d.Kind().Columns, d.Kind().Rows));
        d.Read(read, QStringLiteral("Read wristapp"));
    },
        false);
    row("an edit reverted", [toggle](TPatternDocument& d) { toggle(d), d.Revert(); }, false);
    // No EndDrawing follows, so the history holds no step yet. The unsaved mark must take the
    // shown drawing into account as well as the finished steps.
    row("a drawing under way", [](TPatternDocument& d) { d.ShowDrawing(TLcdMatrix(d.Kind().Columns, d.Kind().Rows)); },
        true);
}

void TestPatternDocument::unsavedFollowsTheSavedPoint()
{
    QFETCH(bool, digits);
    QFETCH(TCommand, steps);
    QFETCH(bool, dirty);

    TPatternDocument document(KindOf(digits));
    Prepare(document, 0);
    steps(document);
    QCOMPARE(document.Dirty(), dirty);
}

void TestPatternDocument::aDrawingIsShownAtOnceAndIsOneStepAtItsEnd_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<TCommand>("end");
    QTest::addColumn<QString>("stepText");
    QTest::addColumn<int>("steps");
    const auto row = [](const char* name, TCommand end, const char* stepText, int steps) {
        AddKindRows(name, [&](QTestData& data) { data << end << QString::fromLatin1(stepText) << steps; });
    };
    row("ended", [](TPatternDocument& d) { d.EndDrawing(QStringLiteral("Line")); }, "Line", 1);
    // Another command first ends the drawing as a step of its own, then is one itself.
    row("ended by an invert", [](TPatternDocument& d) { d.Invert(); }, "Invert", 2);
    // Undo first turns the open drawing into a step and then takes that step back. The count stays
    // 1 because an undone step remains for Redo, while the undo text is empty because nothing is
    // left to undo.
    row("ended by an undo", [](TPatternDocument& d) { d.Undo(); }, "", 1);
}

void TestPatternDocument::aDrawingIsShownAtOnceAndIsOneStepAtItsEnd()
{
    QFETCH(bool, digits);
    QFETCH(TCommand, end);
    QFETCH(QString, stepText);
    QFETCH(int, steps);

    TPatternDocument document(KindOf(digits));
    Prepare(document, 3);
    const TPatterns before = document.Patterns();
    QSignalSpy changes(&document, &TPatternDocument::PatternsChanged);
    // A copy of the selected pattern, so setting dots on it leaves the document alone until
    // ShowDrawing hands it over.
    TLcdMatrix drawn = document.SelectedPattern();
    drawn.SetDot(2, 2, true);
    document.ShowDrawing(drawn);
    drawn.SetDot(3, 3, true);
    document.ShowDrawing(drawn);
    QCOMPARE(document.SelectedPattern(), drawn);
    // Each ShowDrawing reports one change, so views can follow the stroke, while the history stays
    // empty until the drawing ends.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(document.History().count(), 0);

    end(document);
    QCOMPARE(document.History().count(), steps);
    QCOMPARE(document.History().undoText(), stepText);
    // Undoing every step gives back the patterns from before the drawing.
    while (document.History().canUndo())
        document.Undo();
    QCOMPARE(document.Patterns(), before);
}

// Varies the size and the number of the given patterns separately. An extent of -2 needs kinds
// with more than two columns and rows, or the given matrix would have no dots at all.
void TestPatternDocument::replacingKeepsEachPatternsSize_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<int>("given");  // how many patterns are given
    QTest::addColumn<int>("extent"); // how much larger each given pattern is than the kind's
    for (const bool digits : {false, true}) {
        const char* kind = digits ? "digits" : "days";
        QTest::addRow("%s all, larger", kind) << digits << KindOf(digits).Count << 3;
        QTest::addRow("%s all, smaller", kind) << digits << KindOf(digits).Count << -2;
        QTest::addRow("%s fewer", kind) << digits << 2 << 0;
        QTest::addRow("%s more", kind) << digits << KindOf(digits).Count + 4 << 0;
    }
}

void TestPatternDocument::replacingKeepsEachPatternsSize()
{
    QFETCH(bool, digits);
    QFETCH(int, given);
    QFETCH(int, extent);

    TPatternDocument document(KindOf(digits));
    const TPatternKind& kind = document.Kind();
    Prepare(document, 1);
    const TPatterns before = document.Patterns();
    // A new matrix is dark, so inverting it lights every dot. That makes any cropping or unfilled
    // edge visible in the comparison.
    TLcdMatrix lit(kind.Columns + extent, kind.Rows + extent);
    lit.Invert();
    document.ReplaceAll(TPatterns(static_cast<std::size_t>(given), lit), QStringLiteral("Digit style"));

    TLcdMatrix expected(kind.Columns, kind.Rows);
    // CopyTo writes into a matrix that keeps the kind's size, so it gives the fitted form that
    // each replaced pattern should have.
    lit.CopyTo(expected);
    for (int i = 0; i < kind.Count; ++i) {
        QCOMPARE(document.Pattern(i).Columns(), kind.Columns);
        QCOMPARE(document.Pattern(i).Rows(), kind.Rows);
        // Patterns beyond the given ones keep their old dots: with 2 given, patterns 0 and 1 are
        // new and those from 2 on are as before. With Count + 4 given, every index takes the new
        // pattern and the surplus has no place to go.
        QCOMPARE(document.Pattern(i), i < given ? expected : before[static_cast<std::size_t>(i)]);
    }
    QCOMPARE(document.Selected(), 1);
}

// Runs the tests with a QCoreApplication only, so no display is needed. The moc file has to be
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPatternDocument)
#include "tst_PatternDocument.moc"
