// One pattern editor of the window: its controls in their places, their handlers and keys.
#include "editors/TPatternEditorArea.h"

#include "editors/TDayLabelDialog.h"
#include "editors/TDigitStyleDialog.h"
#include "editors/TDrawingTools.h"
#include "editors/TEditorWatchView.h"
#include "editors/TFontPatternDialog.h"
#include "editors/TOnTheWatchWindow.h"
#include "editors/TPatternEditor.h"
#include "lcd/window/TPicture.h"
#include "window/Controls.h"
#include "window/Guarded.h"
#include "window/PathText.h"
#include "window/ReadOnlyText.h"
#include "window/TPanel.h"
#include "window/Texts.h"
#include "wristapp/FileIo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

namespace {

using kalivo::TPictureKind;

// The order matters: the pattern drawn from the text at index n replaces the pattern of digit n.
const TFontPatternDialog::TGrid kDigitGrid{
    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
     QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
    kalivo::kDigitTarget};

// The pointers lead into the vector's own storage, so the vector must not grow or be moved from
// while they are in use.
std::vector<TLcd*> Pointers(std::vector<TLcd>& lcds)
{
    std::vector<TLcd*> pointers;
    for (TLcd& lcd : lcds)
        pointers.push_back(&lcd);
    return pointers;
}

QPlainTextEdit* HelpText(QWidget* parent, const QString& firstLine, QRect place)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setPlainText(firstLine + QStringLiteral("\n- Draw the pattern for each. \n"
                                                  "- When it's finished press 'Write' to patch the wristapp.\n"
                                                  "- Use \"Save\" to store patterns to disk. Use \"Load\" to reload it."));
    memo->setReadOnly(true);
    KeepFromDraggingText(memo);
    // Four lines in 59 pixels: a thin frame and a small margin.
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    memo->document()->setDocumentMargin(1);
    // The memo takes no focus by click or Tab, so reading the help does not take the keyboard away
    // from the editing picture.
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = memo->palette();
    // Colours come from the palette's tool tip roles, so the text follows the system's colours and
    // stands out from an input field.
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    memo->setPalette(palette);
    memo->setGeometry(place);
    return memo;
}

// "Shift" or "Rotate" over its four buttons.
struct TArrowPad {
    QToolButton* Up;
    QToolButton* Down;
    QToolButton* Left;
    QToolButton* Right;
};

TArrowPad ArrowPad(QWidget* parent, const QString& caption, QPoint at, QRect label, QRect up, QRect down, QRect left,
                   QRect right)
{
    // The rectangles are relative to a common origin, and moving each by the same point shifts the
    // whole pad. The caption also starts each button's accessible name, because the letters U, D,
    // L and R are the same on both pads.
    GreenLabel(parent, caption, label.translated(at));
    return {SmallButton(parent, QStringLiteral("U"), up.translated(at), caption + QStringLiteral(" up")),
            SmallButton(parent, QStringLiteral("D"), down.translated(at), caption + QStringLiteral(" down")),
            SmallButton(parent, QStringLiteral("L"), left.translated(at), caption + QStringLiteral(" left")),
            SmallButton(parent, QStringLiteral("R"), right.translated(at), caption + QStringLiteral(" right"))};
}

// Copy, Paste and the two pads beside an editing picture; both editors lay them out alike, the
// big-digit editor's moved by (115, -4) from the day-of-week editor's places.
struct TEditorTools {
    QToolButton* Copy;
    QToolButton* Paste;
    TArrowPad Shift;
    TArrowPad Rotate;
};

TEditorTools EditorTools(QWidget* parent, QPoint at)
{
    // Places are those of the day-of-week editor. With an offset of (115, -4), Copy moves from
    // (215, 194) to (330, 190).
    return {SmallButton(parent, QStringLiteral("Copy"), QRect(215, 194, 59, 17).translated(at)),
            SmallButton(parent, QStringLiteral("Paste"), QRect(276, 194, 60, 17).translated(at)),
            ArrowPad(parent, QStringLiteral("Shift"), at, {210, 226, 64, 13}, {234, 239, 19, 18}, {234, 259, 19, 17},
                     {214, 250, 18, 17}, {254, 249, 19, 18}),
            ArrowPad(parent, QStringLiteral("Rotate"), at, {276, 225, 64, 13}, {299, 238, 19, 18}, {299, 258, 19, 18},
                     {279, 249, 18, 18}, {319, 248, 19, 18})};
}

