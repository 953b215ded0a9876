// The commands on a document's whole set of patterns: each changes every pattern as the command
// on one pattern would, as one step with its own name, and one undo gives every pattern back.
#include "document/WholeSet.h"
#include "DocumentPatterns.h"

#include <QTest>

#include <functional>

namespace {

using kalivo::TLcdMatrix;
using TPatterns = std::vector<TLcdMatrix>;
using TCommand = std::function<void(TPatternDocument&)>;
using TChange = std::function<void(TLcdMatrix&)>;


} // namespace

// Lets QTest store the two function types in its data columns. It must stay at global scope, after
// the aliases it names.
Q_DECLARE_METATYPE(TCommand)
Q_DECLARE_METATYPE(TChange)

class TestWholeSet : public QObject {
    Q_OBJECT
private slots:
    void eachCommandChangesEveryPatternAsOneStep_data();
    void eachCommandChangesEveryPatternAsOneStep();
    void revertAllGivesBackEveryPatternAsLastSaved_data();
    void revertAllGivesBackEveryPatternAsLastSaved();
    void pasteToAllGivesEveryPatternTheCopiedOne_data();
    void pasteToAllGivesEveryPatternTheCopiedOne();
    // Has no _data partner, so it runs once and only for the day kind.
    void aCommandThatChangesNothingIsNoStep();
};

void TestWholeSet::eachCommandChangesEveryPatternAsOneStep_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<TCommand>("command");
    QTest::addColumn<TChange>("change");
    QTest::addColumn<QString>("stepText");
    // Adds the case for both kinds. The values are streamed in the order of the columns above:
    // flag, command, matrix change, step name.
    const auto row = [](const char* name, const TCommand& command, const TChange& change, const char* text) {
        for (const bool digits : {false, true})
            QTest::addRow("%s %s", digits ? "digits" : "days", name) << digits << command << change << QString::fromLatin1(text);
    };
    using M = TLcdMatrix;
    // A wholeset command that takes only the document converts to TCommand directly. The step name
    // is the single command's name followed by "all", which keeps the two apart in the undo text.
    row("clear", wholeset::Clear, [](M& m) { m.Clear(); }, "Clear all");
    row("invert", wholeset::Invert, [](M& m) { m.Invert(); }, "Invert all");
    row("flip left-right", wholeset::FlipLeftRight, [](M& m) { m.FlipLeftRight(); }, "Flip left-right all");
    row("flip top-bottom", wholeset::FlipTopBottom, [](M& m) { m.FlipTopBottom(); }, "Flip top-bottom all");
    // Move also needs a direction and a wrap flag, so a lambda binds them. Both the command and
    // its matrix change must be given the same flag: false shifts and is named "Shift", true
    // rotates and is named "Rotate".
    row("shift up", [](TPatternDocument& d) { wholeset::Move(d, &M::ShiftUp, false); }, [](M& m) { m.ShiftUp(false); },
        "Shift up all");
    row("shift right", [](TPatternDocument& d) { wholeset::Move(d, &M::ShiftRight, false); },
        [](M& m) { m.ShiftRight(false); }, "Shift right all");
    row("rotate down", [](TPatternDocument& d) { wholeset::Move(d, &M::ShiftDown, true); },
        [](M& m) { m.ShiftDown(true); }, "Rotate down all");
    row("rotate left", [](TPatternDocument& d) { wholeset::Move(d, &M::ShiftLeft, true); },
        [](M& m) { m.ShiftLeft(true); }, "Rotate left all");
}

