// The large editor alone with a document and the tab's editing matrix beside it, as two views of
// one document: zoom and fit, edits from either in step and undone once, its keys and tools, the
// byte view and the pattern as text on the clipboard.
#include "FakeDialogs.h"
#include "core/DotPatterns.h"
#include "document/TPatternDocument.h"
#include "patterns/PatternAsText.h"
#include "patterns/PatternBytes.h"
#include "window/editors/DrawingToolRows.h"
#include "window/editors/TByteView.h"
#include "window/editors/TEditingMatrix.h"
#include "window/editors/TLargeEditor.h"
#include "window/editors/TMarkedPicture.h"
#include "window/editors/TTextClipboard.h"
#include "window/lcd/TPicture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <memory>

namespace {

using kalivo::TLcdMatrix;

// One document, the tab's matrix and the large editor on it.
struct TTwoViews {
    // The views are made in the body, once Document, Dialogs and the widgets they are given exist.
    // Only the large editor is shown and activated, as it is the one that receives keys and the
    // pointer; the tab's side is read through its matrix.
    explicit TTwoViews(bool digits) : Document(digits ? DigitKind() : DayKind())
    {
        TabPicture = new TPicture(&Tab);
        TabMatrix = std::make_unique<TEditingMatrix>(Document, *TabPicture, Position);
        Large = std::make_unique<TLargeEditor>(Document, Dialogs, nullptr);
        Large->show();
        Large->activateWindow();
    }

    // The middle of a dot's cell in the picture, at the zoom of the moment. With cells of 20 x 20
    // pixels, column 2 and row 3 give (50, 70). A point taken before a change of zoom would land
    // on another dot, so it is worked out anew for each event.
    [[nodiscard]] QPoint LargeCell(int column, int row) const
    {
        const QSize cell = Large->CellSize();
        return {column * cell.width() + cell.width() / 2, row * cell.height() + cell.height() / 2};
    }

    // What the tab's view displays, kept apart from the document's own pattern so that a test can
    // tell a view that was not updated.
    [[nodiscard]] const TLcdMatrix& TabShows() const { return TabMatrix->Lcd().Matrix(); }
    [[nodiscard]] const TLcdMatrix& LargeShows() const { return Large->Matrix().Lcd().Matrix(); }

