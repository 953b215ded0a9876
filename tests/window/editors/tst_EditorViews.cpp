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

const QColor kGreen{0, 128, 0};

// A page with one document's editing matrix, small pictures, labels and drawing tools.
struct TEditorPage {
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
                           {0, 340, 110, 20}},
            digits);
    }

    [[nodiscard]] QPoint CellPoint(int column, int row) const
    {
        return {Matrix->Lcd().CellX(column), Matrix->Lcd().CellY(row)};
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, EditPicture->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(EditPicture, &event);
    }

    void ChooseTool(const QString& name)
    {
        for (QRadioButton* tool : Page.findChildren<QRadioButton*>())
            if (tool->accessibleName() == name)
                tool->click();
    }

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
    const TPatternDocument& document = page.Document;
    QCOMPARE(page.Matrix->Lcd().Matrix(), document.SelectedPattern());
    QCOMPARE(ShownDots(page.Matrix->Lcd()), document.SelectedPattern());
    for (int i = 0; i < document.Count(); ++i) {
        const TLcd& lcd = page.Pictures->Lcds()[static_cast<std::size_t>(i)];
        QCOMPARE(ShownDots(lcd), document.Pattern(i));
        QCOMPARE(page.Pictures->Labels()[static_cast<std::size_t>(i)]->Color(),
                 i == document.Selected() ? kGreen : QColor(Qt::black));
    }
}

} // namespace

Q_DECLARE_METATYPE(TCommand)

class TestEditorViews : public QObject {
    Q_OBJECT
private slots:
    void viewsShowWhatTheDocumentHolds_data();
    void viewsShowWhatTheDocumentHolds();
    void aPressIsTheDocumentsToggle_data();
    void aPressIsTheDocumentsToggle();
    void eachToolDrawsItsStrokeAsOneStep_data();
    void eachToolDrawsItsStrokeAsOneStep();
    void keysApplyWhileThePageIsShownAndNoLetterFieldHasTheFocus_data();
    void keysApplyWhileThePageIsShownAndNoLetterFieldHasTheFocus();
};

void TestEditorViews::viewsShowWhatTheDocumentHolds_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<TCommand>("command");
    const auto row = [](const char* name, TCommand command) {
        for (const bool digits : {false, true})
            QTest::addRow("%s %s", digits ? "digits" : "days", name) << digits << command;
    };
    row("at start", [](TPatternDocument&) {});
    row("a selection", [](TPatternDocument& d) { d.Select(3); });
    row("a toggle", [](TPatternDocument& d) { d.Select(2), d.Toggle(1, 1); });
    row("an undo", [](TPatternDocument& d) { d.Select(2), d.Invert(), d.Select(4), d.Undo(); });
    row("a drawing under way", [](TPatternDocument& d) {
        d.Select(1);
        TLcdMatrix dots = d.SelectedPattern();
        dots.Invert();
        d.ShowDrawing(dots);
    });
    row("a load", [](TPatternDocument& d) {
        std::vector<TLcdMatrix> patterns(static_cast<std::size_t>(d.Count()), TLcdMatrix(d.Kind().Columns, d.Kind().Rows));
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
        QTest::addRow("%s last cell", kind) << digits << QPoint(digits ? 7 : 11, digits ? 10 : 4) << true;
        QTest::addRow("%s outside", kind) << digits << QPoint(-1, -1) << false;
    }
}

void TestEditorViews::aPressIsTheDocumentsToggle()
{
    QFETCH(bool, digits);
    QFETCH(QPoint, cell);
    QFETCH(bool, stepped);
    TEditorPage page(digits);
    page.Document.Select(2);
    const QPoint at = cell.x() < 0 ? QPoint(-3, -3) : page.CellPoint(cell.x(), cell.y());
    page.Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    page.Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);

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
    QTest::newRow("toggle") << "Toggle" << left << QList<QPoint>{{1, 1}, {3, 1}} << QList<QPoint>{{1, 1}} << "Draw";
    QTest::newRow("brush") << "Brush" << left << QList<QPoint>{{0, 1}, {3, 1}, {3, 3}}
                           << QList<QPoint>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}} << "Brush stroke";
    QTest::newRow("line") << "Line" << left << QList<QPoint>{{0, 0}, {5, 2}, {3, 0}}
                          << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}} << "Line";
    QTest::newRow("rectangle") << "Rectangle" << left << QList<QPoint>{{1, 1}, {3, 3}}
                               << QList<QPoint>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}
                               << "Rectangle";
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
    QCOMPARE(page.Document.History().undoText(), stepText);
    VerifyShown(page);
}

void TestEditorViews::keysApplyWhileThePageIsShownAndNoLetterFieldHasTheFocus_data()
{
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
    QCoreApplication::processEvents();
    QCOMPARE(key->isEnabled(), applies);
    // The rule follows the page and the focus as they change.
    page->setVisible(!pageShown);
    QCOMPARE(key->isEnabled(), !pageShown && focus != u"QLineEdit");
}

QTEST_MAIN(TestEditorViews)
#include "tst_EditorViews.moc"
