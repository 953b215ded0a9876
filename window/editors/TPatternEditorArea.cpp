// One pattern editor of the window: its controls in their places, their handlers and keys.
#include "window/editors/TPatternEditorArea.h"

#include "document/WholeSet.h"
#include "window/editors/TDayLabelDialog.h"
#include "window/editors/TDigitStyleDialog.h"
#include "window/editors/TDrawingTools.h"
#include "window/editors/TEditorWatchView.h"
#include "window/editors/TEditingMatrix.h"
#include "window/editors/TEditorKeys.h"
#include "window/editors/TFontPatternDialog.h"
#include "window/editors/TLargeEditor.h"
#include "window/editors/TOnTheWatchWindow.h"
#include "window/editors/TPatternPictures.h"
#include "window/editors/TTextClipboard.h"
#include "window/lcd/TPicture.h"
#include "window/Controls.h"
#include "window/Guarded.h"
#include "window/PathText.h"
#include "window/ReadOnlyText.h"
#include "window/TPanel.h"
#include "window/Texts.h"
#include "wristapp/FileIo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QToolButton>

namespace {

using kalivo::TPictureKind;

// Ten captions in digit order with the target the font dialog draws for; FromFontClick hands this
// grid to the dialog, and the patterns that come back replace the whole digit set.
const TFontPatternDialog::TGrid kDigitGrid{
    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
     QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
    kalivo::kDigitTarget};

// Only the first line differs between the editors, so it comes in as a parameter and the shared
// instructions are appended to it.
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
    // With no focus policy the text is skipped by Tab and by clicks, so the keyboard focus stays
    // with the controls that edit.
    memo->setFocusPolicy(Qt::NoFocus);
    // The text has to fit its rectangle, because no scroll bar appears when a longer text
    // overflows it.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = memo->palette();
    // The tool tip colors are read from the widget's own palette, so the box follows the system's
    // color scheme instead of fixed values.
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

// All rectangles are given in the day editor's coordinates and moved by the same offset, so the
// label and its four buttons keep their distances wherever the pad goes.
TArrowPad ArrowPad(QWidget* parent, const QString& caption, QPoint at, QRect label, QRect up, QRect down, QRect left,
                   QRect right)
{
    GreenLabel(parent, caption, label.translated(at));
    // The visible captions are single letters, so each button also gets a spoken-out text such as
    // "Shift up". The values fill TArrowPad by position and must keep the order up, down, left,
    // right.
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
    // With the digits' offset (115, -4) the Copy button's place (215, 194) becomes (330, 190); the
    // days pass (0, 0) and use the numbers as written.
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
    // The indexes below are positions in EditingTools(): 0 and 1 are Undo and Redo, 2 and 3 Clear
    // and Invert, 4 and 5 the flips. Reordering that list would swap names here and actions in
    // WireEditing.
    const auto& tools = EditingTools();
    const auto button = [&](int tool, QRect place) {
        const QString& name = tools[static_cast<std::size_t>(tool)].Name;
        return SmallButton(parent, name, place.translated(at), name);
    };
    // The rectangles are relative to the block's corner: at (363, 138) Undo starts at x 363 and
    // Redo at 363 + 61 = 424, and the flips span both columns with 121 pixels.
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
    // Fills the one placeholder left in the tip, so callers that have other values to insert must
    // do so first and leave %1 for the shortcut.
    button->setToolTip(tip.arg(shortcut.toString(QKeySequence::NativeText)));
    return button;
}

QPushButton* FromFontButton(QWidget* parent, const QString& what, QRect place)
{
    // The two-argument arg() replaces both placeholders in one pass: %1 becomes the given noun and
    // %2 becomes a literal "%1", which StartButton then fills with the shortcut. Two chained arg()
    // calls would put the shortcut's placeholder at risk of being filled too early.
    return StartButton(parent, texts::kFromFont, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                       QStringLiteral("Draw all %1 from an installed font (%2)").arg(what, QStringLiteral("%1")), place);
}

QPushButton* ImportPictureButton(QWidget* parent, const QString& what, QRect place)
{
    // The tip is filled in two stages as in FromFontButton, so the "%1" put in here survives until
    // StartButton knows the shortcut's text.
    return StartButton(parent, texts::kImportPicture, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                       QStringLiteral("Read all %1 from a BMP or PNG picture (%2)").arg(what, QStringLiteral("%1")), place);
}

// The window's own names of the handlers of each editor's labels, matrix, Copy, Paste and moves;
// each control carries its handler's name, and the area's method of that kind runs it.
struct THandlerNames {
    const char* LabelClick;
    const char* MouseMove;
    const char* CopyClick;
    const char* PasteClick;
    // In the order of kMoveButtons and moves_: shifts up, down, left, right, then the rotations.
    // WireControls reads all three with one index.
    std::array<const char*, 8> MoveClicks;
};

// These strings become object names of the controls in WireControls; they do not select the method
// that runs, which the connections made there decide.
constexpr THandlerNames kDayHandlers{"PnSelClick", "IMMainLcdMouseMove", "SBCopyClick", "SBPasteClick",
                                     {"SBUShiftClick", "SBDShiftClick", "SBLShiftClick", "SBRShiftClick",
                                      "SBURotateClick", "SBDRotateClick", "SBLRotateClick", "SBRRotateClick"}};
constexpr THandlerNames kDigitHandlers{"PnSelDigitClick", "ImMainLCDBigMouseMove", "SBCopyBigClick", "SBPasteBigClick",
                                       {"SBUShiftBigClick", "SBDShiftBigClick", "SBLShiftBigClick",
                                        "SBRShiftBigClick", "SBURotateBigClick", "SBDRotateBigClick",
                                        "SBLRotateBigClick", "SBRRotateBigClick"}};

// What each of the eight move buttons does: shift up, down, left, right, then rotate.
struct TMoveButton {
    // A pointer to the matrix method, so one handler can serve all eight buttons; Wrap tells a
    // rotation, where dots come back at the opposite edge, from a shift.
    TPatternDocument::TMove Move;
    bool Wrap;
};

// The position in this table is the meaning of the button. Index 5, for example, is ShiftDown with
// wrap, which belongs to the "Rotate down" button and to SBDRotateClick.
constexpr std::array<TMoveButton, 8> kMoveButtons{{{&kalivo::TLcdMatrix::ShiftUp, false},
                                                   {&kalivo::TLcdMatrix::ShiftDown, false},
                                                   {&kalivo::TLcdMatrix::ShiftLeft, false},
                                                   {&kalivo::TLcdMatrix::ShiftRight, false},
                                                   {&kalivo::TLcdMatrix::ShiftUp, true},
                                                   {&kalivo::TLcdMatrix::ShiftDown, true},
                                                   {&kalivo::TLcdMatrix::ShiftLeft, true},
                                                   {&kalivo::TLcdMatrix::ShiftRight, true}}};

// Where each kind's editor has its controls, in its panel's coordinates.
struct TEditorPlaces {
    QPoint EditPicture;
    // Plain function pointers suffice because the lambdas below capture nothing; the index runs
    // from 0 to the kind's Count - 1.
    QPoint (*PictureAt)(int index);
    QRect (*LabelAt)(int index);
    QRect Position;
    QPoint Tools; // Copy, Paste and the moves, from the days' places
    const char* HelpFirstLine;
    QRect Help;
};

// The days one below the other; the digits in two columns of five.
constexpr int kDigitPictureTops[] = {26, 108, 190, 271, 352};
// Each label starts 10 pixels below the top of its picture, as 36 against 26, so a change in one
// table needs the same change in the other.
constexpr int kDigitLabelTops[] = {36, 118, 200, 281, 362};

// Rows are 39 pixels apart: the last day, d = 6, has its picture at y = 3 + 234 = 237 and its
// label at y = 247, which leaves the help text at y = 280 clear.
const TEditorPlaces kDayPlaces{{216, 113},
                               [](int d) { return QPoint(132, 3 + 39 * d); },
                               [](int d) { return QRect(7, 13 + 39 * d, 124, 20); },
                               {216, 98, 119, 13},
                               {0, 0},
                               "- Select a day by clicking on a label.",
                               {7, 280, 332, 59}};
// The index picks column and row: k = 7 gives the right column, as 7 >= 5, and row 7 % 5 = 2, so
// its picture is at (196, 190) and its label at (127, 200). The tables hold five rows, so k must
// stay below 10.
const TEditorPlaces kDigitPlaces{{246, 190},
                                 [](int k) { return QPoint(k >= 5 ? 196 : 76, kDigitPictureTops[k % 5]); },
                                 [](int k) { return QRect(k >= 5 ? 127 : 7, kDigitLabelTops[k % 5], 65, 20); },
                                 {243, 175, 72, 13},
                                 {115, -4},
                                 "- Select a digit by clicking on a label.",
                                 {7, 435, 484, 59}};

const TEditorPlaces& PlacesOf(const TPatternKind& kind)
{
    return kind.Picture == TPictureKind::Days ? kDayPlaces : kDigitPlaces;
}

} // namespace