    // The order of the members matters. They are destroyed from the last to the first, so the two
    // views go before the widgets, the document and the dialogs they were given.
    TFakeDialogs Dialogs;
    TPatternDocument Document;
    QWidget Tab;
    QLabel Position;
    TPicture* TabPicture;
    std::unique_ptr<TEditingMatrix> TabMatrix;
    std::unique_ptr<TLargeEditor> Large;
};

// The rows of the tests that run for both kinds, seven days of 12 x 5 dots and ten digits of 8 x
// 11.
void AddKinds()
{
    QTest::addColumn<bool>("digits");
    QTest::newRow("days") << false;
    QTest::newRow("digits") << true;
}

// Turns the wheel over the middle of the target. A delta of 120 is one notch of an ordinary wheel,
// positive when turned away from the user. sendEvent() delivers it at once, so the zoom can be
// read on return.
void Wheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

// Each test builds its own TTwoViews and so starts with a fresh document and history. The
// clipboard belongs to the whole process, though, so a test that pastes fills it first.
class TestLargeEditor : public QObject {
    Q_OBJECT
private slots:
    void zoomStepsAndLimits_data() { AddKinds(); }
    void zoomStepsAndLimits();
    void fitShowsTheWholePatternAtItsLargest_data() { AddKinds(); }
    void fitShowsTheWholePatternAtItsLargest();
    void editsFromEitherViewAreInStepAndUndoneOnce_data() { AddKinds(); }
    void editsFromEitherViewAreInStepAndUndoneOnce();
    void everyDrawingToolOfTheTableDrawsHere();
    void keysChangeThePatternShown_data();
    void keysChangeThePatternShown();
    void bytesFollowTheDots_data() { AddKinds(); }
    void bytesFollowTheDots();
    void typedByteSetsItsDotsAsOneStep_data();
    void typedByteSetsItsDotsAsOneStep();
    void pointerMarksAByteAndItsDots_data();
    void pointerMarksAByteAndItsDots();
    void copyAsTextPutsArtAndBytesOnTheClipboard_data() { AddKinds(); }
    void copyAsTextPutsArtAndBytesOnTheClipboard();
    void pasteTextReadsOneOrAllAsOneStep_data() { AddKinds(); }
    void pasteTextReadsOneOrAllAsOneStep();
    void pasteTextRefusesOtherText_data();
    void pasteTextRefusesOtherText();
    void newControlsNameTheirKeys();
};

// Runs the zoom through its ways in, by value, by action and by wheel, and then against both ends
// of its range.
void TestLargeEditor::zoomStepsAndLimits()
{
    QFETCH(bool, digits);
    TTwoViews views(digits);
    const QSize edit = views.Document.Kind().EditCell;
    views.Large->SetZoom(2.0);
    QCOMPARE(views.Large->CellSize(), edit * 2);
    // The picture is one pixel larger than its cells in both directions. A cell 10 pixels wide at
    // zoom 2 makes a day of 12 columns 10 * 2 * 12 + 1 = 241 pixels wide.
    QCOMPARE(views.Large->Picture().size(), QSize(edit.width() * 2 * views.Document.Kind().Columns + 1,
                                                  edit.height() * 2 * views.Document.Kind().Rows + 1));
    views.Large->Action(QStringLiteral("Zoom in"))->trigger();
    QCOMPARE(views.Large->Zoom(), 2.5);
    views.Large->Action(QStringLiteral("Zoom out"))->trigger();
    QCOMPARE(views.Large->Zoom(), 2.0);
    // Ctrl and the wheel zoom; the wheel alone leaves the zoom to the scroll bars.
    QWidget* viewport = views.Large->findChild<QScrollArea*>()->viewport();
    // The event goes to the viewport, as that is the widget under the pointer in a scroll area.
    Wheel(viewport, 120, Qt::ControlModifier);
    QCOMPARE(views.Large->Zoom(), 2.5);
    Wheel(viewport, -120, Qt::ControlModifier);
    QCOMPARE(views.Large->Zoom(), 2.0);
    Wheel(viewport, 120, Qt::NoModifier);
    QCOMPARE(views.Large->Zoom(), 2.0);
    // Never smaller than the tab's editor, never past the largest zoom.
    for (int i = 0; i < 10; ++i)
        views.Large->ZoomOut();
    // The repeated calls must stop exactly at the limit. At 1.0 the cell is as large as the one
    // given by the kind's EditCell.
    QCOMPARE(views.Large->Zoom(), 1.0);
    QCOMPARE(views.Large->CellSize(), edit);
    for (int i = 0; i < 40; ++i)
        views.Large->ZoomIn();
    // Forty steps are meant to run into the upper limit, and the zoom must come to rest on it.
    QCOMPARE(views.Large->Zoom(), TLargeEditor::kMaxZoom);
    // The keyboard still works on its cell after a zoom.
    views.Large->Matrix().Lcd().SetCursor(3, 2);
    views.Large->SetZoom(3.0);
    // A new zoom changes the size of the cells only, so the cursor keeps its column and row.
    QCOMPARE(views.Large->Matrix().Lcd().CursorColumn(), 3);
    QCOMPARE(views.Large->Matrix().Lcd().CursorRow(), 2);
}

// The windows are broad, tall and low, so that either direction can be the one that sets the
// limit. The picture has to fit in both, and the next larger cell in at least one of them must
// not.
void TestLargeEditor::fitShowsTheWholePatternAtItsLargest()
{
    QFETCH(bool, digits);
    TTwoViews views(digits);
    for (const QSize size : {QSize(900, 640), QSize(500, 700), QSize(1000, 300)}) {
        views.Large->resize(size);
        views.Large->Action(QStringLiteral("Fit"))->trigger();
        // The room there is without scroll bars, which is what counts when the whole picture fits.
        // The current viewport may be smaller while a bar is still shown.
        const QSize room = views.Large->findChild<QScrollArea*>()->maximumViewportSize();
        const QSize picture = views.Large->Picture().size();
        QVERIFY2(picture.width() <= room.width() && picture.height() <= room.height(), qPrintable(QString::number(size.width())));
        // One dot more in either direction no longer fits.
        const TPatternKind& kind = views.Document.Kind();
        // Cells grow by whole pixels, so the next size is one pixel more a dot. In a room 890
        // wide, 12 columns of 74 take 889 and fit, while 75 would take 901.
        const QSize cell = views.Large->CellSize();
        const bool wider = (cell.width() + 1) * kind.Columns + 1 > room.width();
        const bool taller = (cell.height() + 1) * kind.Rows + 1 > room.height();
        // One full direction is enough; the other may have space left over.
        QVERIFY(wider || taller);
    }
}

// Makes three edits, one by a click in the large editor, one on the document and one by an action,
// and compares both views with the document along the way. Neither view may keep a copy that lags
// behind.
void TestLargeEditor::editsFromEitherViewAreInStepAndUndoneOnce()
{
    QFETCH(bool, digits);
    TTwoViews views(digits);
    const TLcdMatrix before = views.Document.SelectedPattern();
    // A click turns the dot over, so the check holds whether it was lit or dark before.
    QTest::mouseClick(&views.Large->Picture(), Qt::LeftButton, {}, views.LargeCell(2, 3));
    QCOMPARE(views.Document.SelectedPattern().GetDot(2, 3), !before.GetDot(2, 3));
    QCOMPARE(views.TabShows(), views.Document.SelectedPattern());
    QCOMPARE(views.LargeShows(), views.Document.SelectedPattern());
    // The tab's edit shows in the large editor, the flip of its tool bar on the tab.
    views.Document.Toggle(0, 0);
    QCOMPARE(views.LargeShows(), views.Document.SelectedPattern());
    views.Large->Action(QStringLiteral("Flip left-right"))->trigger();
    QCOMPARE(views.TabShows(), views.Document.SelectedPattern());
    // Three edits make three steps in the one history. A second view that recorded a change again
    // would raise the count.
    QCOMPARE(views.Document.History().count(), 3);
    // The undos come in turn from the large editor and from the document. Each takes back the
    // latest step, whichever view made it.
    views.Large->Action(QStringLiteral("Undo"))->trigger();
    views.Document.Undo();
    views.Large->Action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(views.Document.SelectedPattern(), before);
    QCOMPARE(views.TabShows(), before);
    QCOMPARE(views.LargeShows(), before);
    // With the three steps undone there is nothing left, and the action has to notice this too.
    QVERIFY(!views.Large->Action(QStringLiteral("Undo"))->isEnabled());
    // The moves and Copy and Paste act on the same document.
    views.Large->Action(QStringLiteral("Shift right"))->trigger();
    TLcdMatrix shifted = before;
    shifted.ShiftRight(false);
    // The expected dots come from the same shift on a copy of the pattern. They are read on the
    // tab, since the action belongs to the other view.
    QCOMPARE(views.TabShows(), shifted);
}

// Checks first that the tools on offer are those of the table, then draws with one of them by
// dragging.
void TestLargeEditor::everyDrawingToolOfTheTableDrawsHere()
{
    TTwoViews views(false);
    const QList<QRadioButton*> choices = views.Large->findChildren<QRadioButton*>();
    // The count and the search by name belong together: the count finds a radio button too many,
    // the search a tool that is missing.
    QCOMPARE(choices.size(), static_cast<qsizetype>(DrawingToolRows().size()));
    for (const TDrawingToolRow& row : DrawingToolRows())
        QVERIFY2(std::any_of(choices.begin(), choices.end(),
                             [&](QRadioButton* b) { return b->accessibleName() == QString::fromLatin1(row.Name); }),
                 row.Name);
    // A line from the left to the right edge of the top row, as one step.
    views.Document.Clear();
    // Taken after Clear(), so that only the line is counted.
    const int steps = views.Document.History().count();
    for (QRadioButton* choice : choices)
        if (choice->accessibleName() == u"Line")
            choice->click();
    // Press, move and release are sent apart to make a drag from the first to the last of a day's
    // 12 columns, 0 to 11.
    QTest::mousePress(&views.Large->Picture(), Qt::LeftButton, {}, views.LargeCell(0, 0));
    QTest::mouseMove(&views.Large->Picture(), views.LargeCell(11, 0));
    QTest::mouseRelease(&views.Large->Picture(), Qt::LeftButton, {}, views.LargeCell(11, 0));
    for (int c = 0; c < 12; ++c)
        QVERIFY(views.TabShows().GetDot(c, 0));
    // However many events the drag consists of, it must be a single step to undo.
    QCOMPARE(views.Document.History().count(), steps + 1);
}

// The choice wraps at both ends: Page Up from day 0 gives 6, and Page Down from digit 9 gives 0. A
// digit key goes straight to the pattern with that index, so 3 shows pattern 3.
void TestLargeEditor::keysChangeThePatternShown_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("shown");
    QTest::newRow("days page down") << false << int(Qt::Key_PageDown) << 0 << 1;
    QTest::newRow("days page up wraps") << false << int(Qt::Key_PageUp) << 0 << 6;
    QTest::newRow("days digit") << false << int(Qt::Key_3) << 0 << 3;
    QTest::newRow("digits page down wraps") << true << int(Qt::Key_PageDown) << 9 << 0;
    QTest::newRow("digits digit") << true << int(Qt::Key_7) << 2 << 7;
}

