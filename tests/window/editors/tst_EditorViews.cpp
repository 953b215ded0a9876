// The editor's views of a pattern document, each alone on a page of its own with a document and no
// main window: the editing matrix, the small pictures with their labels, and the drawing tools.
#include "LcdPixels.h"
#include "document/TPatternDocument.h"
#include "window/TPanel.h"
#include "window/editors/TDrawingTools.h"
#include "window/editors/TEditingMatrix.h"
#include "window/editors/TEditorKeys.h"
#include "window/editors/TPatternPictures.h"
#include "window/lcd/TPicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using kalivo::TLcdMatrix;
using TCommand = std::function<void(TPatternDocument&)>;

// Builds a small page around a pattern document, drives it with made-up mouse, key and document
// calls, and compares the document, its undo history and what the views show. TEditorPage puts the
// parts together and turns cells into mouse events; VerifyShown checks the views against the
// document they share. Data tables feed most tests, and the helpers further down turn text art or
// cell lists into expected matrices. Tests that start from given dots load them and forget the
// history first, so that one gesture can be counted as one step.
const QColor kGreen{0, 128, 0};

// A page with one document's editing matrix, small pictures, labels and drawing tools.
struct TEditorPage {
    // Page owns the pictures and labels through Qt's parent link, so the raw pointers need no
    // delete. Document and Page are members declared before the views and so built before this
    // body runs; the matrix and the pictures come before the tools, which take references to them.
    explicit TEditorPage(bool digits) : Document(digits ? DigitKind() : DayKind())
    {
        EditPicture = new TPicture(&Page);
        Position = new QLabel(&Page);
        std::vector<TPicture*> pictures;
        std::vector<TPanel*> labels;
        for (int i = 0; i < Document.Count(); ++i) {
            pictures.push_back(new TPicture(&Page));
            labels.push_back(new TPanel(Document.NameOf(i), &Page));
        }
        Matrix = std::make_unique<TEditingMatrix>(Document, *EditPicture, *Position);
        Pictures = std::make_unique<TPatternPictures>(Document, pictures, labels);
        Keys = std::make_unique<TEditorKeys>(Page);
        Tools = std::make_unique<TDrawingTools>(
            Document, *Matrix, *EditPicture, *Keys,
            TDrawingPlaces{&Page, {0, 200, 160, 80}, 1, {0, 290, 110, 17}, {50, 310, 110, 20}, {0, 310, 49, 20},
                           {0, 340, 110, 20}, {170, 200, 100, 80}, 1, {176, 251, 88, 19}},
            digits);
    }

    // The point is in EditPicture's own coordinates, which is how Mouse passes it on, and it comes
    // from the display's layout, so the tests name cells and hold no pixel numbers for them.
    [[nodiscard]] QPoint CellPoint(int column, int row) const
    {
        return {Matrix->Lcd().CellX(column), Matrix->Lcd().CellY(row)};
    }

    // button is the one that changed and held the ones down after the event, so a move passes
    // NoButton with the held button and a release the reverse. sendEvent delivers at once and
    // needs no shown window; when this returns the handlers have run.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, EditPicture->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(EditPicture, &event);
    }

    // The path needs at least one cell, as front() of an empty list is not allowed. With a single
    // cell mid(1) is empty and the drag becomes a click. For {1,1}, {2,1}, {4,2} the picture gets
    // a press at (1,1), moves to (2,1) and (4,2), and a release at (4,2).
    void Drag(const QList<QPoint>& path, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, CellPoint(path.front().x(), path.front().y()), button, button);
        for (const QPoint cell : path.mid(1))
            Mouse(QEvent::MouseMove, CellPoint(cell.x(), cell.y()), Qt::NoButton, button);
        Mouse(QEvent::MouseButtonRelease, CellPoint(path.back().x(), path.back().y()), button, Qt::NoButton);
    }

    // Tools are found by accessible name, the name a screen reader gets. A name that matches no
    // button clicks nothing and leaves the earlier tool chosen, so a misspelt name shows up later
    // as wrong dots.
    void ChooseTool(const QString& name)
    {
        for (QRadioButton* tool : Page.findChildren<QRadioButton*>())
            if (tool->accessibleName() == name)
                tool->click();
    }

    // Members are destroyed in reverse order: tools, keys, pictures and matrix go first, then the
    // page with its child widgets, and the document last. Moving Document or Page below the views
    // would leave those with references to dead objects.
    TPatternDocument Document;
    QWidget Page;
    TPicture* EditPicture;
    QLabel* Position;
    std::unique_ptr<TEditingMatrix> Matrix;
    std::unique_ptr<TPatternPictures> Pictures;
    std::unique_ptr<TEditorKeys> Keys;
    std::unique_ptr<TDrawingTools> Tools;
};

