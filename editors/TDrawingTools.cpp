/*
 * Turns mouse presses, drags and keys into drawing on the selected pattern. With any tool but
 * Toggle, a press inside the picture opens a gesture, moves redraw it through the document's
 * ShowDrawing, and the release closes it as one undo step. The commands here that select, revert
 * or draw by cursor finish an open gesture first, while a step that comes from elsewhere drops it
 * through the history's signal. Apart from that, the reference pattern is set anew whenever its
 * controls, the selection or the patterns change.
 */
#include "editors/TDrawingTools.h"

#include "document/TPatternDocument.h"
#include "editors/TEditingMatrix.h"
#include "editors/TEditorKeys.h"
#include "lcd/window/TLcd.h"
#include "lcd/window/TPicture.h"
#include "window/TGroupFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QUndoStack>

#include <array>

namespace {

struct TToolChoice {
    TDrawingTools::TTool Tool;
    const char* Name;
    Qt::Key Key;
    const char* Tip;
};

// The order here is the order of the buttons on screen. What a button means comes from its Tool
// value, so rows can be moved without changing that.
constexpr std::array<TToolChoice, 4> kToolChoices{{
    {TDrawingTools::TTool::Toggle, "Toggle", Qt::Key_T, "Each click toggles one dot"},
    {TDrawingTools::TTool::Brush, "Brush", Qt::Key_B,
     "A click toggles one dot; dragging gives every cell the pointer enters the same value"},
    {TDrawingTools::TTool::Line, "Line", Qt::Key_L,
     "Drag a straight line of lit dots; with the right button, of unlit dots"},
    {TDrawingTools::TTool::Rectangle, "Rectangle", Qt::Key_R,
     "Drag the outline of a rectangle of lit dots; with the right button, of unlit dots"},
}};

QString KeyText(const QKeySequence& key)
{
    return key.toString(QKeySequence::NativeText);
}

// There is no default case, so a compiler that warns about unhandled enum values points here when
// a tool is added. Toggle opens no gesture in Press, so FinishGesture does not ask for its text.
QString StepText(TDrawingTools::TTool tool)
{
    switch (tool) {
    case TDrawingTools::TTool::Brush: return QStringLiteral("Brush stroke");
    case TDrawingTools::TTool::Line: return QStringLiteral("Line");
    case TDrawingTools::TTool::Rectangle: return QStringLiteral("Rectangle");
    case TDrawingTools::TTool::Toggle: break;
    }
    return QStringLiteral("Draw");
}

} // namespace

TDrawingTools::TDrawingTools(TPatternDocument& document, TEditingMatrix& matrix, TPicture& picture,
                             TEditorKeys& keys, const TDrawingPlaces& places, bool digitKeys)
    : document_(document), matrix_(matrix), picture_(picture), keys_(keys)
{
    // The controls have to exist before the picture's signals are connected: Press reads the
    // checked tool from tools_.
    AddTools(places);
    AddReference(places);
    AddKeys(digitKeys);

    connect(&picture_, &TPicture::MouseDown, this, &TDrawingTools::Press);
    connect(&picture_, &TPicture::MouseMove, this, &TDrawingTools::Drag);
    connect(&picture_, &TPicture::MouseUp, this, &TDrawingTools::Release);
    connect(&picture_, &TPicture::DrawingCursorKey, this, &TDrawingTools::DrawingCursorKey);
    // Another step in the middle of a gesture (an editing key while the button is held) ends it:
    // the pointer draws again from its next press, not over what that step did.
    connect(&document_.History(), &QUndoStack::indexChanged, this, [this] { gesture_.reset(); });
}

// The ids are the enum values given in AddTools. The group is exclusive and starts with Toggle
// checked, so checkedId does not return -1 for "none".
TDrawingTools::TTool TDrawingTools::Tool() const
{
    return static_cast<TTool>(tools_->checkedId());
}