void TestWholeSet::eachCommandChangesEveryPatternAsOneStep()
{
    QFETCH(bool, digits);
    QFETCH(TCommand, command);
    QFETCH(TChange, change);
    QFETCH(QString, stepText);
    TPatternDocument document(digits ? DigitKind() : DayKind());
    const TPatterns start = DistinctPatterns(document.Kind());
    document.Load(start, QStringLiteral("Load patterns"));
    document.ForgetHistory();
    // A selection other than the first shows whether a command that walks through the whole set
    // leaves the user's selection where it was.
    document.Select(2);

    command(document);
    // The expectation comes from the matrix operation alone, applied to each starting pattern, so
    // it does not depend on how the document command goes through the set.
    TPatterns expected = start;
    for (TLcdMatrix& dots : expected)
        change(dots);
    QCOMPARE(document.Patterns(), expected);
    // One step for the whole set, not one for each pattern. Otherwise the single Undo below would
    // bring back only the last pattern changed.
    QCOMPARE(document.History().count(), 1);
    QCOMPARE(document.History().undoText(), stepText);
    QCOMPARE(document.Selected(), 2);
    QVERIFY(document.Dirty());

    document.Undo();
    QCOMPARE(document.Patterns(), start);
    QVERIFY(!document.Dirty());
    document.Redo();
    QCOMPARE(document.Patterns(), expected);
}

void TestWholeSet::revertAllGivesBackEveryPatternAsLastSaved_data()
{
    QTest::addColumn<bool>("digits");
    QTest::newRow("days") << false;
    QTest::newRow("digits") << true;
}

void TestWholeSet::revertAllGivesBackEveryPatternAsLastSaved()
{
    QFETCH(bool, digits);
    TPatternDocument document(digits ? DigitKind() : DayKind());
    const TPatterns start = DistinctPatterns(document.Kind());
    document.Load(start, QStringLiteral("Load patterns"));
    document.ForgetHistory();
    // Inverts every second pattern, so edited and untouched ones lie side by side. With seven
    // patterns these are 0, 2, 4 and 6, each a step of its own.
    for (int i = 0; i < document.Count(); i += 2) {
        document.Select(i);
        document.Invert();
    }
    const TPatterns edited = document.Patterns();
    // Taken before the revert so that the check works for either kind, whatever the number of
    // edits: the revert adds one step and must not drop the earlier ones.
    const int steps = document.History().count();

    wholeset::Revert(document);
    QCOMPARE(document.Patterns(), start);
    QCOMPARE(document.History().count(), steps + 1);
    QCOMPARE(document.History().undoText(), QStringLiteral("Revert all"));
    // The history has grown, yet the document is clean, because the patterns are again those of
    // the saved point.
    QVERIFY(!document.Dirty());
    document.Undo();
    QCOMPARE(document.Patterns(), edited);
}

void TestWholeSet::pasteToAllGivesEveryPatternTheCopiedOne_data()
{
    // Borrows the other test's table, as both need nothing but the kind. A column added there also
    // appears here.
    revertAllGivesBackEveryPatternAsLastSaved_data();
}

void TestWholeSet::pasteToAllGivesEveryPatternTheCopiedOne()
{
    QFETCH(bool, digits);
    TPatternDocument document(digits ? DigitKind() : DayKind());
    const TPatterns start = DistinctPatterns(document.Kind());
    document.Load(start, QStringLiteral("Load patterns"));
    document.ForgetHistory();
    // Copies pattern 3 and then selects pattern 1, so a command that spread the selected pattern
    // instead of the copied one would give a different set.
    document.Select(3);
    document.Copy();
    document.Select(1);

    wholeset::PasteToAll(document);
    // Builds as many copies of pattern 3 as there were patterns. Pattern 3 itself is pasted over
    // with its own dots and stays as it was.
    QCOMPARE(document.Patterns(), TPatterns(start.size(), start[3]));
    QCOMPARE(document.History().count(), 1);
    QCOMPARE(document.History().undoText(), QStringLiteral("Paste to all"));
    document.Undo();
    QCOMPARE(document.Patterns(), start);
}

void TestWholeSet::aCommandThatChangesNothingIsNoStep()
{
    // Nothing is loaded, so the document holds its initial blank patterns, which are also its
    // saved point. Clearing them and reverting them both leave the same dots and must therefore
    // add no step.
    TPatternDocument document(DayKind());
    wholeset::Clear(document);
    wholeset::Revert(document);
    QCOMPARE(document.History().count(), 0);
    QVERIFY(!document.Dirty());
}

QTEST_GUILESS_MAIN(TestWholeSet)
#include "tst_WholeSet.moc"