// Each view shows the document: the matrix its selected pattern, each picture its pattern, the
// selected pattern's label green.
void VerifyShown(TEditorPage& page)
{
    // A failed QCOMPARE returns from this helper alone. The test is marked as failed, yet its
    // caller goes on with the lines after the call.
    const TPatternDocument& document = page.Document;
    QCOMPARE(page.Matrix->Lcd().Matrix(), document.SelectedPattern());
    QCOMPARE(ShownDots(page.Matrix->Lcd()), document.SelectedPattern());
    for (int i = 0; i < document.Count(); ++i) {
        const TLcd& lcd = page.Pictures->Lcds()[static_cast<std::size_t>(i)];
        QCOMPARE(ShownDots(lcd), document.Pattern(i));
        // The colour is checked for each label and not just the selected one, so a label that
        // stays green after the selection has moved on fails as well.
        QCOMPARE(page.Pictures->Labels()[static_cast<std::size_t>(i)]->Color(),
                 i == document.Selected() ? kGreen : QColor(Qt::black));
    }
}

} // namespace

// Qt Test keeps column values by metatype, and this lets a std::function be one. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TCommand)

class TestEditorViews : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added. Renaming one of a pair without the other parts the test from its table.
    void viewsShowWhatTheDocumentHolds_data();
    void viewsShowWhatTheDocumentHolds();
    void aPressIsTheDocumentsToggle_data();
    void aPressIsTheDocumentsToggle();
    void eachToolDrawsItsStrokeAsOneStep_data();
    void eachToolDrawsItsStrokeAsOneStep();
    void keysApplyWhileThePageIsShownAndNoLetterFieldHasTheFocus_data();
    void keysApplyWhileThePageIsShownAndNoLetterFieldHasTheFocus();
    void fillGivesTheRegionThePressValueAsOneStep_data();
    void fillGivesTheRegionThePressValueAsOneStep();
    void everyToolDrawsMirroredAsOneStep_data();
    void everyToolDrawsMirroredAsOneStep();
    void mirrorKeyCyclesAndTheAxisIsOnlyDrawn();
    void selectionMovesItsDotsAndIsDropped();
    void selectionKeysClearCopyAndPaste();
};

void TestEditorViews::viewsShowWhatTheDocumentHolds_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<TCommand>("command");
    // Each command becomes two rows, one for days and one for digits, so the six commands below
    // give twelve rows. They must therefore use pattern numbers and cells that both kinds have.
    const auto row = [](const char* name, TCommand command) {
        for (const bool digits : {false, true})
            QTest::addRow("%s %s", digits ? "digits" : "days", name) << digits << command;
    };
    row("at start", [](TPatternDocument&) {});
    row("a selection", [](TPatternDocument& d) { d.Select(3); });
    row("a toggle", [](TPatternDocument& d) { d.Select(2), d.Toggle(1, 1); });
    // Pattern 2 is changed but the undo comes while 4 is selected. VerifyShown asks the document
    // which pattern is selected, so the row holds whichever it is after the undo, as long as the
    // views agree.
    row("an undo", [](TPatternDocument& d) { d.Select(2), d.Invert(), d.Select(4), d.Undo(); });
    // Inverting makes the drawing differ from the stored pattern in every cell, so a view that
    // kept the old dots cannot pass by chance.
    row("a drawing under way", [](TPatternDocument& d) {
        d.Select(1);
        TLcdMatrix dots = d.SelectedPattern();
        dots.Invert();
        d.ShowDrawing(dots);
    });
    row("a load", [](TPatternDocument& d) {
        std::vector<TLcdMatrix> patterns(static_cast<std::size_t>(d.Count()), TLcdMatrix(d.Kind().Columns, d.Kind().Rows));
        // Each pattern gets one dot in the top row, in a column taken from its index, to tell
        // pictures that were mixed up. The remainder keeps the column in range: with 8 columns,
        // index 9 would give column 1.
        for (std::size_t i = 0; i < patterns.size(); ++i)
            patterns[i].SetDot(static_cast<int>(i) % d.Kind().Columns, 0, true);
        d.Select(5);
        d.Load(patterns, QStringLiteral("Load patterns"));
    });
}

