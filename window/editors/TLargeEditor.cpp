/*
 * Builds a second window on a document owned elsewhere and keeps it in step through the document's
 * signals. Mouse positions go from the picture to the matrix, and the byte under the pointer is
 * marked both in the picture and in the byte view, from whichever of the two the pointer is over.
 * Buttons and keys meet in actions that call the document, the clipboard or the tab's own buttons;
 * those that change patterns finish a drawing gesture first. Zoom is one factor on the editor's
 * cell size, and changing it resizes the matrix and places the mark again.
 */
#include "window/editors/TLargeEditor.h"

#include "document/TPatternDocument.h"
#include "patterns/PatternBytes.h"
#include "window/editors/DrawingToolRows.h"
#include "window/editors/EditingTools.h"
#include "window/editors/TByteView.h"
#include "window/editors/TDrawingTools.h"
#include "window/editors/TEditingMatrix.h"
#include "window/editors/TEditorKeys.h"
#include "window/editors/TMarkedPicture.h"
#include "window/editors/TTextClipboard.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

namespace {

// Each zoom step makes the cells a quarter larger or smaller.
constexpr double kZoomStep = 1.25;
constexpr int kSideWidth = 180;

QString KeysText(const QList<QKeySequence>& keys)
{
    QStringList texts;
    for (const QKeySequence& key : keys)
        texts << key.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}

// What each of the eight move buttons does, as on the tab: shift up, down, left, right, then rotate.
struct TMoveAction {
    const char* Name;
    TPatternDocument::TMove Move;
    bool Wrap;
};

// A rotation is the shift of the same direction with Wrap set, so four matrix functions serve
// eight buttons.
constexpr TMoveAction kMoves[] = {{"Shift up", &kalivo::TLcdMatrix::ShiftUp, false},
                                  {"Shift down", &kalivo::TLcdMatrix::ShiftDown, false},
                                  {"Shift left", &kalivo::TLcdMatrix::ShiftLeft, false},
                                  {"Shift right", &kalivo::TLcdMatrix::ShiftRight, false},
                                  {"Rotate up", &kalivo::TLcdMatrix::ShiftUp, true},
                                  {"Rotate down", &kalivo::TLcdMatrix::ShiftDown, true},
                                  {"Rotate left", &kalivo::TLcdMatrix::ShiftLeft, true},
                                  {"Rotate right", &kalivo::TLcdMatrix::ShiftRight, true}};

} // namespace