// Undo and Redo, Clear and Invert side by side, each flip on a line of its own.
TEditingButtons EditingButtons(QWidget* parent, QPoint at)
{
    // The numbers passed to the helper below are indexes into this list. They must follow its
    // order, because WireEditing pairs the same list with the buttons by index.
    const auto& tools = EditingTools();
    const auto button = [&](int tool, QRect place) {
        const QString& name = tools[static_cast<std::size_t>(tool)].Name;
        return SmallButton(parent, name, place.translated(at), name);
    };
    // Two columns with a gap of 2 pixels make up the 121 pixels that a flip button fills alone: 59
    // + 2 + 60. Rows start 19 pixels apart.
    return {button(0, {0, 0, 59, 17}),  button(1, {61, 0, 60, 17}),  button(2, {0, 19, 59, 17}),
            button(3, {61, 19, 60, 17}), button(4, {0, 38, 121, 17}), button(5, {0, 57, 121, 17})};
}

// A button that draws all patterns of its tab anew, with a shortcut that works while its tab is
// shown (a widget's shortcut needs the widget visible); the tip names the shortcut at %1.
QPushButton* StartButton(QWidget* parent, const QString& caption, QKeySequence shortcut, const QString& tip, QRect place)
{
    QPushButton* button = Button(parent, caption, place);
    button->setShortcut(shortcut);
    button->setAccessibleName(caption);
    // The tip must hold exactly one place for the shortcut, written as %1; callers with a text of
    // their own to insert have to leave that place open.
    button->setToolTip(tip.arg(shortcut.toString(QKeySequence::NativeText)));
    return button;
}

QPushButton* FromFontButton(QWidget* parent, const QString& what, QRect place)
{
    // Both places are filled in one pass, and the second gets a literal %1 for StartButton to
    // fill. "ten digits" gives "Draw all ten digits from an installed font (%1)", and the
    // shortcut's name then replaces the %1.
    return StartButton(parent, texts::kFromFont, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                       QStringLiteral("Draw all %1 from an installed font (%2)").arg(what, QStringLiteral("%1")), place);
}

QPushButton* ImportPictureButton(QWidget* parent, const QString& what, QRect place)
{
    // Both editors use this same key; they do not clash as long as only one of the two tabs is
    // visible.
    return StartButton(parent, texts::kImportPicture, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                       QStringLiteral("Read all %1 from a BMP or PNG picture (%2)").arg(what, QStringLiteral("%1")), place);
}

} // namespace