void TestEditorViews::viewsShowWhatTheDocumentHolds()
{
    QFETCH(bool, digits);
    QFETCH(TCommand, command);
    // The page is built before the command runs, so apart from the "at start" row the views have
    // to follow the change; reading the document once when they are made is not enough.
    TEditorPage page(digits);
    command(page.Document);
    VerifyShown(page);
}

void TestEditorViews::aPressIsTheDocumentsToggle_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QPoint>("cell");  // the cell pressed, (-1, -1) for a press left of and above the matrix
    QTest::addColumn<bool>("stepped"); // whether the press is a step
    for (const bool digits : {false, true}) {
        const char* kind = digits ? "digits" : "days";
        QTest::addRow("%s first cell", kind) << digits << QPoint(0, 0) << true;
        // The last cell is the far corner of each grid, counted from 0: (7, 10) for 8 x 11 digits
        // and (11, 4) for 12 x 5 days. An error in swapping or scaling columns and rows shows
        // there first.
        QTest::addRow("%s last cell", kind) << digits << QPoint(digits ? 7 : 11, digits ? 10 : 4) << true;
        QTest::addRow("%s outside", kind) << digits << QPoint(-1, -1) << false;
    }
}

void TestEditorViews::aPressIsTheDocumentsToggle()
{
    QFETCH(bool, digits);
    QFETCH(QPoint, cell);
    QFETCH(bool, stepped);
    // No tool is chosen, so this also fixes the tool that a new page starts with: a left press
    // toggles.
    TEditorPage page(digits);
    page.Document.Select(2);
    // The column alone tells the outside row, since its cell is (-1, -1). The point (-3, -3) is in
    // pixels and outside the picture, but sendEvent hands it over all the same.
    const QPoint at = cell.x() < 0 ? QPoint(-3, -3) : page.CellPoint(cell.x(), cell.y());
    page.Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    page.Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);

    // Starting from an all-unlit matrix also requires that pattern 2 of a new document is blank,
    // so the toggle lights the dot rather than clearing it.
    TLcdMatrix expected(page.Document.Kind().Columns, page.Document.Kind().Rows);
    if (stepped)
        expected.SetDot(cell.x(), cell.y(), true);
    QCOMPARE(page.Document.Pattern(2), expected);
    QCOMPARE(page.Document.History().count(), stepped ? 1 : 0);
    if (stepped) {
        QCOMPARE(page.Matrix->Lcd().CursorColumn(), cell.x());
        QCOMPARE(page.Matrix->Lcd().CursorRow(), cell.y());
    }
    VerifyShown(page);
}

void TestEditorViews::eachToolDrawsItsStrokeAsOneStep_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<QPoint>>("path"); // pressed at the first cell, let go at the last
    QTest::addColumn<QList<QPoint>>("lit");
    QTest::addColumn<QString>("stepText");
    const int left = Qt::LeftButton;
    // Toggle acts on the pressed cell and ignores the rest of the drag: (3, 1) stays unlit.
    QTest::newRow("toggle") << "Toggle" << left << QList<QPoint>{{1, 1}, {3, 1}} << QList<QPoint>{{1, 1}} << "Draw";
    // The moves skip cells, as a fast mouse does. From (0, 1) to (3, 1) the brush has to light
    // columns 1 and 2 as well, and then (3, 2) on the way down to (3, 3).
    QTest::newRow("brush") << "Brush" << left << QList<QPoint>{{0, 1}, {3, 1}, {3, 3}}
                           << QList<QPoint>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}} << "Brush stroke";
    // The drag passes through (5, 2) and ends at (3, 0). Only the line from the press to the last
    // cell may remain; a dot left from the line to (5, 2) would fail the row.
    QTest::newRow("line") << "Line" << left << QList<QPoint>{{0, 0}, {5, 2}, {3, 0}}
                          << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}} << "Line";
    // The rectangle is an outline: of the nine cells between the corners, (2, 2) in the middle is
    // not in the list.
    QTest::newRow("rectangle") << "Rectangle" << left << QList<QPoint>{{1, 1}, {3, 3}}
                               << QList<QPoint>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}
                               << "Rectangle";
    // The right button draws unlit dots, here on a blank pattern. The empty step text marks the
    // row as one that must leave no step.
    QTest::newRow("line with the right button") << "Line" << int(Qt::RightButton) << QList<QPoint>{{0, 0}, {2, 0}}
                                                << QList<QPoint>{} << "";
}