void TestLargeEditor::keysChangeThePatternShown()
{
    QFETCH(bool, digits);
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, shown);
    TTwoViews views(digits);
    // Focus is only settled in an active window. Without the wait, focusWidget() might not be the
    // picture yet.
    QVERIFY(QTest::qWaitForWindowActive(views.Large.get()));
    views.Document.Select(from);
    // The keyboard starts on the matrix, where the keys reach the editor.
    QCOMPARE(QApplication::focusWidget(), &views.Large->Picture());
    QTest::keyClick(views.Large.get(), static_cast<Qt::Key>(key));
    // The document's selection, the dots shown and the window's title have to change together, or
    // the user would edit one pattern under the name of another.
    QCOMPARE(views.Document.Selected(), shown);
    QCOMPARE(views.LargeShows(), views.Document.Pattern(shown));
    QVERIFY(views.Large->windowTitle().endsWith(views.Document.NameOf(shown)));
}

// Compares the byte fields with the bytes worked out from the dots after each way a pattern can
// change here: replacing the set, a single dot, another selection, inverting and undoing.
void TestLargeEditor::bytesFollowTheDots()
{
    QFETCH(bool, digits);
    TTwoViews views(digits);
    const TPatternKind& kind = views.Document.Kind();
    // Joins the texts of the fields in their order, so that one comparison covers every value and
    // its place.
    const auto shownBytes = [&] {
        QString text;
        for (QLineEdit* field : views.Large->Bytes().Fields())
            text += field->text() + u' ';
        return text.trimmed();
    };
    // Writes the bytes as the fields do, with two capital hex digits each: 10 becomes "0A".
    const auto bytesOf = [](const TLcdMatrix& dots) {
        QString text;
        for (const std::uint8_t byte : kalivo::PatternBytes(dots))
            text += QStringLiteral("%1 ").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
        return text.trimmed();
    };
    QCOMPARE(views.Large->Bytes().Fields().size(), static_cast<std::size_t>(kalivo::ByteCount(kind.Columns, kind.Rows)));
    // An asymmetric pattern is used because with a symmetric one, bytes read in the wrong order or
    // from the wrong side could still come out equal.
    views.Document.ReplaceAll(std::vector<TLcdMatrix>(static_cast<std::size_t>(kind.Count), Asymmetric(kind.Columns, kind.Rows)),
                              QStringLiteral("Set"));
    QCOMPARE(shownBytes(), bytesOf(views.Document.SelectedPattern()));
    // The dot in the last column and row belongs to the end of the pattern, where a wrong limit
    // would show.
    views.Document.Toggle(kind.Columns - 1, kind.Rows - 1);
    QCOMPARE(shownBytes(), bytesOf(views.Document.SelectedPattern()));
    // The fields now have to follow another pattern, and the inversion and undo after it act on
    // that one.
    views.Document.Select(1);
    views.Document.Invert();
    QCOMPARE(shownBytes(), bytesOf(views.Document.SelectedPattern()));
    views.Document.Undo();
    QCOMPARE(shownBytes(), bytesOf(views.Document.SelectedPattern()));
}