// The controls are created first, then the objects that draw into them, and the wiring comes last
// because it reads both. The tools are not part of this: editing_, drawing_ and text_ stay empty
// until AddTools runs.
TPatternEditorArea::TPatternEditorArea(TPatternDocument& document, QWidget* panel, TPatternEditorLinks links,
                                       QObject* parent)
    : QObject(parent), document_(document), links_(std::move(links))
{
    const TPatternKind& kind = document.Kind();
    const TEditorPlaces& places = PlacesOf(kind);
    editPicture_ = Picture(panel, places.EditPicture.x(), places.EditPicture.y(), kind.EditorName);
    // The matrix must be able to take the focus by click as well as by Tab.
    editPicture_->setFocusPolicy(Qt::StrongFocus);
    std::vector<TPanel*> labels;
    // Pictures and labels are created in pattern order, so the same index leads to a pattern's
    // picture, its label and its name.
    for (int i = 0; i < kind.Count; ++i) {
        const QPoint picture = places.PictureAt(i);
        patternPictures_.push_back(Picture(panel, picture.x(), picture.y(), kind.PictureNames[i]));
        labels.push_back(new TPanel(kind.Names[i], panel));
        labels.back()->setGeometry(places.LabelAt(i));
    }
    position_ = GreenLabel(panel, texts::kPositionInitial, places.Position);
    const TEditorTools tools = EditorTools(panel, places.Tools);
    copy_ = tools.Copy;
    paste_ = tools.Paste;
    // The order has to match kMoveButtons and the MoveClicks names, since WireControls pairs them
    // by index; a swapped entry would give a button another one's move and tool tip.
    moves_ = {tools.Shift.Up,  tools.Shift.Down,  tools.Shift.Left,  tools.Shift.Right,
              tools.Rotate.Up, tools.Rotate.Down, tools.Rotate.Left, tools.Rotate.Right};
    HelpText(panel, QString::fromLatin1(places.HelpFirstLine), places.Help);

    matrix_ = new TEditingMatrix(document_, *editPicture_, *position_, this);
    // The label list is moved away here, so from this point the labels are reached through
    // Labels(), which asks pictures_.
    pictures_ = new TPatternPictures(document_, patternPictures_, std::move(labels), this);
    keys_ = new TEditorKeys(*links_.Page);
    // Needs pictures_ for the labels as well as the copy, paste and move buttons set above, so it
    // cannot come earlier.
    WireControls();
}