void TestEditorViews::eachToolDrawsItsStrokeAsOneStep()
{
    QFETCH(QString, tool);
    QFETCH(int, button);
    QFETCH(QList<QPoint>, path);
    QFETCH(QList<QPoint>, lit);
    QFETCH(QString, stepText);
    TEditorPage page(true);
    page.ChooseTool(tool);
    const auto pressed = static_cast<Qt::MouseButton>(button);
    page.Mouse(QEvent::MouseButtonPress, page.CellPoint(path.front().x(), path.front().y()), pressed, pressed);
    for (const QPoint cell : path.mid(1))
        page.Mouse(QEvent::MouseMove, page.CellPoint(cell.x(), cell.y()), Qt::NoButton, pressed);
    page.Mouse(QEvent::MouseButtonRelease, page.CellPoint(path.back().x(), path.back().y()), pressed, Qt::NoButton);

    TLcdMatrix expected(page.Document.Kind().Columns, page.Document.Kind().Rows);
    for (const QPoint cell : lit)
        expected.SetDot(cell.x(), cell.y(), true);
    QCOMPARE(page.Document.SelectedPattern(), expected);
    // Unlit dots over unlit ones change nothing, and nothing is no step.
    QCOMPARE(page.Document.History().count(), stepText.isEmpty() ? 0 : 1);
    // With no step the undo text is empty, so the comparison needs no separate branch for the
    // right-button row.
    QCOMPARE(page.Document.History().undoText(), stepText);
    VerifyShown(page);
}

void TestEditorViews::keysApplyWhileThePageIsShownAndNoLetterFieldHasTheFocus_data()
{
    // The four rows are all combinations of the two conditions, and the key is on in just one of
    // them: page shown and focus outside a letter field.
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<QString>("focus"); // the class of the control with the focus
    QTest::addColumn<bool>("applies");
    QTest::newRow("shown, on a button") << true << "QPushButton" << true;
    QTest::newRow("shown, in a letter field") << true << "QLineEdit" << false;
    QTest::newRow("hidden, on a button") << false << "QPushButton" << false;
    QTest::newRow("hidden, in a letter field") << false << "QLineEdit" << false;
}

void TestEditorViews::keysApplyWhileThePageIsShownAndNoLetterFieldHasTheFocus()
{
    QFETCH(bool, pageShown);
    QFETCH(QString, focus);
    QFETCH(bool, applies);
    // Two pages of one window, as the tabs are, each with a control that takes the focus.
    QWidget window;
    auto* page = new QWidget(&window);
    auto* other = new QWidget(&window);
    // The control is a child of the window and of neither page. Hiding the page therefore does not
    // take the focus from it, and the two conditions can be set apart from each other.
    QWidget* field = focus == u"QLineEdit" ? static_cast<QWidget*>(new QLineEdit(&window))
                                            : static_cast<QWidget*>(new QPushButton(&window));
    field->setFocusPolicy(Qt::StrongFocus);
    TEditorKeys keys(*page);
    QShortcut* key = keys.Add({QKeySequence(Qt::Key_PageDown)});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    page->setVisible(pageShown);
    other->setVisible(!pageShown);
    field->setFocus();
    // Lets events still waiting in the queue arrive, so the key is looked at after the page and
    // focus changes have settled.
    QCoreApplication::processEvents();
    QCOMPARE(key->isEnabled(), applies);
    // The rule follows the page and the focus as they change.
    page->setVisible(!pageShown);
    // Only the row that starts hidden with a button in focus ends up enabled here. No events are
    // processed in between, so the key must follow the page's showing or hiding at once.
    QCOMPARE(key->isEnabled(), !pageShown && focus != u"QLineEdit");
}

namespace {

// One string per row, '#' lit.
TLcdMatrix FromArt(const QStringList& art)
{
    // The first string gives the width and the number of strings the height, so the list may not
    // be empty and the other strings must be at least as long as the first. art[r][c] is row then
    // column, the reverse of SetDot's order.
    TLcdMatrix dots(static_cast<int>(art[0].size()), static_cast<int>(art.size()));
    for (int r = 0; r < dots.Rows(); ++r)
        for (int c = 0; c < dots.Columns(); ++c)
            dots.SetDot(c, r, art[r][c] == u'#');
    return dots;
}

TLcdMatrix WithCells(int columns, int rows, const QList<QPoint>& cells)
{
    // Cells not listed stay unlit, and the order of the list or a cell named twice makes no
    // difference, so the tables can list dots and their mirror images freely.
    TLcdMatrix dots(columns, rows);
    for (const QPoint cell : cells)
        dots.SetDot(cell.x(), cell.y(), true);
    return dots;
}

// The pattern as the document's one step from a blank start: no history, nothing unsaved.
void Start(TEditorPage& page, const TLcdMatrix& dots)
{
    // The same dots go into every pattern, so SelectedPattern() returns them whichever pattern is
    // selected. The history is dropped after the load; done before it, the load itself could be
    // counted among the steps that the tests expect.
    page.Document.Load(std::vector<TLcdMatrix>(static_cast<std::size_t>(page.Document.Count()), dots),
                       QStringLiteral("Load patterns"));
    page.Document.ForgetHistory();
}

} // namespace