// Builds the pictures and labels first, then the LCDs on them and last the editor over these. The
// patterns get their final number here, since the editor keeps pointers to the elements. The
// handlers come later, in Link.
TPatternEditorArea::TPatternEditorArea(TPictureKind kind, QWidget* panel, QObject* parent)
    : QObject(parent), kind_(kind), patterns_(kind == TPictureKind::Days ? kalivo::kDayCount : kalivo::kDigitCount)
{
    const bool days = kind == TPictureKind::Days;
    const int columns = days ? kalivo::kDayColumns : kalivo::kDigitColumns;
    const int rows = days ? kalivo::kDayRows : kalivo::kDigitRows;
    editPicture_ = days ? Picture(panel, 216, 113, QStringLiteral("Day-of-week editor"))
                        : Picture(panel, 246, 190, QStringLiteral("Big digit editor"));
    // The picture has to accept focus by click and by Tab, or its cursor keys would never arrive.
    editPicture_->setFocusPolicy(Qt::StrongFocus);
    if (days) {
        const QStringList names = {QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                                   QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                   QStringLiteral("Saturday")};
        for (int d = 0; d < kalivo::kDayCount; ++d) {
            // Rows are 39 pixels apart, and each label starts 10 pixels below its picture's top:
            // for Tuesday, d = 2, the picture is at 81 and the label at 91.
            patternPictures_.push_back(Picture(panel, 132, 3 + 39 * d, names[d] + QStringLiteral(" pattern")));
            // The short form is the first two letters in capitals, as in "Tuesday (TU)". This
            // caption is also what NameOf returns.
            labels_.push_back(new TPanel(QStringLiteral("%1 (%2)").arg(names[d], names[d].left(2).toUpper()), panel));
            labels_.back()->setGeometry(7, 13 + 39 * d, 124, 20);
        }
    } else {
        // The rows are not evenly spaced, 82 pixels apart at first and then 81, so their tops are
        // listed instead of computed.
        constexpr int kPictureTops[] = {26, 108, 190, 271, 352};
        constexpr int kPanelTops[] = {36, 118, 200, 281, 362};
        for (int k = 0; k < kalivo::kDigitCount; ++k) {
            // Digits 0 to 4 fill the left column and 5 to 9 the right one. Digit 7 is in row 2 on
            // the right, its picture at (196, 190) and its label at (127, 200).
            const int row = k % 5;
            const bool right = k >= 5;
            patternPictures_.push_back(
                Picture(panel, right ? 196 : 76, kPictureTops[row], QStringLiteral("Digit %1 pattern").arg(k)));
            labels_.push_back(new TPanel(QStringLiteral("Digit %1").arg(k), panel));
            labels_.back()->setGeometry(right ? 127 : 7, kPanelTops[row], 65, 20);
        }
    }
    position_ = GreenLabel(panel, texts::kPositionInitial, days ? QRect(216, 98, 119, 13) : QRect(243, 175, 72, 13));
    const TEditorTools tools = EditorTools(panel, days ? QPoint(0, 0) : QPoint(115, -4));
    copy_ = tools.Copy;
    paste_ = tools.Paste;
    // The order is fixed: the four shifts, then the four rotations, each up, down, left, right.
    // Code that goes through these buttons by index depends on it.
    moves_ = {tools.Shift.Up,  tools.Shift.Down,  tools.Shift.Left,  tools.Shift.Right,
              tools.Rotate.Up, tools.Rotate.Down, tools.Rotate.Left, tools.Rotate.Right};
    if (days)
        HelpText(panel, QStringLiteral("- Select a day by clicking on a label."), {7, 280, 332, 59});
    else
        HelpText(panel, QStringLiteral("- Select a digit by clicking on a label."), {7, 435, 484, 59});

    // The LCDs are set up before the editor is made, because its constructor reads the editing
    // LCD's size and copies every pattern as the starting saved point.
    edit_.Setup(editPicture_, 8, 14, columns, rows);
    for (std::size_t i = 0; i < patterns_.size(); ++i)
        patterns_[i].Setup(patternPictures_[i], 4, 7, columns, rows);
    // Patterns and labels were filled in the same order, which the editor relies on. It keeps
    // references and pointers to the LCDs and the position label, so these must outlive it.
    editor_ = std::make_unique<TPatternEditor>(edit_, Pointers(patterns_), labels_, *position_);
}

// Defined here, where the types that the owning pointers hold are complete, as deleting them
// requires.
TPatternEditorArea::~TPatternEditorArea() = default;

// Has to run before Link, which makes the view of the watch only if this picture is there.
void TPatternEditorArea::AddOnTheWatch(QWidget* page)
{
    auto* onWatch = new QLabel(QStringLiteral("On the watch:"), page);
    onWatch->setGeometry(0, 364, 200, 13);
    imOnWatch_ = Picture(page, 0, 380, QStringLiteral("Day on the watch"));
    imOnWatch_->setToolTip(QStringLiteral("The selected day's pattern on the watch's day-and-date line"));
}