void TDrawingTools::AddTools(const TDrawingPlaces& places)
{
    auto* group = new TGroupFrame(QStringLiteral("Tool"), places.Parent);
    group->setGeometry(places.Tool);
    group->setAccessibleName(QStringLiteral("Tool"));
    tools_ = new QButtonGroup(group);
    // Eight pixels are kept for the frame and the rest is shared out: a frame 128 wide with two
    // columns gives (128 - 8) / 2 = 60 for each button. ToolColumns must not be zero.
    const int width = (places.Tool.width() - 8) / places.ToolColumns;
    for (std::size_t i = 0; i < kToolChoices.size(); ++i) {
        const TToolChoice& choice = kToolChoices[i];
        const QString name = QString::fromLatin1(choice.Name);
        auto* button = new QRadioButton(name, group);
        // Buttons fill the rows from left to right. With two columns of width 60, the last choice,
        // i = 3, is in column 1 and row 1, at x = 6 + 60 = 66 and y = 16 + 17 = 33.
        const int column = static_cast<int>(i) % places.ToolColumns;
        const int row = static_cast<int>(i) / places.ToolColumns;
        button->setGeometry(6 + column * width, 16 + row * 17, width, 17);
        // Like the editors' small buttons, the choices leave the keyboard focus where it is.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(name);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(choice.Tip), KeyText(choice.Key)));
        tools_->addButton(button, static_cast<int>(choice.Tool));
        // Checking the button is enough, as the exclusive group unchecks the one before.
        keys_.Add(choice.Key, [button] { button->setChecked(true); });
    }
    tools_->button(static_cast<int>(TTool::Toggle))->setChecked(true);
}

void TDrawingTools::AddReference(const TDrawingPlaces& places)
{
    showReference_ = new QCheckBox(QStringLiteral("Show r&eference"), places.Parent);
    showReference_->setGeometry(places.Reference);
    showReference_->setFocusPolicy(Qt::NoFocus);
    showReference_->setAccessibleName(QStringLiteral("Show reference"));
    // Qt derives this shortcut from the & in the caption, so the tip follows when the caption
    // changes.
    showReference_->setToolTip(QStringLiteral("Show another pattern's lit dots faintly in the unlit cells (%1)")
                                   .arg(KeyText(showReference_->shortcut())));

    referenceChoice_ = new QComboBox(places.Parent);
    referenceChoice_->setGeometry(places.Choice);
    // Tab and its caption's key reach it; a click leaves the focus where it is, as with the choices above.
    referenceChoice_->setFocusPolicy(Qt::TabFocus);
    referenceChoice_->setAccessibleName(QStringLiteral("Reference pattern"));
    auto* caption = new QLabel(QStringLiteral("Re&ference:"), places.Parent);
    caption->setGeometry(places.ChoiceLabel);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The & in a label's text works as a key only when the label has a buddy to give the focus to.
    caption->setBuddy(referenceChoice_);
    referenceChoice_->setToolTip(QStringLiteral("Which pattern the reference shows: the previous one, or one by name "
                                                "(%1; %2 shows it)")
                                     .arg(KeyText(QKeySequence::mnemonic(caption->text())),
                                          KeyText(showReference_->shortcut())));
    // "Previous" takes index 0, so pattern i is entry i + 1; ShowReference subtracts that again.
    referenceChoice_->addItem(QStringLiteral("Previous"));
    for (int i = 0; i < document_.Count(); ++i)
        referenceChoice_->addItem(document_.NameOf(i));

    revert_ = new QPushButton(QStringLiteral("Revert"), places.Parent);
    revert_->setGeometry(places.Revert);
    revert_->setFocusPolicy(Qt::NoFocus);
    revert_->setAccessibleName(QStringLiteral("Revert"));
    const QKeySequence revertKey(Qt::CTRL | Qt::Key_R);
    revert_->setToolTip(
        QStringLiteral("Give the selected pattern back as it was when last read, loaded or saved (%1)").arg(KeyText(revertKey)));
    connect(revert_, &QPushButton::clicked, this, [this] {
        // The stroke under way becomes a step of its own, under its tool's name, before the
        // pattern is reverted.
        FinishGesture();
        document_.Revert();
    });
    // The key goes through the button, so both take the same path and a disabled button stops the
    // key as well.
    keys_.Add(revertKey, [this] { revert_->click(); });

    // Connected only after the list is filled, because adding the first entry already moves the
    // current index from -1 to 0 and would emit the signal.
    connect(showReference_, &QCheckBox::toggled, this, &TDrawingTools::ShowReference);
    connect(referenceChoice_, &QComboBox::currentIndexChanged, this, &TDrawingTools::ShowReference);
    connect(&document_, &TPatternDocument::SelectionChanged, this, &TDrawingTools::ShowReference);
    connect(&document_, &TPatternDocument::PatternsChanged, this, &TDrawingTools::ShowReference);
}