void TestEditorViews::fillGivesTheRegionThePressValueAsOneStep_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("after");
    const int left = Qt::LeftButton;
    const int right = Qt::RightButton;
    // The ring covers columns 1 to 4 and rows 1 to 3, with a hole of two cells at (2, 2) and (3,
    // 2). The first three rows press the hole, the outside and the ring itself.
    const QStringList ring{"............", ".####.......", ".#..#.......", ".####.......", "............"};
    QTest::newRow("inside a closed shape") << ring << QPoint(2, 2) << left
                                           << QStringList{"............", ".####.......", ".####.......",
                                                          ".####.......", "............"};
    // The fill starts at the far corner and runs round the ring. Row 2 ends as "##..########": its
    // two hole cells are cut off from the outside and stay unlit.
    QTest::newRow("around it, from the corner")
        << ring << QPoint(11, 4) << left
        << QStringList{"############", "############", "##..########", "############", "############"};
    // The right button gives the region the unlit value. The press is on a lit dot, so the region
    // is the connected lit dots and the whole ring goes.
    QTest::newRow("the ring itself, right button")
        << ring << QPoint(1, 1) << right
        << QStringList{"............", "............", "............", "............", "............"};
    // Row 2 lacks the dot at column 4, so the region pressed at (2, 2) runs out through it and
    // covers every unlit cell of the grid.
    QTest::newRow("through the gap of an open shape")
        << QStringList{"............", ".####.......", ".#..........", ".####.......", "............"} << QPoint(2, 2)
        << left << QStringList{"############", "############", "############", "############", "############"};
}

void TestEditorViews::fillGivesTheRegionThePressValueAsOneStep()
{
    QFETCH(QStringList, before);
    QFETCH(QPoint, cell);
    QFETCH(int, button);
    QFETCH(QStringList, after);
    TEditorPage page(false);
    Start(page, FromArt(before));
    page.ChooseTool(QStringLiteral("Fill"));
    // A single cell makes the drag a press and a release in place. The fill needs no movement.
    page.Drag({cell}, static_cast<Qt::MouseButton>(button));
    QCOMPARE(page.Document.SelectedPattern(), FromArt(after));
    QCOMPARE(page.Document.History().count(), 1);
    QCOMPARE(page.Document.History().undoText(), QStringLiteral("Fill"));
    VerifyShown(page);
    // One undo must bring back every cell of the region, which proves that the fill is a single
    // step and not one for each dot.
    page.Document.Undo();
    QCOMPARE(page.Document.SelectedPattern(), FromArt(before));
}