// A byte stands for the dots of one column, its lowest bit at the top. The bytes of a day are its
// 12 columns. A digit has eight bytes for rows 0 to 4, then eight more for rows 5 to 10. 0x15 is
// 10101 in binary and lights rows 0, 2 and 4 of its column.
void TestLargeEditor::typedByteSetsItsDotsAsOneStep_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lit"); // bits of the byte's rows from its first row
    QTest::newRow("day column") << false << 4 << QStringLiteral("15") << QStringLiteral("15") << 4 << 0 << 0x15;
    QTest::newRow("day lower case") << false << 11 << QStringLiteral("1f") << QStringLiteral("1F") << 11 << 0 << 0x1F;
    // A day's column has five rows: the bits above them are not kept.
    QTest::newRow("day high bits") << false << 0 << QStringLiteral("FF") << QStringLiteral("1F") << 0 << 0 << 0x1F;
    QTest::newRow("digit upper") << true << 2 << QStringLiteral("0A") << QStringLiteral("0A") << 2 << 0 << 0x0A;
    // Byte 13 lies in the second eight: 13 - 8 gives column 5, starting at row 5. 0x3F sets six
    // bits, one for each of the rows 5 to 10.
    QTest::newRow("digit lower") << true << 13 << QStringLiteral("3F") << QStringLiteral("3F") << 5 << 5 << 0x3F;
    // Anything but hex is refused as it is typed.
    QTest::newRow("not hex") << false << 1 << QStringLiteral("G1x2") << QStringLiteral("12") << 1 << 0 << 0x12;
}

