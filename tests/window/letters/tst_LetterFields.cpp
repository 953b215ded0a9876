// The two one-letter fields: the key filter, the restore on leaving, and the letters read at start-up.
#include "CodeFileFixture.h"
#include "MainWindowFixture.h"
#include "document/TPatternDocument.h"
#include "window/editors/TPatternEditorArea.h"
#include "window/letters/TLetterFields.h"
#include "window/TPanel.h"
#include "wristapp/FindMarker.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace {

// One key as the platform delivers it: the key and the character it produces (empty for none).
struct TKeyStroke {
    // A Qt::Key value, or 0 to let Type work the key out from Text.
    int Key;
    QString Text;
    int Modifiers = Qt::NoModifier;
};
using TKeyStrokes = QList<TKeyStroke>;

// For ordinary characters, where the text says it all. The key stays 0 and Type derives it.
TKeyStroke Char(char16_t ch)
{
    return {0, QString(QChar(ch))};
}

// A character outside the Basic Multilingual Plane: two UTF-16 units.
const TKeyStroke kGrinningFace{Qt::Key_unknown, QString::fromUcs4(U"\U0001F600", 1)};

const TKeyStroke kBackspace{Qt::Key_Backspace, QStringLiteral("\b")};
// Delete and the arrows produce no character on some platforms and a control character on others.
const TKeyStroke kDelete{Qt::Key_Delete, QStringLiteral("\x7f")};
// Puts the cursor in front of the letter. Delete removes what is on its right, so it would find
// nothing with the cursor at the end.
const TKeyStroke kHome{Qt::Key_Home, QString()};
// With Ctrl held, a letter key delivers the control character numbered by its place in the
// alphabet: A gives 1, V gives 22 (hex 16), Z gives 26 (hex 1a). The field has to cope with such
// text as well as with the key itself.
const TKeyStroke kCtrlA{Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier};
const TKeyStroke kCtrlV{Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier};
const TKeyStroke kShiftInsert{Qt::Key_Insert, QString(), Qt::ShiftModifier};
const TKeyStroke kEscape{Qt::Key_Escape, QStringLiteral("\x1b")};
const TKeyStroke kCtrlZ{Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier};
const TKeyStroke kCtrlY{Qt::Key_Y, QStringLiteral("\x19"), Qt::ControlModifier};
const TKeyStroke kCtrlShiftZ{Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier | Qt::ShiftModifier};

// Sends the strokes one by one, each as a press and a release. It does not set the focus, so tests
// that depend on it call Enter first.
void Type(QLineEdit* field, const TKeyStrokes& keys)
{
    for (const TKeyStroke& key : keys) {
        // Qt's codes for Latin letters are those of the capitals, so 'x' is sent as Qt::Key_X with
        // the text "x". A stroke with key 0 must have a text, because its first character is read
        // here.
        const auto code = key.Key != 0 ? Qt::Key(key.Key) : Qt::Key(QChar(key.Text[0]).toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, field, code, key.Text, Qt::KeyboardModifiers(key.Modifiers));
    }
}

QLineEdit* Field(TFrmMain& window, bool weekNumber)
{
    return weekNumber ? window.LetterFields().EdLetterWN() : window.LetterFields().EdLetterJD();
}

// Leaves a field the way the user does: the focus moves to another control of the window.
void Leave(TFrmMain& window, QLineEdit* field)
{
    // The other letter field takes the focus, whichever of the two is being left. Call Enter
    // first: if the field never had the focus, there is no leaving to react to.
    const TLetterFields& letters = window.LetterFields();
    (field == letters.EdLetterJD() ? letters.EdLetterWN() : letters.EdLetterJD())->setFocus();
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but its
    // remaining lines still run.
    QVERIFY(!field->hasFocus());
}

void Enter(TFrmMain& window, QLineEdit* field)
{
    // A widget on a hidden tab page cannot take the focus, so its page is brought to the front
    // first.
    window.PageControl()->setCurrentIndex(1);
    window.activateWindow();
    // Activation is up to the window system and may arrive later. hasFocus() is true only in the
    // active window, so the focus is not set before that.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QVERIFY(field->hasFocus());
}

} // namespace