// Has to run before Link, which connects these buttons. The day editor gets no font button, as its
// labels dialog offers installed fonts itself, and no button for the watch window; those two
// pointers are tested before use.
void TPatternEditorArea::AddTools(QWidget* parent)
{
    if (kind_ == TPictureKind::Days) {
        editing_ = EditingButtons(parent, {363, 138});
        btStyles_ = StartButton(parent, texts::kDayLabels, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
                                QStringLiteral("Draw the seven day labels from texts in any language, in a built-in "
                                               "pixel font or an installed font (%1)"),
                                {351, 250, 145, 25});
        btPicture_ = ImportPictureButton(parent, QStringLiteral("seven day patterns"), {351, 280, 145, 25});
        return;
    }
    editing_ = EditingButtons(parent, {330, 296});
    btFromFont_ = FromFontButton(parent, QStringLiteral("ten digits"), {380, 30, 110, 20});
    btPicture_ = ImportPictureButton(parent, QStringLiteral("ten digits"), {380, 54, 110, 20});
    btStyles_ = StartButton(parent, texts::kDigitStyles, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
                            QStringLiteral("Draw the ten digits in one of the built-in styles (%1)"), {380, 78, 110, 20});
    btOnWatch_ = Button(parent, QStringLiteral("On the watch..."), {380, 102, 110, 20});
    btOnWatch_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    btOnWatch_->setAccessibleName(btOnWatch_->text());
    btOnWatch_->setToolTip(QStringLiteral("Show the selected digit on the big time watch (%1)")
                               .arg(btOnWatch_->shortcut().toString(QKeySequence::NativeText)));
}

template <class Handler> void TPatternEditorArea::Guarded(Handler&& handler)
{
    // Handlers get their dialogs and window from the links, so none may run before Link has stored
    // them.
    RunGuarded(links_->Dialogs, links_->Window, std::forward<Handler>(handler));
}

// Connects the finished controls to the editor. It comes after the constructor, AddTools and,
// where the page shows the watch, AddOnTheWatch.
void TPatternEditorArea::Link(TPatternEditorLinks links)
{
    // Stored first, because everything below reads the links, the wiring of the editing buttons
    // included.
    links_ = std::make_unique<TPatternEditorLinks>(std::move(links));
    const auto onClick = [this](QAbstractButton* button, const std::function<void()>& handler) {
        // The handler is captured by value, since the argument is gone by the time of a click.
        // With this object as context, the connection ends when the object does.
        connect(button, &QAbstractButton::clicked, this, [this, handler] { Guarded(handler); });
    };
    WireEditing();
    // Presses on the editing matrix draw with the chosen tool; the controls lie in free space of
    // each tab, the digit editor's on its panel.
    if (kind_ == TPictureKind::Days)
        drawing_ = std::make_unique<TDrawingTools>(*editor_, *editPicture_, *links_->Page,
                                                   TDrawingPlaces{links_->Page, {351, 312, 145, 88}, 1,
                                                                  {351, 406, 145, 17}, {351, 425, 145, 22},
                                                                  {270, 425, 79, 22}, {351, 452, 145, 25}},
                                                   false);
    else
        drawing_ = std::make_unique<TDrawingTools>(*editor_, *editPicture_, *links_->Page,
                                                   TDrawingPlaces{editPicture_->parentWidget(), {330, 372, 160, 58}, 2,
                                                                  {380, 126, 110, 17}, {380, 145, 110, 20},
                                                                  {299, 145, 79, 20}, {380, 167, 110, 20}},
                                                   true);
    onClick(btStyles_, [this] { StylesClick(); });
    onClick(btPicture_, [this] { PictureClick(); });
    if (btFromFont_)
        onClick(btFromFont_, [this] { FromFontClick(); });
    if (btOnWatch_)
        onClick(btOnWatch_, [this] { OnWatchClick(); });
    // Here the view exists from the start. With the separate window, it is made only when that
    // window first opens.
    if (imOnWatch_)
        onWatchView_ = new TEditorWatchView(*editor_, *imOnWatch_, links_->DrawOnTheWatch);
}

void TPatternEditorArea::LabelClick(TPanel* sender) { editor_->Select(editor_->IndexOf(sender)); }
void TPatternEditorArea::MouseMove(QPoint position) { editor_->Move(position); }
void TPatternEditorArea::CopyClick() { editor_->Copy(); }
void TPatternEditorArea::PasteClick() { editor_->Paste(); }
void TPatternEditorArea::ShiftClick(void (TLcd::*shift)(bool), bool wrap) { editor_->Shift(shift, wrap); }