// Types into one field and checks the whole pattern on the tab, so the byte has to reach the
// document and change none of the dots outside its own.
void TestLargeEditor::typedByteSetsItsDotsAsOneStep()
{
    QFETCH(bool, digits);
    QFETCH(int, byte);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, column);
    QFETCH(int, firstRow);
    QFETCH(int, lit);
    TTwoViews views(digits);
    views.Document.Clear();
    const int steps = views.Document.History().count();
    QLineEdit* field = views.Large->Bytes().Fields()[static_cast<std::size_t>(byte)];
    field->setFocus();
    // With the old value selected, the typed digits replace it and are not added to it.
    field->selectAll();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), shown);
    // Two digits were typed, but the byte is one change: a step for each key would make the user
    // undo a half-typed value.
    QCOMPARE(views.Document.History().count(), steps + 1);
    const TLcdMatrix& dots = views.TabShows();
    // A byte that starts at row 0 covers five rows, which is a whole day or the upper part of a
    // digit. One that starts lower takes the rest, 11 - 5 = 6 rows for a digit.
    const int rows = firstRow == 0 ? std::min(5, dots.Rows()) : dots.Rows() - firstRow;
    for (int r = 0; r < dots.Rows(); ++r)
        for (int c = 0; c < dots.Columns(); ++c) {
            const bool inByte = c == column && r >= firstRow && r < firstRow + rows;
            // Bit r - firstRow belongs to row r. For byte 13 of a digit, row 7 is bit 2. Outside
            // the byte the dot must be dark, as the pattern was cleared.
            QCOMPARE(dots.GetDot(c, r), inByte && ((lit >> (r - firstRow)) & 1) != 0);
        }
    views.Document.Undo();
    // One undo returns to the cleared pattern, and the field has to follow it back to zero.
    QCOMPARE(field->text(), QStringLiteral("00"));
}

// The rows of the two digits lie on either side of the border between the bytes. Row 4 is the last
// of the upper byte, so column 1 gives byte 1; row 5 is the first of the lower one, so column 6
// gives 8 + 6 = 14.
void TestLargeEditor::pointerMarksAByteAndItsDots_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("rows");
    QTest::newRow("day") << false << 7 << 3 << 7 << 0 << 5;
    QTest::newRow("digit upper") << true << 1 << 4 << 1 << 0 << 5;
    QTest::newRow("digit lower") << true << 6 << 5 << 14 << 5 << 6;
}