// Lets addColumn and QFETCH carry a list of strokes through QVariant. The macro specialises a Qt
// template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TKeyStrokes)

class TestLetterFields : public QObject {
    Q_OBJECT
private slots:
    void keyFilter_data();
    void keyFilter();
    void inputMethodTextIsFiltered_data();
    void inputMethodTextIsFiltered();
    void droppedTextIsFiltered_data();
    void droppedTextIsFiltered();
    void leavingRestoresAnUnacceptableField_data();
    void leavingRestoresAnUnacceptableField();
    void losingTheWindowIsNoLeaving_data();
    void losingTheWindowIsNoLeaving();
    void clickingADayLabelIsNoLeaving();
    void lettersReadAtStartUp_data();
    void lettersReadAtStartUp();
    void undoAndRedoTheTyping_data();
    void undoAndRedoTheTyping();
};

void TestLetterFields::keyFilter_data()
{
    QTest::addColumn<bool>("weekNumber");
    // At start the JD field holds "D" and the week number field "W". A full field takes another
    // letter only in place of a selected one, so rows about the filter itself select first;
    // otherwise the length limit could hide a wrong answer.
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<TKeyStrokes>("keys");
    QTest::addColumn<QString>("text");

    QTest::newRow("Backspace passes") << false << false << TKeyStrokes{kBackspace} << "";
    QTest::newRow("lower-case x refused") << false << true << TKeyStrokes{Char(u'x')} << "D";
    QTest::newRow("lower-case e refused") << false << true << TKeyStrokes{Char(u'e')} << "D";
    QTest::newRow("E replaces D") << false << true << TKeyStrokes{Char(u'E')} << "E";
    QTest::newRow("digit replaces D") << false << true << TKeyStrokes{Char(u'7')} << "7";
    QTest::newRow("euro sign replaces D") << false << true << TKeyStrokes{Char(u'\u20AC')} << QStringLiteral("\u20AC");
    QTest::newRow("degree sign replaces W") << true << true << TKeyStrokes{Char(u'\u00B0')} << QStringLiteral("\u00B0");
    QTest::newRow("filler byte refused") << false << true << TKeyStrokes{Char(u'\u00B2')} << "D";
    QTest::newRow("filler stand-in refused") << false << true << TKeyStrokes{Char(u'\x7f')} << "D";
    QTest::newRow("one character at most") << false << false << TKeyStrokes{Char(u'E')} << "D";
    QTest::newRow("Backspace then a letter") << true << false << TKeyStrokes{kBackspace, Char(u'Q')} << "Q";
    // The character arrives as two UTF-16 units in a field for one. Neither half may get in.
    QTest::newRow("outside the BMP refused") << false << true << TKeyStrokes{kGrinningFace} << "D";
    QTest::newRow("outside the BMP refused in an empty field") << false << false << TKeyStrokes{kBackspace, kGrinningFace} << "";
    // The E shows what Ctrl+A did: with the text selected it would have replaced the D.
    QTest::newRow("Ctrl+A selects nothing") << false << false << TKeyStrokes{kCtrlA, Char(u'E')} << "D";
    QTest::newRow("Ctrl+V pastes nothing") << false << false << TKeyStrokes{kBackspace, kCtrlV} << "";
    QTest::newRow("Shift+Insert pastes nothing") << false << false << TKeyStrokes{kBackspace, kShiftInsert} << "";
    QTest::newRow("Escape dropped") << true << false << TKeyStrokes{kEscape} << "W";
    QTest::newRow("Delete deletes") << false << false << TKeyStrokes{kHome, kDelete} << "";
}

void TestLetterFields::keyFilter()
{
    QFETCH(bool, weekNumber);
    QFETCH(bool, selectAll);
    QFETCH(TKeyStrokes, keys);
    QFETCH(QString, text);

    TMainWindowFixture app;
    app.Start();
    // Gives the two paste rows something to paste, whatever the clipboard held before.
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QLineEdit* field = Field(*app.Window, weekNumber);
    // Selected by a direct call, because the field does not act on Ctrl+A.
    if (selectAll)
        field->selectAll();
    Type(field, keys);
    QCOMPARE(field->text(), text);
}