void TDrawingTools::AddKeys(bool digitKeys)
{
    keys_.Add(QKeySequence(Qt::Key_PageUp), [this] { SelectStep(-1); });
    keys_.Add(QKeySequence(Qt::Key_PageDown), [this] { SelectStep(1); });
    // Qt numbers the keys 0 to 9 consecutively, so Key_0 + 3 is the 3 key and selects the pattern
    // at index 3. The limit of 9 keeps a longer set from running on into other keys.
    if (digitKeys)
        for (int digit = 0; digit < document_.Count() && digit <= 9; ++digit)
            keys_.Add(QKeySequence(Qt::Key_0 + digit), [this, digit] {
                FinishGesture();
                document_.Select(digit);
            });
}

void TDrawingTools::Press(Qt::MouseButton button, QPoint position)
{
    // A release that never came, or a second button, ends the gesture before; none is left open.
    FinishGesture();
    const TTool tool = Tool();
    // A toggle is complete with the press. It opens no gesture, so the drag and release that
    // follow do nothing.
    if (tool == TTool::Toggle) {
        matrix_.Press(position);
        return;
    }
    const std::optional<kalivo::TCell> cell = CellAt(position, false);
    if (!cell)
        return;
    const kalivo::TLcdMatrix& dots = matrix_.Lcd().Matrix();
    // The brush takes its value once, from the pressed cell, whichever button is used: a stroke
    // begun on a lit dot clears every cell it enters. The line and the rectangle go by the button
    // instead.
    const bool lit = tool == TTool::Brush ? !dots.GetDot(cell->Column, cell->Row) : button != Qt::RightButton;
    // Start keeps the dots as they were at the press, while Dots is drawn into. Last is empty, so
    // the brush begins with the pressed cell alone.
    gesture_ = TGesture{tool, dots, dots, *cell, std::nullopt, lit};
    DrawTo(*cell);
    // The keyboard goes on from the pressed cell, as after a toggle.
    matrix_.Lcd().SetCursor(cell->Column, cell->Row);
}

void TDrawingTools::Drag(QPoint position)
{
    // Moves also arrive after a toggle, after a press outside the picture, or once another step
    // has ended the gesture; they draw nothing.
    if (!gesture_)
        return;
    // A line or rectangle follows the pointer outside to the nearest cell; a brush paints only
    // the cells it enters, and starts afresh where it comes back in.
    const std::optional<kalivo::TCell> cell = CellAt(position, gesture_->Tool != TTool::Brush);
    if (!cell) {
        gesture_->Last.reset();
        return;
    }
    DrawTo(*cell);
}

void TDrawingTools::Release()
{
    FinishGesture();
}

void TDrawingTools::FinishGesture()
{
    if (!gesture_)
        return;
    // The tool is read before the reset destroys it. The gesture is closed before EndDrawing,
    // whose new step moves the history index and runs the constructor's lambda on gesture_ too.
    const TTool tool = gesture_->Tool;
    gesture_.reset();
    document_.EndDrawing(StepText(tool));
}