// The link between a byte and its dots is tested in both directions, from the picture to the field
// and from the field to the picture, and has to give the same rectangle.
void TestLargeEditor::pointerMarksAByteAndItsDots()
{
    QFETCH(bool, digits);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, byte);
    QFETCH(int, firstRow);
    QFETCH(int, rows);
    TTwoViews views(digits);
    views.Large->SetZoom(3.0);
    const QSize cell = views.Large->CellSize();
    // One column wide and as high as the byte's rows, with one pixel more each way. With cells of
    // 30 x 30, byte 14 of a digit starts at (180, 150) and is 31 wide and 181 high.
    const QRect dots(column * cell.width(), firstRow * cell.height(), cell.width() + 1, rows * cell.height() + 1);
    TMarkedPicture& picture = views.Large->Picture();
    QTest::mouseMove(&picture, views.LargeCell(column, row));
    QCOMPARE(views.Large->Bytes().Marked(), byte);
    QCOMPARE(picture.Mark(), dots);
    // The event is sent by hand in place of moving the pointer out of the picture. Afterwards -1
    // stands for no marked byte.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&picture, &leave);
    QCOMPARE(views.Large->Bytes().Marked(), -1);
    QVERIFY(picture.Mark().isEmpty());
    // The other way: the pointer over the byte's field marks its dots.
    QLineEdit* field = views.Large->Bytes().Fields()[static_cast<std::size_t>(byte)];
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(field, &enter);
    QCOMPARE(picture.Mark(), dots);
    QCOMPARE(views.Large->Bytes().Marked(), byte);
    // It follows the zoom.
    views.Large->SetZoom(4.0);
    // No pointer event comes in between, so the mark must be worked out anew from the byte and not
    // kept as pixels.
    QCOMPARE(picture.Mark().width(), views.Large->CellSize().width() + 1);
}

// Copies one pattern and then the set, and reads both back with the parser that pasting needs. The
// round trip shows that the text loses no dots without fixing its whole layout here.
void TestLargeEditor::copyAsTextPutsArtAndBytesOnTheClipboard()
{
    QFETCH(bool, digits);
    TTwoViews views(digits);
    const TPatternKind& kind = views.Document.Kind();
    std::vector<TLcdMatrix> set;
    for (int i = 0; i < kind.Count; ++i) {
        TLcdMatrix dots = Asymmetric(kind.Columns, kind.Rows);
        dots.SetDot(i, kind.Rows - 1, true);
        set.push_back(dots);
    }
    views.Document.ReplaceAll(set, QStringLiteral("Set"));
    views.Document.Select(2);
    views.Large->Text().Copy(false);
    const QString one = QGuiApplication::clipboard()->text();
    QVERIFY(one.startsWith(views.Document.NameOf(2) + u'\n'));
    QVERIFY(one.contains(QStringLiteral("bytes: ")));
    // The parser gives a list even for a single pattern, hence the comparison with a vector of
    // one.
    QCOMPARE(kalivo::ParsePatternText(one.toStdString(), kind.Columns, kind.Rows), std::vector<TLcdMatrix>{set[2]});
    views.Large->Text().Copy(true);
    const QString all = QGuiApplication::clipboard()->text();
    QCOMPARE(kalivo::ParsePatternText(all.toStdString(), kind.Columns, kind.Rows), set);
    // The button copies the selected pattern, with Shift held the whole set.
    QToolBar* bar = views.Large->findChild<QToolBar*>(QStringLiteral("Edit"));
    // Clicking the tool bar's own button lets the test hold Shift, which trigger() cannot do. If
    // the tool bar is not found, the button is null and the check below fails before it is used.
    QWidget* button = bar ? bar->widgetForAction(views.Large->Action(QStringLiteral("Copy as text"))) : nullptr;
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // The clipboard held the whole set until now, so the equal text shows that the click really
    // copied.
    QCOMPARE(QGuiApplication::clipboard()->text(), one);
    QTest::mouseClick(button, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), all);
    // The single step is the ReplaceAll() above; copying must not add to the history.
    QCOMPARE(views.Document.History().count(), 1);
}