void TestEditorViews::everyToolDrawsMirroredAsOneStep_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("tool");
    // The mirror starts off, and each press goes one further: 1 is left-right, 2 top-bottom, 3
    // both, and 4 is off again.
    QTest::addColumn<int>("presses"); // of the mirror key
    QTest::addColumn<QList<QPoint>>("start");
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<QList<QPoint>>("lit");
    QTest::addColumn<QString>("stepText");
    // Days: 12 x 5, the axes between columns 5 and 6 and on row 2; digits: 8 x 11, between
    // columns 3 and 4 and on row 5.
    QTest::newRow("days toggle, left-right") << false << "Toggle" << 1 << QList<QPoint>{} << QList<QPoint>{{5, 0}}
                                             << QList<QPoint>{{5, 0}, {6, 0}} << "Draw";
    // A mirrored column is the last column minus the column, and rows work alike. In the 8 x 11
    // grid (1, 1) gives column 7 - 1 = 6 and row 10 - 1 = 9, so with both mirrors one press lights
    // four cells.
    QTest::newRow("digits toggle, both") << true << "Toggle" << 3 << QList<QPoint>{} << QList<QPoint>{{1, 1}}
                                         << QList<QPoint>{{1, 1}, {6, 1}, {1, 9}, {6, 9}} << "Draw";
    QTest::newRow("days brush, top-bottom") << false << "Brush" << 2 << QList<QPoint>{} << QList<QPoint>{{0, 0}, {2, 0}}
                                            << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {0, 4}, {1, 4}, {2, 4}}
                                            << "Brush stroke";
    // Row 5 of 11 is its own image, as 10 - 5 = 5. Each dot is then drawn onto itself and must
    // stay lit, not be undone by its own copy.
    QTest::newRow("digits brush on the axis row, top-bottom")
        << true << "Brush" << 2 << QList<QPoint>{} << QList<QPoint>{{0, 5}, {1, 5}} << QList<QPoint>{{0, 5}, {1, 5}}
        << "Brush stroke";
    QTest::newRow("days line, both") << false << "Line" << 3 << QList<QPoint>{} << QList<QPoint>{{0, 0}, {0, 1}}
                                     << QList<QPoint>{{0, 0}, {0, 1}, {11, 0}, {11, 1}, {0, 4}, {0, 3}, {11, 4}, {11, 3}}
                                     << "Line";
    QTest::newRow("digits line, left-right") << true << "Line" << 1 << QList<QPoint>{} << QList<QPoint>{{0, 10}, {2, 10}}
                                             << QList<QPoint>{{0, 10}, {1, 10}, {2, 10}, {7, 10}, {6, 10}, {5, 10}}
                                             << "Line";
    QTest::newRow("days rectangle, left-right")
        << false << "Rectangle" << 1 << QList<QPoint>{} << QList<QPoint>{{4, 1}, {5, 2}}
        << QList<QPoint>{{4, 1}, {5, 1}, {4, 2}, {5, 2}, {7, 1}, {6, 1}, {7, 2}, {6, 2}} << "Rectangle";
    QTest::newRow("digits rectangle, top-bottom")
        << true << "Rectangle" << 2 << QList<QPoint>{} << QList<QPoint>{{0, 0}, {1, 1}}
        << QList<QPoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 10}, {1, 10}, {0, 9}, {1, 9}} << "Rectangle";
    // A wall at column 2 closes the left region; its mirror gets the same dots.
    const QList<QPoint> wall{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}};
    // The filled cells are mirrored, not the press. A second fill started at (11, 0) would run on
    // to column 3, as nothing walls off the right side, but the row expects columns 10 and 11
    // alone.
    QTest::newRow("days fill, left-right") << false << "Fill" << 1 << wall << QList<QPoint>{{0, 0}}
                                           << wall + QList<QPoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2},
                                                                   {0, 3}, {1, 3}, {0, 4}, {1, 4}, {11, 0}, {10, 0},
                                                                   {11, 1}, {10, 1}, {11, 2}, {10, 2}, {11, 3},
                                                                   {10, 3}, {11, 4}, {10, 4}}
                                           << "Fill";
    QTest::newRow("days, mirror off again") << false << "Toggle" << 4 << QList<QPoint>{} << QList<QPoint>{{5, 0}}
                                            << QList<QPoint>{{5, 0}} << "Draw";
}

void TestEditorViews::everyToolDrawsMirroredAsOneStep()
{
    QFETCH(bool, digits);
    QFETCH(QString, tool);
    QFETCH(int, presses);
    QFETCH(QList<QPoint>, start);
    QFETCH(QList<QPoint>, path);
    QFETCH(QList<QPoint>, lit);
    QFETCH(QString, stepText);
    TEditorPage page(digits);
    const TPatternKind& kind = page.Document.Kind();
    Start(page, WithCells(kind.Columns, kind.Rows, start));
    page.ChooseTool(tool);
    // The mirror is set through the tools and not by the key, so this test needs no shown window.
    // The next test covers the key itself.
    for (int i = 0; i < presses; ++i)
        page.Tools->SetMirror(kalivo::NextMirror(page.Tools->Mirror()));
    page.Drag(path);
    QCOMPARE(page.Document.SelectedPattern(), WithCells(kind.Columns, kind.Rows, lit));
    QCOMPARE(page.Document.History().count(), 1);
    QCOMPARE(page.Document.History().undoText(), stepText);
    VerifyShown(page);
    // The drawn dots and their images have to go back together in one undo, leaving the start
    // pattern, wall included.
    page.Document.Undo();
    QCOMPARE(page.Document.SelectedPattern(), WithCells(kind.Columns, kind.Rows, start));
}