// Defined here because the header only declares TTextClipboard, and the unique_ptr that owns one
// needs the complete type to delete it.
TPatternEditorArea::~TPatternEditorArea() = default;

TLcd& TPatternEditorArea::Edit()
{
    return matrix_->Lcd();
}

std::vector<TLcd>& TPatternEditorArea::Patterns()
{
    return pictures_->Lcds();
}

const std::vector<TPanel*>& TPatternEditorArea::Labels() const
{
    return pictures_->Labels();
}

void TPatternEditorArea::AddOnTheWatch(QWidget* page)
{
    auto* onWatch = new QLabel(QStringLiteral("On the watch:"), page);
    onWatch->setGeometry(0, 364, 200, 13);
    imOnWatch_ = Picture(page, 0, 380, QStringLiteral("Day on the watch"));
    imOnWatch_->setToolTip(QStringLiteral("The selected day's pattern on the watch's day-and-date line"));
    // The days get their view at once, while the digits get theirs in OnWatchClick;
    // RedrawOnTheWatch serves both through this one pointer.
    onWatchView_ = new TEditorWatchView(document_, *imOnWatch_, links_.DrawOnTheWatch);
}

// Creates the controls in the order in which they should follow each other on the tab. In both
// branches editing_ is filled before WireEditing, which reads it, and the start buttons exist
// before the large editor can be opened and collect them.
void TPatternEditorArea::AddTools(QWidget* parent)
{
    // The handler is a member function pointer, so each start button is connected in one line and
    // all of them pass through the same guard.
    const auto onClick = [this](QAbstractButton* button, void (TPatternEditorArea::*handler)()) {
        ConnectGuarded(button, &QAbstractButton::clicked, this, Guard(), [this, handler] { (this->*handler)(); });
    };
    QWidget* page = links_.Page;
    if (document_.Kind().Picture == TPictureKind::Days) {
        editing_ = EditingButtons(parent, {363, 138});
        btStyles_ = StartButton(parent, texts::kDayLabels, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
                                QStringLiteral("Draw the seven day labels from texts in any language, in a built-in "
                                               "pixel font or an installed font (%1)"),
                                {351, 250, 145, 25});
        btPicture_ = ImportPictureButton(parent, document_.Kind().Several, {351, 280, 145, 25});
        // Connects the buttons just stored in editing_; called before that assignment it would
        // find no buttons to connect.
        WireEditing();
        // Presses on the editing matrix draw with the chosen tool; the controls lie in free space of
        // each tab, the digit editor's on its panel.
        drawing_ = new TDrawingTools(document_, *matrix_, *editPicture_, *keys_,
                                     TDrawingPlaces{page, {351, 312, 145, 88}, 1, {351, 406, 145, 17},
                                                    {351, 425, 145, 22}, {270, 425, 79, 22}, {351, 452, 145, 25},
                                                    {0, 430, 200, 58}, 2, {6, 464, 188, 19}},
                                     false);
        drawing_->setParent(this);
        AddLargeEditor(parent, {351, 219, 145, 25});
    } else {
        editing_ = EditingButtons(parent, {330, 296});
        btFromFont_ = FromFontButton(parent, document_.Kind().Several, {380, 30, 110, 20});
        btPicture_ = ImportPictureButton(parent, document_.Kind().Several, {380, 54, 110, 20});
        btStyles_ = StartButton(parent, texts::kDigitStyles, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
                                QStringLiteral("Draw the ten digits in one of the built-in styles (%1)"),
                                {380, 78, 110, 20});
        btOnWatch_ = Button(parent, QStringLiteral("On the watch..."), {380, 102, 110, 20});
        btOnWatch_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
        btOnWatch_->setAccessibleName(btOnWatch_->text());
        btOnWatch_->setToolTip(QStringLiteral("Show the selected digit on the big time watch (%1)")
                                   .arg(btOnWatch_->shortcut().toString(QKeySequence::NativeText)));
        // Same requirement as for the days: the editing buttons must be stored before they are
        // wired.
        WireEditing();
        drawing_ = new TDrawingTools(document_, *matrix_, *editPicture_, *keys_,
                                     TDrawingPlaces{editPicture_->parentWidget(), {330, 372, 160, 58}, 2,
                                                    {380, 126, 110, 17}, {380, 145, 110, 20}, {299, 145, 79, 20},
                                                    {380, 167, 110, 20}, {233, 100, 65, 52}, 1, {330, 275, 121, 19}},
                                     true);
        drawing_->setParent(this);
        AddLargeEditor(parent, {301, 102, 77, 20});
        // These two buttons are created for the digits alone, so they are connected inside this
        // branch; for the days both pointers stay null.
        onClick(btFromFont_, &TPatternEditorArea::FromFontClick);
        onClick(btOnWatch_, &TPatternEditorArea::OnWatchClick);
    }
    // Both branches have created these two buttons, so the connections are shared, and StylesClick
    // itself tells the kinds apart.
    onClick(btStyles_, &TPatternEditorArea::StylesClick);
    onClick(btPicture_, &TPatternEditorArea::PictureClick);
}