// The order matters: the key registry and the matrix must exist before the drawing tools and tool
// bars that use them, and the first SetZoom needs both the matrix and the byte view.
TLargeEditor::TLargeEditor(TPatternDocument& document, TDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window), document_(document)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    auto* row = new QHBoxLayout;
    layout->addLayout(row, 1);

    scroll_ = new QScrollArea(central);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setWidgetResizable(false);
    // Lets eventFilter take Ctrl and the wheel before the scroll area turns the event into
    // scrolling.
    scroll_->viewport()->installEventFilter(this);
    // The keyboard goes to the matrix, not to the scroll area, whose Page Up and Page Down would
    // scroll rather than change the pattern shown.
    scroll_->setFocusPolicy(Qt::NoFocus);
    picture_ = new TMarkedPicture;
    picture_->setFocusPolicy(Qt::StrongFocus);
    picture_->setAccessibleName(QStringLiteral("Large ") + document.Kind().EditorName.toLower());
    scroll_->setWidget(picture_);
    row->addWidget(scroll_, 1);

    // The drawing controls lie at fixed places, as on the tabs; the two tool groups grow with their
    // tools, and every tool has room here.
    auto* side = new QWidget(central);
    const std::span<const TDrawingToolRow> tools = DrawingToolRows();
    const int inGroup = static_cast<int>(std::count_if(tools.begin(), tools.end(),
                                                       [](const TDrawingToolRow& tool) { return tool.InToolGroup; }));
    // The heights follow from the tool counts, 17 pixels a tool. With 9 tools, 6 of them in the
    // group, toolHeight is 22 + 102 = 124, moreTop 212, mirrorTop 212 + 18 + 51 = 281 and
    // moreHeight 97. The position label then starts at 317 and the side needs at least 339 pixels.
    const int toolHeight = 22 + 17 * inGroup;
    const int moreTop = toolHeight + 88;
    const int mirrorTop = moreTop + 18 + 17 * (static_cast<int>(tools.size()) - inGroup);
    const int moreHeight = mirrorTop + 28 - moreTop;
    side->setFixedWidth(kSideWidth);
    side->setMinimumHeight(moreTop + moreHeight + 30);
    row->addWidget(side);
    position_ = new QLabel(QStringLiteral("X=    Y=  "), side);
    position_->setGeometry(4, moreTop + moreHeight + 8, 170, 15);
    position_->setAccessibleName(QStringLiteral("Position"));

    keys_ = new TEditorKeys(*central);
    matrix_ = new TEditingMatrix(document_, *picture_, *position_, this);
    drawing_ = new TDrawingTools(document_, *matrix_, *picture_, *keys_,
                                 TDrawingPlaces{side, {4, 4, 170, toolHeight}, 1, {4, toolHeight + 10, 170, 17},
                                                {80, toolHeight + 30, 94, 22}, {0, toolHeight + 30, 78, 22},
                                                {4, toolHeight + 58, 170, 25}, {4, moreTop, 170, moreHeight}, 1,
                                                {10, mirrorTop, 158, 22}},
                                 true);
    drawing_->setParent(this);

    bytes_ = new TByteView(document_, central);
    layout->addWidget(bytes_);
    text_ = std::make_unique<TTextClipboard>(document_, dialogs, this);

    AddToolBars();

    // Off the grid there is no cell, and -1 clears the mark rather than leaving it on the last
    // byte.
    connect(picture_, &TPicture::MouseMove, this, [this](QPoint at) {
        matrix_->Move(at);
        const std::optional<kalivo::TCell> cell = matrix_->CellAt(at, false);
        const TPatternKind& kind = document_.Kind();
        MarkByte(cell ? kalivo::ByteOfDot(kind.Columns, kind.Rows, cell->Column, cell->Row) : -1);
    });
    // Leaving the picture brings no further move to clear the mark, so it is cleared here.
    connect(picture_, &TMarkedPicture::PointerLeft, this, [this] { MarkByte(-1); });
    connect(bytes_, &TByteView::PointerOver, this, &TLargeEditor::MarkByte);
    connect(&document_, &TPatternDocument::SelectionChanged, this, &TLargeEditor::ShowTitle);
    ShowTitle();
    picture_->setFocus();
    // Large, but within the screen, whatever its scale.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Width and height are limited separately to nine tenths of the free screen area: with 1280 by
    // 680 free, the limit is 1152 by 612 and the window becomes 900 by 612.
    resize(screen ? QSize(900, 640).boundedTo(screen->availableSize() * 9 / 10) : QSize(900, 640));
    SetZoom(4.0);
}

TLargeEditor::~TLargeEditor() = default;

// Keys are registered with the shared key object and trigger the action, instead of being set as
// the action's own shortcut; a button and its key thus run the same handler. The object name is
// what Action searches for, so it must be unique among the tool bars.
QAction* TLargeEditor::AddAction(QToolBar* bar, const QString& name, const QList<QKeySequence>& keys,
                                 const QString& tip)
{
    QAction* action = bar->addAction(name);
    action->setObjectName(name);
    action->setToolTip(keys.isEmpty() ? tip : QStringLiteral("%1 (%2)").arg(tip, KeysText(keys)));
    if (QWidget* button = bar->widgetForAction(action)) {
        button->setAccessibleName(name);
        // A click on a tool bar button must not take the keyboard away from the picture.
        button->setFocusPolicy(Qt::NoFocus);
    }
    if (!keys.isEmpty())
        connect(keys_->Add(keys), &QShortcut::activated, action, &QAction::trigger);
    actions_.push_back(action);
    return action;
}

// Gives the first action added under the name, or null when there is none.
QAction* TLargeEditor::Action(const QString& name) const
{
    const auto found = std::find_if(actions_.begin(), actions_.end(), [&](QAction* a) { return a->objectName() == name; });
    return found == actions_.end() ? nullptr : *found;
}