void TestEditorViews::mirrorKeyCyclesAndTheAxisIsOnlyDrawn()
{
    TEditorPage page(true);
    // The keys are enabled only while their page is shown, so the M key below would do nothing on
    // a hidden page.
    page.Page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.Page));
    const QList<QPushButton*> buttons = page.Page.findChildren<QPushButton*>();
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [](QPushButton* b) { return b->accessibleName() == u"Mirror"; });
    QVERIFY(found != buttons.end());
    QPushButton* mirror = *found;
    QVERIFY(mirror->toolTip().contains(QStringLiteral("(M)")));
    // Taken while the mirror is off. Each later picture must differ from it until the cycle comes
    // back to off, where it must be the same again.
    const QImage plain = page.EditPicture->Image();
    const QStringList descriptions{"Mirror: left-right", "Mirror: top-bottom", "Mirror: both", "Mirror: off"};
    for (const QString& description : descriptions) {
        QTest::keyClick(&page.Page, Qt::Key_M);
        QCOMPARE(mirror->accessibleDescription(), description);
        // The axis is drawn over the picture, never into the dots.
        QCOMPARE(page.EditPicture->Image() == plain, description == u"Mirror: off");
        QCOMPARE(ShownDots(page.Matrix->Lcd()), page.Document.SelectedPattern());
    }
    // The loop ended on "off", so a click on the button goes to the first state, just as the key
    // did. No change of mirror may count as a step in the history.
    mirror->click();
    QCOMPARE(page.Tools->Mirror(), kalivo::TMirror::LeftRight);
    QCOMPARE(page.Document.History().count(), 0);
}

void TestEditorViews::selectionMovesItsDotsAndIsDropped()
{
    TEditorPage page(false);
    const QStringList before{"............", ".##.........", ".#..........", "............", "............"};
    Start(page, FromArt(before));
    page.Page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.Page));
    page.ChooseTool(QStringLiteral("Select"));
    // A selection holds both corner cells: (1, 1) to (2, 2) is 2 x 2, and it takes in the unlit
    // cell (2, 2). Selecting is not a step.
    page.Drag({{1, 1}, {2, 2}});
    QCOMPARE(page.Matrix->Lcd().Selection(), (kalivo::TCellRect{{1, 1}, {2, 2}}));
    QCOMPARE(page.Document.History().count(), 0);

    // A drag inside moves the dots as one step; what they leave is unlit. A move draws nothing, so
    // the mirror leaves it alone.
    page.Tools->SetMirror(kalivo::TMirror::LeftRight);
    // The press at (1, 1) and the release at (4, 2) move the block by 3 columns and 1 row, so its
    // dots land on (4, 2), (5, 2) and (4, 3). The stop at (2, 1) on the way adds no step and
    // leaves no dots.
    page.Drag({{1, 1}, {2, 1}, {4, 2}});
    const QStringList moved{"............", "............", "....##......", "....#.......", "............"};
    QCOMPARE(page.Document.SelectedPattern(), FromArt(moved));
    QCOMPARE(page.Matrix->Lcd().Selection(), (kalivo::TCellRect{{4, 2}, {5, 3}}));
    QCOMPARE(page.Document.History().count(), 1);
    QCOMPARE(page.Document.History().undoText(), QStringLiteral("Move selection"));
    VerifyShown(page);

    // Each arrow key is one step; past an edge the dots are dropped, nothing wraps.
    page.EditPicture->setFocus();
    // The block covers columns 4 and 5. Four presses bring it to columns 0 and 1; the fifth drops
    // what was in column 0 and cuts the selection to that one column. With the drag before, that
    // makes 1 + 5 = 6 steps.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(page.EditPicture, Qt::Key_Left);
    QCOMPARE(page.Document.SelectedPattern(),
             FromArt({"............", "............", "#...........", "............", "............"}));
    QCOMPARE(page.Document.History().count(), 6);
    QCOMPARE(page.Matrix->Lcd().Selection(), (kalivo::TCellRect{{0, 2}, {0, 3}}));

    // Escape drops it: the arrows move the cursor again and leave the dots.
    QTest::keyClick(page.EditPicture, Qt::Key_Escape);
    QCOMPARE(page.Matrix->Lcd().Selection(), std::nullopt);
    const TLcdMatrix dots = page.Document.SelectedPattern();
    QTest::keyClick(page.EditPicture, Qt::Key_Right);
    QCOMPARE(page.Document.SelectedPattern(), dots);
    QCOMPARE(page.Document.History().count(), 6);

    // One undo takes back one move.
    page.Document.Undo();
    QCOMPARE(page.Document.SelectedPattern(),
             FromArt({"............", "............", "##..........", "#...........", "............"}));

    // A click outside drops a selection, and another tool drops it too.
    page.Drag({{0, 0}, {1, 1}});
    QVERIFY(page.Matrix->Lcd().Selection());
    page.Drag({{6, 4}});
    QCOMPARE(page.Matrix->Lcd().Selection(), std::nullopt);
    page.Drag({{0, 0}, {1, 1}});
    page.ChooseTool(QStringLiteral("Toggle"));
    QCOMPARE(page.Matrix->Lcd().Selection(), std::nullopt);
    // So does another pattern, while a step on the same one keeps it.
    page.ChooseTool(QStringLiteral("Select"));
    page.Drag({{0, 0}, {1, 1}});
    page.Document.Invert();
    QVERIFY(page.Matrix->Lcd().Selection());
    page.Document.Select(3);
    QCOMPARE(page.Matrix->Lcd().Selection(), std::nullopt);
}