// The sender's position among the labels is the index of the pattern to select, so one handler
// serves every label.
void TPatternEditorArea::LabelClick(TPanel* sender) { document_.Select(pictures_->IndexOf(sender)); }
void TPatternEditorArea::MouseMove(QPoint position) { matrix_->Move(position); }
void TPatternEditorArea::CopyClick() { document_.Copy(); }
void TPatternEditorArea::PasteClick()
{
    // The choice is made when the click is handled, not when the button is wired, so the same
    // button serves one pattern or the whole set. Ctrl+V comes through here too, because its
    // shortcut clicks the button.
    if (WholeSetChosen())
        wholeset::PasteToAll(document_);
    else
        document_.Paste();
}

// One handler for all eight buttons; the move and its wrap flag come from the button's entry in
// kMoveButtons.
void TPatternEditorArea::ShiftClick(TPatternDocument::TMove move, bool wrap)
{
    if (WholeSetChosen())
        wholeset::Move(document_, move, wrap);
    else
        document_.Move(move, wrap);
}

void TPatternEditorArea::StylesClick()
{
    // Made once, so that it comes back with the labels, the font or the style last chosen.
    if (document_.Kind().Picture == TPictureKind::Days) {
        if (!dayLabelDialog_)
            dayLabelDialog_ = new TDayLabelDialog(links_.Window);
        // The document is touched only when the dialog reports acceptance; otherwise the set stays
        // as it was, while the dialog is kept for the next use.
        if (links_.Dialogs.ExecutePatternDialog(*dayLabelDialog_))
            document_.ReplaceAll(dayLabelDialog_->Patterns(), QStringLiteral("Day labels"));
        return;
    }
    // Reached by the digits only, as the days have returned above.
    if (!digitStyleDialog_)
        digitStyleDialog_ = new TDigitStyleDialog(links_.Window);
    if (links_.Dialogs.ExecutePatternDialog(*digitStyleDialog_))
        document_.ReplaceAll(digitStyleDialog_->Patterns(), QStringLiteral("Digit style"));
}