void TestLetterFields::inputMethodTextIsFiltered_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("text");

    QTest::newRow("lower-case letter refused") << "x" << "D";
    // Not every accented letter is refused: this one is missing from the accepted characters,
    // while the n with tilde two rows down is among them.
    QTest::newRow("composed accent refused") << QStringLiteral("\u00E9") << "D";
    QTest::newRow("capital letter taken") << "E" << "E";
    QTest::newRow("composed n with tilde taken") << QStringLiteral("\u00F1") << QStringLiteral("\u00F1");
    // Refused characters are taken out one at a time and the rest is kept, so "xE" arrives as "E"
    // and is not thrown away as a whole.
    QTest::newRow("the table's character among refused ones") << "xE" << "E";
    QTest::newRow("outside the BMP refused") << QString::fromUcs4(U"\U0001F600", 1) << "D";
}

// Text composed by an input method reaches the field without a key press.
void TestLetterFields::inputMethodTextIsFiltered()
{
    QFETCH(QString, committed);
    QFETCH(QString, text);

    TMainWindowFixture app;
    app.Start();
    QLineEdit* field = app.Window->LetterFields().EdLetterJD();
    // The committed text replaces the selection. Without it the full field would have no room and
    // the accepted rows would fail.
    field->selectAll();
    QInputMethodEvent compose;
    compose.setCommitString(committed);
    QApplication::sendEvent(field, &compose);
    QCOMPARE(field->text(), text);
    // The window's state follows the field at once, without waiting for the field to be left.
    // After a refused text it still holds the old letter.
    QCOMPARE(app.Window->State().LetterJD, text);
}

void TestLetterFields::droppedTextIsFiltered_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("text");

    QTest::newRow("refused letter") << true << "x" << "";
    QTest::newRow("letter of the table") << true << "E" << "E";
    QTest::newRow("the table's character after a refused one") << true << "xE" << "E";
    // The field is not emptied and nothing is selected, so an acceptable letter is turned away for
    // lack of room.
    QTest::newRow("one character at most") << false << "E" << "D";
}

void TestLetterFields::droppedTextIsFiltered()
{
    QFETCH(bool, empty);
    QFETCH(QString, dropped);
    QFETCH(QString, text);

    TMainWindowFixture app;
    app.Start();
    QLineEdit* field = app.Window->LetterFields().EdLetterJD();
    if (empty)
        field->clear();
    QMimeData dragged;
    dragged.setText(dropped);
    const QPoint at = field->rect().center();
    // The drop is preceded by its drag enter, in the order a real drag delivers them.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    // A move is on offer next to the copy, which gives the last check something to rule out: after
    // a move the source would remove its own text.
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    QCOMPARE(field->text(), text);
    // The source keeps its text.
    QVERIFY(!drop.isAccepted() || drop.dropAction() == Qt::CopyAction);
}

void TestLetterFields::leavingRestoresAnUnacceptableField_data()
{
    QTest::addColumn<bool>("weekNumber");
    QTest::addColumn<TKeyStrokes>("keys");
    QTest::addColumn<QString>("text");
    // What the window's state holds after leaving. It has to agree with the letter shown, also
    // when that letter was put back and not typed.
    QTest::addColumn<QString>("saved");

    QTest::newRow("Backspace, leave") << false << TKeyStrokes{kBackspace} << "D" << "D";
    // The letter shown before the field was emptied comes back, whatever was refused since.
    QTest::newRow("Backspace, x, leave") << false << TKeyStrokes{kBackspace, Char(u'x')} << "D" << "D";
    QTest::newRow("E over D, leave") << false << TKeyStrokes{kBackspace, Char(u'E')} << "E" << "E";
    // The letter that comes back is the last accepted one, E, and not the D from the start.
    QTest::newRow("E, Backspace, leave") << false << TKeyStrokes{kBackspace, Char(u'E'), kBackspace} << "E" << "E";
    QTest::newRow("E, Backspace, x, leave")
        << false << TKeyStrokes{kBackspace, Char(u'E'), kBackspace, Char(u'x')} << "E" << "E";
    QTest::newRow("E, Delete, leave") << false << TKeyStrokes{kBackspace, Char(u'E'), kHome, kDelete} << "E" << "E";
    // Passing through without typing must not alter anything.
    QTest::newRow("nothing typed") << false << TKeyStrokes{} << "D" << "D";
    QTest::newRow("week number: Backspace, leave") << true << TKeyStrokes{kBackspace} << "W" << "W";
}