void TestEditorViews::selectionKeysClearCopyAndPaste()
{
    TEditorPage page(true);
    const TPatternKind& kind = page.Document.Kind();
    // The dot at (7, 10) lies where the unlit corner of the copied block will land, which makes
    // the paste tell replacing from merely adding dots.
    const TLcdMatrix before = WithCells(kind.Columns, kind.Rows, {{0, 0}, {1, 0}, {0, 1}, {7, 10}});
    Start(page, before);
    // The window's keys of the same name, as the editor has them, never run while the selection's apply.
    int patternKeys = 0;
    // These take the same key sequences as the selection's own keys. The counter shows whether one
    // of them ran while a selection was there to be served.
    connect(page.Keys->Add({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_C),
                            QKeySequence(Qt::CTRL | Qt::Key_V)}),
            &QShortcut::activated, [&patternKeys] { ++patternKeys; });
    page.Page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.Page));
    page.ChooseTool(QStringLiteral("Select"));
    page.Drag({{0, 0}, {1, 1}});
    page.EditPicture->setFocus();

    QTest::keyClick(page.EditPicture, Qt::Key_C, Qt::ControlModifier);
    // A 2 x 2 block at (6, 9) ends at column 7 and row 10, the last cell of the grid.
    page.Matrix->Lcd().SetCursor(6, 9);
    QTest::keyClick(page.EditPicture, Qt::Key_V, Qt::ControlModifier);
    // Pasted at the cursor, cut at the edges; the pasted dots are selected.
    TLcdMatrix pasted = before;
    pasted.SetDot(6, 9, true);
    pasted.SetDot(7, 9, true);
    pasted.SetDot(6, 10, true);
    // The copied cell (1, 1) was unlit and goes to (7, 10), clearing the lit dot there: a paste
    // replaces the whole block, unlit cells included.
    pasted.SetDot(7, 10, false);
    QCOMPARE(page.Document.SelectedPattern(), pasted);
    QCOMPARE(page.Document.History().undoText(), QStringLiteral("Paste selection"));
    QCOMPARE(page.Matrix->Lcd().Selection(), (kalivo::TCellRect{{6, 9}, {7, 10}}));

    QTest::keyClick(page.EditPicture, Qt::Key_Delete);
    TLcdMatrix cleared = pasted;
    for (const QPoint cell : {QPoint(6, 9), QPoint(7, 9), QPoint(6, 10), QPoint(7, 10)})
        cleared.SetDot(cell.x(), cell.y(), false);
    QCOMPARE(page.Document.SelectedPattern(), cleared);
    QCOMPARE(page.Document.History().undoText(), QStringLiteral("Clear selection"));
    // The two steps are the paste and the clear. Copying changes no dots and must not be one.
    QCOMPARE(page.Document.History().count(), 2);
    QCOMPARE(patternKeys, 0);

    // Without a selection the window's keys have them back.
    QTest::keyClick(page.EditPicture, Qt::Key_Escape);
    QTest::keyClick(page.EditPicture, Qt::Key_Delete);
    // Exactly one, so the Delete after Escape reached the window's key, and the earlier Delete,
    // Ctrl+C and Ctrl+V did not.
    QCOMPARE(patternKeys, 1);
}

QTEST_MAIN(TestEditorViews)
#include "tst_EditorViews.moc"