void TPatternEditorArea::FromFontClick()
{
    // Created on first use with the main window as parent and kept in fontDialog_, so a later call
    // shows the same dialog again.
    if (!fontDialog_)
        fontDialog_ = new TFontPatternDialog(links_.Window, kDigitGrid);
    if (links_.Dialogs.ExecuteFontPatterns(*fontDialog_))
        document_.ReplaceAll(fontDialog_->Patterns(), QStringLiteral("Patterns from a font"));
}

// Asks for a file, reads it whole and lets the pattern kind turn it into a set. Each failure
// leaves through a message or a plain return before the document is changed.
void TPatternEditorArea::PictureClick()
{
    TDialogs& dialogs = links_.Dialogs;
    QWidget* window = links_.Window;
    if (!dialogs.ExecuteOpen(window, links_.PictureDialog))
        return;
    const QString path = links_.PictureDialog.FileName;
    // The size limit is passed to the read itself, so choosing a huge file by mistake ends in the
    // message below instead of filling memory.
    const auto bytes = kalivo::TryReadFileBytes(ToPath(path), kalivo::kMaxPictureFileSize);
    if (!bytes) {
        dialogs.ShowInformation(window, QStringLiteral("Unable to open ") + Quoted(path));
        return;
    }
    try {
        // FromPicture is evaluated before ReplaceAll is entered, so a picture that is refused with
        // TPictureError leaves the patterns unchanged.
        document_.ReplaceAll(document_.Kind().FromPicture(*bytes), QStringLiteral("Import picture"));
    } catch (const kalivo::TPictureError& error) {
        // Both values go in with a single arg() call, so a path that itself contains "%2" is shown
        // as it is and does not swallow the error text.
        dialogs.ShowInformation(window, QStringLiteral("The picture %1 %2.").arg(Quoted(path), FromUtf8(error.what())));
    }
}