void TestLetterFields::leavingRestoresAnUnacceptableField()
{
    QFETCH(bool, weekNumber);
    QFETCH(TKeyStrokes, keys);
    QFETCH(QString, text);
    QFETCH(QString, saved);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    QLineEdit* field = Field(window, weekNumber);
    // The order matters: the field needs the focus before the typing, so that Leave really takes
    // it away and sets off the restore.
    Enter(window, field);
    Type(field, keys);
    Leave(window, field);
    QCOMPARE(field->text(), text);
    QCOMPARE(weekNumber ? window.State().LetterWN : window.State().LetterJD, saved);
}

void TestLetterFields::losingTheWindowIsNoLeaving_data()
{
    QTest::addColumn<bool>("popup");

    QTest::newRow("another window active") << false;
    QTest::newRow("a popup over the window") << true;
}

// The field is left when the user moves to another control, not when the whole window loses the
// keyboard for a while: the field stays as the user left it until then.
void TestLetterFields::losingTheWindowIsNoLeaving()
{
    QFETCH(bool, popup);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    QLineEdit* field = window.LetterFields().EdLetterJD();
    Enter(window, field);
    // Left empty on purpose. A restore that comes too early would show as a D in the checks below.
    Type(field, {kBackspace});
    {
        // Both live in this inner block, so they are gone before the window is activated again.
        QWidget other;
        QMenu menu;
        menu.addAction(QStringLiteral("Nothing"));
        if (popup) {
            menu.popup(window.mapToGlobal(QPoint(10, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            QCOMPARE(QApplication::activePopupWidget(), &menu);
        } else {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            // The loss of focus may come a little after the other window is active, so the check
            // is repeated until it holds or times out.
            QTRY_VERIFY(!field->hasFocus());
        }
        QCOMPARE(field->text(), QString());
    }
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Qt hands the focus back to the widget that had it last in the window, so the test does not
    // set it again.
    QTRY_VERIFY(field->hasFocus());
    QCOMPARE(field->text(), QString());
    // Only this real change of control brings the D back.
    Leave(window, field);
    QCOMPARE(field->text(), QStringLiteral("D"));
}

void TestLetterFields::clickingADayLabelIsNoLeaving()
{
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    QLineEdit* field = window.LetterFields().EdLetterJD();
    Enter(window, field);
    Type(field, {kBackspace});
    // The click has to do its work without pulling the focus out of the field, which would put the
    // D back.
    QTest::mouseClick(window.DowArea().Labels()[2], Qt::LeftButton);
    QVERIFY(field->hasFocus());
    QCOMPARE(field->text(), QString());
    // Proves that the click reached the label. If it had missed, the two checks above would hold
    // for no good reason.
    QCOMPARE(window.DowDocument().Selected(), 2);
}

void TestLetterFields::lettersReadAtStartUp_data()
{
    QTest::addColumn<int>("jdCode");
    QTest::addColumn<int>("wnCode");
    QTest::addColumn<QString>("jdShown");
    QTest::addColumn<QString>("wnShown");

    // Code 72 has no character of its own and is shown as \x7f. That character is refused when
    // typed, yet has to stay when it was read from the file.
    QTest::newRow("euro sign and a filler code") << 70 << 72 << QStringLiteral("\u20AC") << QStringLiteral("\x7f");
    QTest::newRow("A and the degree sign") << 11 << 85 << "A" << QStringLiteral("\u00B0");
    // Code 85 in the row above still gives a character, so 85 and 86 lie on the two sides of the
    // table's end. 255 is the largest value a byte can hold.
    QTest::newRow("beyond the table reads as a space") << 86 << 255 << " " << " ";
}

void TestLetterFields::lettersReadAtStartUp()
{
    QFETCH(int, jdCode);
    QFETCH(int, wnCode);
    QFETCH(QString, jdShown);
    QFETCH(QString, wnShown);

    // The file has to be in AppDir before Start, since the letters are read while the program
    // starts. The marker stands between two stretches of filler and so has to be found first; the
    // JD code follows it, then the week number code.
    TMainWindowFixture app;
    (void)WriteCodeFile(app.AppDir, Filler(12) + Block(kalivo::kMarkerLetters, Raw({jdCode, wnCode})) + Filler(4, 3),
                        QStringLiteral("kalivo_code_018.bin"));
    app.Start();
    TFrmMain& window = *app.Window;
    QCOMPARE(window.LetterFields().EdLetterJD()->text(), jdShown);
    QCOMPARE(window.LetterFields().EdLetterWN()->text(), wnShown);
    // Reading sets the restore letters too, so a visit changes nothing, not even the stand-in of
    // a filler code.
    QCOMPARE(window.State().LetterJD, jdShown);
    QCOMPARE(window.State().LetterWN, wnShown);
    // Visits both fields without typing. Leaving must accept what was read, including the space
    // and \x7f.
    for (QLineEdit* field : {window.LetterFields().EdLetterJD(), window.LetterFields().EdLetterWN()}) {
        const QString shown = field->text();
        Enter(window, field);
        Leave(window, field);
        QCOMPARE(field->text(), shown);
    }
}

void TestLetterFields::undoAndRedoTheTyping_data()
{
    QTest::addColumn<bool>("weekNumber");
    QTest::addColumn<TKeyStrokes>("keys");
    QTest::addColumn<QString>("text");

    QTest::newRow("Ctrl+Z undoes a letter") << false << TKeyStrokes{kBackspace, Char(u'E'), kCtrlZ} << "";
    // The steps run "W", "", "E" and back again: the first Ctrl+Z gives "", the second "W". Each
    // keystroke is a step of its own.
    QTest::newRow("Ctrl+Z twice undoes the Backspace too") << true << TKeyStrokes{kBackspace, Char(u'E'), kCtrlZ, kCtrlZ} << "W";
    QTest::newRow("Ctrl+Y redoes") << false << TKeyStrokes{kBackspace, Char(u'E'), kCtrlZ, kCtrlY} << "E";
    QTest::newRow("Ctrl+Shift+Z redoes") << true << TKeyStrokes{kBackspace, Char(u'7'), kCtrlZ, kCtrlShiftZ} << "7";
    // Nothing has been undone, so there is nothing to redo and the field stays empty after the
    // Backspace.
    QTest::newRow("Ctrl+Y with nothing undone") << false << TKeyStrokes{kBackspace, kCtrlY} << "";
    QTest::newRow("Ctrl+Z with nothing typed") << true << TKeyStrokes{kCtrlZ} << "W";
}

// The keys reach the focused field as the window gets them, past the editors' own Ctrl+Z and
// Ctrl+Y, which stay off in a letter field.
void TestLetterFields::undoAndRedoTheTyping()
{
    QFETCH(bool, weekNumber);
    QFETCH(TKeyStrokes, keys);
    QFETCH(QString, text);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    // The day editor has a step to undo and one to redo.
    window.DowArea().Editing().Invert->click();
    // Two inversions make two steps and undoing one leaves a step on either side. Both Ctrl+Z and
    // Ctrl+Y would then move the day editor's history if they got through to it.
    window.DowArea().Editing().Invert->click();
    window.DowArea().Editing().Undo->click();
    const QUndoStack& history = window.DowDocument().History();
    QVERIFY(history.canUndo() && history.canRedo());
    // Compared again at the end: the same index means that no key reached the editor's history.
    const int step = history.index();

    QLineEdit* field = Field(window, weekNumber);
    Enter(window, field);
    // Puts the cursor behind the letter with nothing selected, so that the first Backspace finds
    // something to delete.
    field->end(false);
    Type(field, keys);
    QCOMPARE(field->text(), text);
    QCOMPARE(history.index(), step);
}

QTEST_MAIN(TestLetterFields)
#include "tst_LetterFields.moc"