void TLargeEditor::AddToolBars()
{
    QToolBar* edit = addToolBar(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("Edit"));
    edit->setMovable(false);
    for (const TEditingTool& tool : EditingTools()) {
        QAction* action = AddAction(edit, tool.Name, tool.Keys, tool.Name);
        // std::invoke rather than ".*": the sanitizers' vptr check misreads the latter in a slot.
        connect(action, &QAction::triggered, this, [this, run = tool.Run] {
            // A stroke still in progress is ended before the command runs, so that the two do not
            // work on the pattern at once.
            drawing_->FinishGesture();
            std::invoke(run, document_);
        });
    }
    // Relies on the list of editing tools starting with undo and then redo; a different order
    // would tie the history's state to the wrong buttons. The loop above must have run, or Action
    // would return null.
    QAction* undo = Action(EditingTools()[0].Name);
    QAction* redo = Action(EditingTools()[1].Name);
    const QUndoStack& history = document_.History();
    const auto showHistory = [undo, redo, &history] {
        undo->setEnabled(history.canUndo());
        redo->setEnabled(history.canRedo());
        undo->setToolTip(ToolTipOf(EditingTools()[0], history.undoText()));
        redo->setToolTip(ToolTipOf(EditingTools()[1], history.redoText()));
    };
    connect(&history, &QUndoStack::indexChanged, this, showHistory);
    // The tab's editor may already have filled the history, so the buttons need their state before
    // the first signal.
    showHistory();
    edit->addSeparator();
    connect(AddAction(edit, QStringLiteral("Copy"), {QKeySequence(Qt::CTRL | Qt::Key_C)},
                      QStringLiteral("Copy the selected pattern")),
            &QAction::triggered, this, [this] { document_.Copy(); });
    connect(AddAction(edit, QStringLiteral("Paste"), {QKeySequence(Qt::CTRL | Qt::Key_V)},
                      QStringLiteral("Paste the copied pattern into the selected one")),
            &QAction::triggered, this, [this] {
                drawing_->FinishGesture();
                document_.Paste();
            });
    edit->addSeparator();
    const QKeySequence copyKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    const QKeySequence copySetKey(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_C);
    QAction* copyText = AddAction(edit, QStringLiteral("Copy as text"), {},
                                  TTextClipboard::CopyTip(copyKey.toString(QKeySequence::NativeText),
                                                          copySetKey.toString(QKeySequence::NativeText)));
    // A click copies one pattern, or the whole set while Shift is held.
    connect(copyText, &QAction::triggered, this,
            [this] { text_->Copy(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)); });
    // These keys bypass the action. Both combinations contain Shift, so an action that reads the
    // modifiers would copy the whole set for either.
    connect(keys_->Add({copyKey}), &QShortcut::activated, this, [this] { text_->Copy(false); });
    connect(keys_->Add({copySetKey}), &QShortcut::activated, this, [this] { text_->Copy(true); });
    connect(AddAction(edit, QStringLiteral("Paste text"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
                      QStringLiteral("Read the clipboard's text of one pattern or the whole set as dots")),
            &QAction::triggered, this, [this] {
                drawing_->FinishGesture();
                text_->Paste();
            });

    addToolBarBreak();
    QToolBar* moves = addToolBar(QStringLiteral("Move"));
    moves->setMovable(false);
    for (const TMoveAction& move : kMoves) {
        const QString name = QString::fromLatin1(move.Name);
        connect(AddAction(moves, name, {}, name + QStringLiteral(" the selected pattern")), &QAction::triggered, this,
                [this, move] {
                    // The handler holds its own copy of the table entry, and the gesture ends
                    // before the dots move under it.
                    drawing_->FinishGesture();
                    document_.Move(move.Move, move.Wrap);
                });
    }
    QToolBar* view = addToolBar(QStringLiteral("View"));
    view->setMovable(false);
    connect(AddAction(view, QStringLiteral("Zoom in"),
                      {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                      QStringLiteral("Larger cells; Ctrl and the wheel zoom too")),
            &QAction::triggered, this, &TLargeEditor::ZoomIn);
    connect(AddAction(view, QStringLiteral("Zoom out"), {QKeySequence(QKeySequence::ZoomOut)},
                      QStringLiteral("Smaller cells")),
            &QAction::triggered, this, &TLargeEditor::ZoomOut);
    connect(AddAction(view, QStringLiteral("Fit"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                      QStringLiteral("The largest cells that show the whole pattern")),
            &QAction::triggered, this, &TLargeEditor::Fit);
}

// Each action clicks the tab's button instead of repeating its work. The button is also the
// context of the connection, so the connection ends if the button is destroyed.
void TLargeEditor::AddStarts(const std::vector<QPushButton*>& buttons)
{
    addToolBarBreak();
    QToolBar* starts = addToolBar(QStringLiteral("Starts"));
    starts->setMovable(false);
    for (QPushButton* button : buttons) {
        const QList<QKeySequence> keys =
            button->shortcut().isEmpty() ? QList<QKeySequence>{} : QList<QKeySequence>{button->shortcut()};
        const QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
        // The tip is cut at its first " (" because AddAction appends the keys itself: "Draw days
        // (Ctrl+D)" becomes "Draw days" and then gets its key back once.
        QAction* action = AddAction(starts, button->text(), keys, button->toolTip().section(QStringLiteral(" ("), 0, 0));
        // Replaces the button's text, which AddAction used, so that Action finds the button by its
        // accessible name where it has one.
        action->setObjectName(name);
        connect(action, &QAction::triggered, button, [this, button] {
            drawing_->FinishGesture();
            button->click();
        });
    }
}

QSize TLargeEditor::CellSize() const
{
    const QSize cell = document_.Kind().EditCell;
    return {static_cast<int>(std::lround(cell.width() * zoom_)), static_cast<int>(std::lround(cell.height() * zoom_))};
}

// Every zoom change passes through here, which keeps the factor between 1 and kMaxZoom. The clamp
// can make steps uneven: zooming in from 35 gives 43.75, held at 40, and zooming out again gives
// 32.
void TLargeEditor::SetZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 1.0, kMaxZoom);
    matrix_->SetCellSize(CellSize());
    // The mark is kept in pixels, so the same byte must be marked again at the new cell size.
    MarkByte(bytes_->Marked());
}