// The first click builds the window and its view and places it; later clicks only bring it back,
// so it stays where the user moved it.
void TPatternEditorArea::OnWatchClick()
{
    if (!frmOnWatch_) {
        QWidget* window = links_.Window;
        frmOnWatch_ = new TOnTheWatchWindow(window, QStringLiteral("On the watch"));
        onWatchView_ = new TEditorWatchView(document_, *frmOnWatch_->Picture, links_.DrawOnTheWatch);
        // Beside the main window where the screen has room for it, else where the system puts it.
        const QRect beside(window->frameGeometry().topRight() + QPoint(8, 0), frmOnWatch_->sizeHint());
        // The whole rectangle must lie in the available area of the main window's screen; one that
        // would stick out, even partly, is not moved.
        if (window->screen()->availableGeometry().contains(beside))
            frmOnWatch_->move(beside.topLeft());
    }
    // Showing does nothing to a window that is already visible, so raise() is what brings one
    // hidden behind others to the front.
    frmOnWatch_->show();
    frmOnWatch_->raise();
}

void TPatternEditorArea::AddLargeEditor(QWidget* parent, QRect place)
{
    btLargeEditor_ = Button(parent, QStringLiteral("Large editor..."), place);
    btLargeEditor_->setAccessibleName(QStringLiteral("Large editor"));
    // Held in a variable because the tool tip and the shortcut below must name the same key.
    const QKeySequence key(Qt::CTRL | Qt::Key_E);
    btLargeEditor_->setToolTip(
        QStringLiteral("Edit the selected pattern at any size, with its bytes, in a window of its own (%1); "
                       "%2 copies it as text, %3 the whole set, %4 pastes text")
            .arg(key.toString(QKeySequence::NativeText),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText),
                 QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V).toString(QKeySequence::NativeText)));
    // The button and its key share one path: the key clicks the button, and the click runs the
    // handler under the guard.
    ConnectGuarded(btLargeEditor_, &QAbstractButton::clicked, this, Guard(), [this] { LargeEditorClick(); });
    connect(keys_->Add({key}), &QShortcut::activated, btLargeEditor_, &QPushButton::click);

    // The pattern as text has keys alone on the tab, so that no control there moves.
    text_ = std::make_unique<TTextClipboard>(document_, links_.Dialogs, links_.Window);
    // This key copies the selected pattern, and the one with Alt added copies the whole set; the
    // flag is the only difference between the two handlers.
    ConnectGuarded(keys_->Add({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}), &QShortcut::activated, this, Guard(),
                   [this] { CopyTextClick(false); });
    ConnectGuarded(keys_->Add({QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_C)}), &QShortcut::activated,
                   this, Guard(), [this] { CopyTextClick(true); });
    ConnectGuarded(keys_->Add({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}), &QShortcut::activated, this, Guard(),
                   [this] { PasteTextClick(); });
}