// Without clamp a position outside gives no cell. With it, x = -5 gives column 0 and an x past the
// right edge gives the last column. The far edges are exclusive: a picture 100 wide covers x from
// 0 to 99.
std::optional<kalivo::TCell> TDrawingTools::CellAt(QPoint position, bool clamp) const
{
    const bool inside = position.x() >= 0 && position.y() >= 0 && position.x() < picture_.width()
                        && position.y() < picture_.height();
    if (!inside && !clamp)
        return std::nullopt;
    const TLcd& lcd = matrix_.Lcd();
    // ColumnAt and RowAt cap at the last cell; positions left of or above the picture are capped here.
    return kalivo::TCell{position.x() < 0 ? 0 : lcd.ColumnAt(position.x()) - 1,
                         position.y() < 0 ? 0 : lcd.RowAt(position.y()) - 1};
}

void TDrawingTools::DrawTo(kalivo::TCell cell)
{
    // A gesture must be open, as this is not checked here: Press has just set it, and Drag returns
    // early without one.
    TGesture& gesture = *gesture_;
    switch (gesture.Tool) {
    case TTool::Brush:
        // Through every cell between the last one and this, however fast the pointer moved.
        kalivo::SetCells(gesture.Dots, gesture.Last ? kalivo::LineCells(*gesture.Last, cell) : std::vector{cell},
                         gesture.Lit);
        gesture.Last = cell;
        break;
    case TTool::Line:
        // Each move draws the shape afresh on the dots from the press. Without this, every line
        // shown on the way would stay, where only the one from the anchor to the current cell
        // should.
        gesture.Dots = gesture.Start;
        kalivo::SetCells(gesture.Dots, kalivo::LineCells(gesture.Anchor, cell), gesture.Lit);
        break;
    case TTool::Rectangle:
        gesture.Dots = gesture.Start;
        kalivo::SetCells(gesture.Dots, kalivo::RectangleCells(gesture.Anchor, cell), gesture.Lit);
        break;
    case TTool::Toggle: return;
    }
    // The comparison is with the dots now shown, not with Start: moves within one cell send
    // nothing, yet a shape dragged back to where it changes no dot is still taken off the display.
    if (gesture.Dots != matrix_.Lcd().Matrix())
        document_.ShowDrawing(gesture.Dots);
}

void TDrawingTools::DrawingCursorKey(Qt::Key key)
{
    FinishGesture();
    // The cursor moves first, so the dot lit is the one it arrives at, not the one it leaves.
    matrix_.CursorKey(key);
    const TLcd& lcd = matrix_.Lcd();
    kalivo::TLcdMatrix dots = lcd.Matrix();
    dots.SetDot(lcd.CursorColumn(), lcd.CursorRow(), true);
    // Arriving at a lit dot moves only the cursor and leaves no step. Otherwise each key press is
    // one step of its own.
    if (dots == lcd.Matrix())
        return;
    document_.ShowDrawing(dots);
    document_.EndDrawing(QStringLiteral("Draw"));
}

void TDrawingTools::SelectStep(int step)
{
    FinishGesture();
    const int count = document_.Count();
    // Adding count keeps the sum from going negative, since % in C++ keeps the sign. Of seven
    // patterns, stepping back from 0 gives (0 - 1 + 7) % 7 = 6, and stepping on from 6 gives 14 %
    // 7 = 0.
    document_.Select((document_.Selected() + step + count) % count);
}

void TDrawingTools::ShowReference()
{
    TLcd& lcd = matrix_.Lcd();
    if (!showReference_->isChecked()) {
        lcd.SetReference({});
        return;
    }
    const int count = document_.Count();
    const int choice = referenceChoice_->currentIndex();
    // Entry 0, or no entry at all (-1), means the pattern before the selected one, wrapping round:
    // of seven, pattern 0 has 6 as its reference. A pattern chosen by name stays the same whatever
    // is selected, so entry 3 is always pattern 2.
    const int shown = choice <= 0 ? (document_.Selected() + count - 1) % count : choice - 1;
    lcd.SetReference(document_.Patterns()[static_cast<std::size_t>(shown)]);
}