void TPatternEditorArea::StylesClick()
{
    // Made once, so that it comes back with the labels, the font or the style last chosen.
    if (kind_ == TPictureKind::Days) {
        if (!dayLabelDialog_)
            dayLabelDialog_ = new TDayLabelDialog(links_->Window);
        // The patterns change only if the dialog call gives true, and then all in one step, so a
        // single undo brings back the former ones.
        if (links_->Dialogs.ExecutePatternDialog(*dayLabelDialog_))
            editor_->ReplaceAll(dayLabelDialog_->Patterns(), QStringLiteral("Day labels"));
        return;
    }
    if (!digitStyleDialog_)
        digitStyleDialog_ = new TDigitStyleDialog(links_->Window);
    if (links_->Dialogs.ExecutePatternDialog(*digitStyleDialog_))
        editor_->ReplaceAll(digitStyleDialog_->Patterns(), QStringLiteral("Digit style"));
}

void TPatternEditorArea::FromFontClick()
{
    // Made on first use and kept, so the settings of the last visit are still there. The main
    // window is its parent and deletes it.
    if (!fontDialog_)
        fontDialog_ = new TFontPatternDialog(links_->Window, kDigitGrid);
    if (links_->Dialogs.ExecuteFontPatterns(*fontDialog_))
        editor_->ReplaceAll(fontDialog_->Patterns(), QStringLiteral("Patterns from a font"));
}

void TPatternEditorArea::PictureClick()
{
    TDialogs& dialogs = links_->Dialogs;
    QWidget* window = links_->Window;
    if (!dialogs.ExecuteOpen(window, links_->PictureDialog))
        return;
    const QString path = links_->PictureDialog.FileName;
    // The size limit keeps a huge file from being read whole into memory. A file that yields no
    // bytes is reported and leaves the patterns alone.
    const auto bytes = kalivo::TryReadFileBytes(ToPath(path), kalivo::kMaxPictureFileSize);
    if (!bytes) {
        dialogs.ShowInformation(window, QStringLiteral("Unable to open ") + Quoted(path));
        return;
    }
    // The picture is decoded before ReplaceAll is entered, so a picture that is refused changes no
    // pattern and adds no step.
    try {
        const QString step = QStringLiteral("Import picture");
        if (kind_ == TPictureKind::Days)
            editor_->ReplaceAll(kalivo::DaysFromPicture(*bytes), step);
        else
            editor_->ReplaceAll(kalivo::DigitsFromPicture(*bytes), step);
    } catch (const kalivo::TPictureError& error) {
        // The error's text has to complete the sentence after the file name. Both places are
        // filled in one pass, so a file name that contains %2 stays as it is.
        dialogs.ShowInformation(window, QStringLiteral("The picture %1 %2.").arg(Quoted(path), FromUtf8(error.what())));
    }
}

void TPatternEditorArea::OnWatchClick()
{
    // The window and its view are made together on the first click. Later clicks only show the
    // same window again, where the user left it.
    if (!frmOnWatch_) {
        QWidget* window = links_->Window;
        frmOnWatch_ = new TOnTheWatchWindow(window, QStringLiteral("On the watch"));
        onWatchView_ = new TEditorWatchView(*editor_, *frmOnWatch_->Picture, links_->DrawOnTheWatch);
        // Beside the main window where the screen has room for it, else where the system puts it.
        const QRect beside(window->frameGeometry().topRight() + QPoint(8, 0), frmOnWatch_->sizeHint());
        // The whole rectangle must fit, not just its corner. It is the window's preferred size, 8
        // pixels right of the main window's last column: with that column at 899 it starts at 907.
        if (window->screen()->availableGeometry().contains(beside))
            frmOnWatch_->move(beside.topLeft());
    }
    frmOnWatch_->show();
    // Showing does nothing for a window that is already open, so raising is what brings a covered
    // one to the front.
    frmOnWatch_->raise();
}

void TPatternEditorArea::RedrawOnTheWatch()
{
    // Before the watch window is first opened there is no view, and a redraw has nothing to do.
    if (onWatchView_)
        onWatchView_->Redraw();
}