void TPatternEditorArea::LargeEditorClick()
{
    // Remembered before the window is created, since largeEditor_ is no longer null when Fit() has
    // to be decided on below.
    const bool first = !largeEditor_;
    if (first) {
        largeEditor_ = new TLargeEditor(document_, links_.Dialogs, links_.Window);
        std::vector<QPushButton*> starts;
        // Buttons that this kind does not have are null and are skipped: the days hand over two
        // starts, picture and styles, and the digits all four.
        for (QPushButton* button : {btFromFont_, btPicture_, btStyles_, btOnWatch_})
            if (button)
                starts.push_back(button);
        largeEditor_->AddStarts(starts);
    }
    largeEditor_->show();
    // Its room is known once it is shown; later it comes back at the size it was left at.
    if (first)
        largeEditor_->Fit();
    largeEditor_->raise();
    largeEditor_->activateWindow();
}

void TPatternEditorArea::CopyTextClick(bool wholeSet)
{
    text_->Copy(wholeSet);
}

void TPatternEditorArea::PasteTextClick()
{
    // A stroke still being drawn is completed first, so that it becomes a step of its own before
    // the pasted text changes the pattern. This needs drawing_, which AddTools creates.
    drawing_->FinishGesture();
    text_->Paste();
}

void TPatternEditorArea::RedrawOnTheWatch()
{
    // For the digits the view is null until "On the watch..." has been used once; until then there
    // is nothing to redraw.
    if (onWatchView_)
        onWatchView_->Redraw();
}

void TPatternEditorArea::FinishDrawing()
{
    // Has no null check, so AddTools must have run before this is called.
    drawing_->FinishGesture();
}

// Gives each control its object name and connects it to the method for its kind of action. The two
// kinds differ only in the names, so a control added to one table needs its entry in the other.
void TPatternEditorArea::WireControls()
{
    const THandlerNames& names = document_.Kind().Picture == TPictureKind::Days ? kDayHandlers : kDigitHandlers;
    const TGuard guard = Guard();
    for (TPanel* label : Labels()) {
        label->setObjectName(QLatin1String(names.LabelClick));
        // The label is captured by value, so each connection reports its own label although all of
        // them run the same method.
        ConnectGuarded(label, &QAbstractButton::clicked, this, guard, [this, label] { LabelClick(label); });
    }
    editPicture_->setObjectName(QLatin1String(names.MouseMove));
    ConnectGuarded(editPicture_, &TPicture::MouseMove, this, guard, [this](QPoint at) { MouseMove(at); });
    copy_->setObjectName(QLatin1String(names.CopyClick));
    ConnectGuarded(copy_, &QAbstractButton::clicked, this, guard, [this] { CopyClick(); });
    paste_->setObjectName(QLatin1String(names.PasteClick));
    ConnectGuarded(paste_, &QAbstractButton::clicked, this, guard, [this] { PasteClick(); });
    // One index runs through the buttons, their names and their moves. For m = 4 that is the
    // "Rotate up" button, SBURotateClick and ShiftUp with wrap.
    for (std::size_t m = 0; m < moves_.size(); ++m) {
        moves_[m]->setObjectName(QLatin1String(names.MoveClicks[m]));
        const TMoveButton& move = kMoveButtons[m];
        // The lambda keeps its own copy of the table entry, so it does not depend on the loop
        // variable after this method returns.
        ConnectGuarded(moves_[m], &QAbstractButton::clicked, this, guard,
                       [this, move] { ShiftClick(move.Move, move.Wrap); });
        // The text comes from the same move and flag that the click passes on, so the tip cannot
        // name another move than the one performed.
        moves_[m]->setToolTip(QStringLiteral("%1; with Shift, all %2")
                                  .arg(TPatternDocument::MoveText(move.Move, move.Wrap), document_.Kind().Several));
    }
}