// Pastes one pattern into the selected place, undoes it, then pastes a full set over all of them.
// Both are a single step, and neither may bring up a message.
void TestLargeEditor::pasteTextReadsOneOrAllAsOneStep()
{
    QFETCH(bool, digits);
    TTwoViews views(digits);
    const TPatternKind& kind = views.Document.Kind();
    const TLcdMatrix dots = Asymmetric(kind.Columns, kind.Rows);
    const std::vector<std::string> titles{"Pattern 1"};
    QGuiApplication::clipboard()->setText(QString::fromStdString(kalivo::FormatPatternText(std::vector{dots}, titles)));
    views.Document.Select(1);
    views.Large->Action(QStringLiteral("Paste text"))->trigger();
    QCOMPARE(views.TabShows(), dots);
    QCOMPARE(views.Document.History().count(), 1);
    views.Document.Undo();
    // Shows that the paste had changed something: if the pattern had been equal to the pasted one
    // from the start, the comparison above would prove nothing.
    QVERIFY(views.TabShows() != dots);
    // The whole set, in another alphabet, as one step.
    std::vector<TLcdMatrix> set(static_cast<std::size_t>(kind.Count), dots);
    // The last pattern is inverted so that the set is not all alike. One pattern pasted into every
    // place would then be noticed.
    set.back().Invert();
    QString text = QString::fromStdString(kalivo::FormatPatternText(set, {}));
    // Art from elsewhere may mark its dots with another character, so "#" is not to be taken for
    // granted.
    text.replace(u'#', u'X');
    // Without the lines of bytes only the art is left to read, so the dots have to come from it.
    text.remove(QRegularExpression(QStringLiteral("bytes:[^\n]*\n")));
    QGuiApplication::clipboard()->setText(text);
    views.Large->Text().Paste();
    QCOMPARE(views.Document.Patterns(), set);
    // Still one step: the first paste was undone, and an undo stack drops undone steps when a new
    // one is pushed.
    QCOMPARE(views.Document.History().count(), 1);
    QVERIFY(views.Dialogs.Informations.isEmpty());
}

// Three kinds of refusal: no pattern at all, art of the wrong size, and a number of patterns that
// is neither one nor the whole set. The last has 22 rows, which are two digits of 11.
void TestLargeEditor::pasteTextRefusesOtherText_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("box");
    QTest::newRow("prose") << false << QStringLiteral("Hello")
                           << QStringLiteral("The clipboard holds no pattern art or bytes, not patterns of 12 x 5 dots. "
                                             "Nothing was pasted.");
    QTest::newRow("digit art on days") << false << QStringLiteral("########\n").repeated(11)
                                       << QStringLiteral("The clipboard holds art of 11 rows of 8 dots, not patterns of "
                                                         "12 x 5 dots. Nothing was pasted.");
    QTest::newRow("two digits") << true << QStringLiteral("########\n").repeated(22)
                                << QStringLiteral("The clipboard holds 2 patterns of 8 x 11 dots; Paste text takes one "
                                                  "pattern or all ten digits. Nothing was pasted.");
}

// Refused text must leave the document and its history as they were and tell the user why in one
// message, which the fake dialogs record without opening a box.
void TestLargeEditor::pasteTextRefusesOtherText()
{
    QFETCH(bool, digits);
    QFETCH(QString, text);
    QFETCH(QString, box);
    TTwoViews views(digits);
    const std::vector<TLcdMatrix> before = views.Document.Patterns();
    QGuiApplication::clipboard()->setText(text);
    views.Large->Text().Paste();
    QCOMPARE(views.Dialogs.Informations, QStringList{box});
    QCOMPARE(views.Document.Patterns(), before);
    QCOMPARE(views.Document.History().count(), 0);
}

// Users who do not use the pointer depend on these texts: the tool tip tells the key of an action,
// and the accessible names are what a screen reader speaks.
void TestLargeEditor::newControlsNameTheirKeys()
{
    TTwoViews views(true);
    const QStringList keyed{QStringLiteral("Zoom in"), QStringLiteral("Zoom out"), QStringLiteral("Fit"),
                            QStringLiteral("Copy as text"), QStringLiteral("Paste text")};
    for (const QString& name : keyed) {
        QAction* action = views.Large->Action(name);
        QVERIFY2(action, qPrintable(name));
        QVERIFY2(action->toolTip().contains(QStringLiteral("Ctrl+")), qPrintable(action->toolTip()));
    }
    QVERIFY(!views.Large->Picture().accessibleName().isEmpty());
    // The digits are used here because their fields include both upper and lower bytes.
    for (QLineEdit* field : views.Large->Bytes().Fields())
        QVERIFY(!field->accessibleName().isEmpty());
}

// Makes main() with an application for widgets. The moc output has to be included here, as the
// class is declared in this source file.
QTEST_MAIN(TestLargeEditor)
#include "tst_LargeEditor.moc"