void TLargeEditor::ZoomIn()
{
    SetZoom(zoom_ * kZoomStep);
}

void TLargeEditor::ZoomOut()
{
    SetZoom(zoom_ / kZoomStep);
}

void TLargeEditor::Fit()
{
    // Pending layout changes are applied first, so that the room measured below is current.
    if (QLayout* layout = centralWidget()->layout())
        layout->activate();
    const TPatternKind& kind = document_.Kind();
    // The room is taken as if no scroll bars were shown; otherwise bars needed at the present zoom
    // would make the result too small.
    const QSize room = scroll_->maximumViewportSize();
    // Rounds down to whole pixels a cell before turning that into a zoom, so CellSize cannot round
    // up past the room. With 650 pixels, 16 columns and a cell 8 wide, 649 / 16 gives 40 pixels
    // and a zoom of 5.
    const double across = std::floor(double(room.width() - 1) / kind.Columns) / kind.EditCell.width();
    const double down = std::floor(double(room.height() - 1) / kind.Rows) / kind.EditCell.height();
    // The smaller factor lets both directions fit. A result below 1 is raised to 1, and the scroll
    // area covers the rest.
    SetZoom(std::min(across, down));
}

void TLargeEditor::ShowTitle()
{
    setWindowTitle(QStringLiteral("Large editor - %1").arg(document_.NameOf(document_.Selected())));
}

// A negative index clears both marks. The byte view keeps the index, which SetZoom reads back to
// mark the byte again.
void TLargeEditor::MarkByte(int index)
{
    bytes_->Mark(index);
    if (index < 0) {
        picture_->SetMark({});
        return;
    }
    const TPatternKind& kind = document_.Kind();
    const kalivo::TByteDots dots = kalivo::DotsOfByte(kind.Columns, kind.Rows, index);
    const QSize cell = CellSize();
    // Turns cells into pixels, with one pixel more on the right and at the bottom to reach the
    // next cell's edge. For column 2, rows 8 to 15 and cells of 10 by 12, the mark starts at 20,
    // 96 and measures 11 by 97.
    picture_->SetMark(
        {dots.Column * cell.width(), dots.Band.FirstRow * cell.height(), cell.width() + 1, dots.Band.Rows * cell.height() + 1});
}

bool TLargeEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            // Only the sign counts, so each wheel event is one zoom step however far it turned.
            const int delta = wheel->angleDelta().y();
            if (delta > 0)
                ZoomIn();
            else if (delta < 0)
                ZoomOut();
            // The event is consumed even without vertical movement, so the view never scrolls
            // while Ctrl is held; a wheel without Ctrl goes on to scroll as usual.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