// Connects each editing tool to its button and keys, then keeps Undo and Redo in step with the
// history, and last gives Copy and Paste their keys.
void TPatternEditorArea::WireEditing()
{
    const auto& tools = EditingTools();
    // Buttons and tools are paired by index from here on, so All() has to list the buttons in the
    // order of EditingTools().
    const auto controls = editing_.All();
    for (std::size_t t = 0; t < tools.size(); ++t) {
        // Copies the document's address and the tool's method into the lambda, which can then be
        // used for both the key and the button.
        const auto run = [document = &document_, action = tools[t].Run] { (document->*action)(); };
        ConnectGuarded(keys_->Add(tools[t].Keys), &QShortcut::activated, this, Guard(), run);
        const auto runAll = tools[t].RunAll;
        // A tool without a whole-set form runs the same action from its button as from its key,
        // and no further key is added for it.
        if (!runAll) {
            ConnectGuarded(controls[t], &QToolButton::clicked, this, Guard(), run);
            continue;
        }
        // The button decides at each click between one pattern and the set, whereas the keys are
        // separate: the plain key has been bound to the single action above, and the key below
        // goes straight to the whole set.
        ConnectGuarded(controls[t], &QToolButton::clicked, this, Guard(), [this, run, runAll] {
            if (WholeSetChosen())
                runAll(document_);
            else
                run();
        });
        ConnectGuarded(keys_->Add(WholeSetKeysOf(tools[t])), &QShortcut::activated, this, Guard(),
                       [this, runAll] { runAll(document_); });
    }

    const QUndoStack& history = document_.History();
    // Copies the button pointers and refers to the history, so each call reads the current state;
    // the tips also carry the text of the step that would be undone or redone.
    const auto showHistory = [buttons = editing_, &history, &tools] {
        buttons.Undo->setEnabled(history.canUndo());
        buttons.Redo->setEnabled(history.canRedo());
        buttons.Undo->setToolTip(ToolTipOf(tools[0], history.undoText()));
        buttons.Redo->setToolTip(ToolTipOf(tools[1], history.redoText()));
    };
    connect(&history, &QUndoStack::indexChanged, this, showHistory);
    // The signal comes only with a change of the history, so the first state, including disabled
    // buttons for an empty history, has to be set by hand.
    showHistory();
    // Starts at 2 because Undo and Redo, at 0 and 1, have their tips from showHistory, which
    // rewrites them as the history moves.
    for (std::size_t t = 2; t < tools.size(); ++t)
        controls[t]->setToolTip(WholeSetToolTipOf(tools[t], document_.Kind().Several));

    // Copy and Paste keep their own handlers; their keys click them.
    const auto clipboardKey = [this](QToolButton* button, QKeyCombination keys, const QString& tip) {
        QShortcut* shortcut = keys_->Add({QKeySequence(keys)});
        connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
        // The tip takes its key text from the shortcut just made, so the two cannot disagree; the
        // tip passed in must still contain %1.
        button->setToolTip(tip.arg(shortcut->key().toString(QKeySequence::NativeText)));
    };
    clipboardKey(copy_, Qt::CTRL | Qt::Key_C, QStringLiteral("Copy the selected pattern (%1)"));
    // Ctrl+Shift+V is "Paste text"; the copied pattern goes to all with Ctrl+Alt+V.
    const QKeySequence pasteToAll(Qt::CTRL | Qt::ALT | Qt::Key_V);
    // The first argument puts "%1" back in its own place, while %2 and %3 are filled now.
    // clipboardKey then replaces the remaining %1 with the text of the Ctrl+V shortcut.
    clipboardKey(paste_, Qt::CTRL | Qt::Key_V,
                 QStringLiteral("Paste the copied pattern into the selected one (%1); with Shift, into all %2 (%3)")
                     .arg(QStringLiteral("%1"), document_.Kind().Several, pasteToAll.toString(QKeySequence::NativeText)));
    // Goes to the whole set directly and does not click the button, so it does not depend on
    // WholeSetChosen().
    ConnectGuarded(keys_->Add({pasteToAll}), &QShortcut::activated, this, Guard(),
                   [this] { wholeset::PasteToAll(document_); });
}