void TPatternEditorArea::FinishDrawing()
{
    // The drawing tools are made in Link, so this may be called only after it.
    drawing_->FinishGesture();
}

// Gives each editing action its button and its key, then lets the history and the visible tab
// decide which of them are enabled. All shortcuts are collected in one list, which must be
// complete before the last part copies it.
void TPatternEditorArea::WireEditing()
{
    connect(editPicture_, &TPicture::CursorKey, editor_.get(), &TPatternEditor::CursorKey);

    const auto& tools = EditingTools();
    TPatternEditor& editor = *editor_;
    // Must list the buttons in the order of the tools, because the loop joins the two by index.
    const auto controls = editing_.All();
    std::vector<QShortcut*> shortcuts;
    for (std::size_t t = 0; t < tools.size(); ++t) {
        // Button and key share one handler, so both run the action under the same guard. The
        // action is copied into it, since the loop goes on to the next tool.
        const auto run = [this, &editor, action = tools[t].Run] { Guarded([&editor, action] { (editor.*action)(); }); };
        connect(controls[t], &QToolButton::clicked, &editor, run);
        // The window is the parent, so the key works wherever in the window the focus is, not only
        // on the button.
        auto* shortcut = new QShortcut(links_->Window);
        shortcut->setKeys(tools[t].Keys);
        connect(shortcut, &QShortcut::activated, &editor, run);
        shortcuts.push_back(shortcut);
    }

    const QUndoStack& history = editor.History();
    const auto showHistory = [buttons = editing_, &history, &tools] {
        buttons.Undo->setEnabled(history.canUndo());
        buttons.Redo->setEnabled(history.canRedo());
        // The tips name the step that comes next, so they have to be renewed with the enabled
        // state whenever the history moves.
        buttons.Undo->setToolTip(ToolTipOf(tools[0], history.undoText()));
        buttons.Redo->setToolTip(ToolTipOf(tools[1], history.redoText()));
    };
    connect(&history, &QUndoStack::indexChanged, &editor, showHistory);
    // The signal comes only when the history moves, so the starting state is set by hand: with an
    // empty history both buttons are off.
    showHistory();
    // Starts at 2, since Undo and Redo at 0 and 1 have tips that change with the history.
    for (std::size_t t = 2; t < tools.size(); ++t)
        controls[t]->setToolTip(ToolTipOf(tools[t]));

    // Copy and Paste keep their own handlers; their keys click them.
    const auto clipboardKey = [this, &shortcuts](QToolButton* button, QKeyCombination keys, const QString& tip) {
        auto* shortcut = new QShortcut(QKeySequence(keys), links_->Window);
        // The key goes through the button's click, so it does whatever is connected to the button,
        // and nothing while the button is disabled.
        connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
        button->setToolTip(tip.arg(shortcut->key().toString(QKeySequence::NativeText)));
        shortcuts.push_back(shortcut);
    };
    clipboardKey(copy_, Qt::CTRL | Qt::Key_C, QStringLiteral("Copy the selected pattern (%1)"));
    clipboardKey(paste_, Qt::CTRL | Qt::Key_V, QStringLiteral("Paste the copied pattern into the selected one (%1)"));

    // The keys belong to the editor only while its tab is shown; in a text field they stay the field's.
    const auto applies = [pageControl = links_->PageControl, page = links_->Page, shortcuts] {
        // Keys such as Ctrl+C and Ctrl+V have a meaning of their own in a line edit, and an
        // enabled window shortcut could take them away from it.
        const bool inTextField = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
        // Editors on other tabs may use the same keys in the same window. Qt activates neither of
        // two enabled shortcuts with one key, so only those of the current page may be on.
        for (QShortcut* shortcut : shortcuts)
            shortcut->setEnabled(pageControl->currentWidget() == page && !inTextField);
    };
    connect(links_->PageControl, &QTabWidget::currentChanged, &editor, applies);
    // Focus can enter or leave a text field without a change of tab, so both signals are needed.
    connect(qApp, &QApplication::focusChanged, &editor, applies);
    // Neither signal has come yet, and new shortcuts start enabled, so the state is set once here.
    applies();
}
