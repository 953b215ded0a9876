/*
 * Turns a press, drag and release on the picture into one undo step of the document, and builds
 * the controls and keys around that. Press asks the chosen tool for a stroke and keeps it in
 * gesture_, Drag hands cells to DrawTo, which shows the dots so far, and FinishGesture closes the
 * stroke as a step. Keys and buttons that change the mirror, the dots or the selected pattern call
 * FinishGesture first, so an open stroke does not run on into their work. A tool button's id is
 * its row in DrawingToolRows(), so the order of the rows decides which tool is chosen at start.
 */
#include "window/editors/TDrawingTools.h"

#include "document/TPatternDocument.h"
#include "document/WholeSet.h"
#include "window/editors/DrawingToolRows.h"
#include "window/editors/EditingTools.h"
#include "window/editors/TEditingMatrix.h"
#include "window/editors/TEditorKeys.h"
#include "window/editors/TSelectionKeys.h"
#include "window/lcd/TLcd.h"
#include "window/lcd/TPicture.h"
#include "window/TGroupFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QUndoStack>

#include <algorithm>
#include <iterator>
#include <span>

namespace {

QString KeyText(const QKeySequence& key)
{
    return key.toString(QKeySequence::NativeText);
}

struct TMirrorText {
    kalivo::TMirror Mirror;
    const char* Caption;
    const char* Description;
};

constexpr TMirrorText kMirrorTexts[] = {{kalivo::TMirror::Off, "No mirror", "off"},
                                        {kalivo::TMirror::LeftRight, "Mirror L-R", "left-right"},
                                        {kalivo::TMirror::TopBottom, "Mirror T-B", "top-bottom"},
                                        {kalivo::TMirror::Both, "Mirror both", "both"}};

// The search result is dereferenced without a check for the end, so each mirror value passed in
// must have a row in kMirrorTexts; a new value needs a new row.
const TMirrorText& TextOf(kalivo::TMirror mirror)
{
    return *std::find_if(std::begin(kMirrorTexts), std::end(kMirrorTexts),
                         [mirror](const TMirrorText& text) { return text.Mirror == mirror; });
}

} // namespace

TDrawingTools::TDrawingTools(TPatternDocument& document, TEditingMatrix& matrix, TPicture& picture,
                             TEditorKeys& keys, const TDrawingPlaces& places, bool digitKeys)
    : document_(document), matrix_(matrix), picture_(picture), keys_(keys)
{
    // The tools come first because Tool() reads tools_, which the connections and callbacks below
    // depend on.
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
    // A selection belongs to the pattern it was made on; every step selects its pattern again.
    connect(&document_, &TPatternDocument::SelectionChanged, this, [this, shown = document_.Selected()]() mutable {
        // Only a different index drops the selected cells: going from pattern 2 to 3 clears them,
        // while selecting 2 again keeps them. The lambda holds its own copy of the last index,
        // hence mutable.
        if (document_.Selected() != shown)
            matrix_.Lcd().SetSelection(std::nullopt);
        shown = document_.Selected();
    });
    // The callbacks look up the tool and the gesture at the moment they are called, so a later
    // choice of tool is taken into account.
    new TSelectionKeys(
        document_, matrix_, picture_, [this] { return Tool().Selects(); }, [this] { FinishGesture(); });
}

const TDrawingTool& TDrawingTools::Tool() const
{
    // Needs a checked button, since checkedId() is -1 without one; AddTools checks row 0 for this
    // reason.
    return DrawingToolRows()[static_cast<std::size_t>(tools_->checkedId())].Tool;
}

void TDrawingTools::AddTools(const TDrawingPlaces& places)
{
    auto* group = new TGroupFrame(QStringLiteral("Tool"), places.Parent);
    group->setGeometry(places.Tool);
    group->setAccessibleName(QStringLiteral("Tool"));
    tools_ = new QButtonGroup(group);
    TGroupFrame* more = nullptr;
    if (!places.MoreTools.isEmpty()) {
        more = new TGroupFrame(QStringLiteral("More tools"), places.Parent);
        more->setGeometry(places.MoreTools);
        more->setAccessibleName(QStringLiteral("More tools"));
        more->setToolTip(QStringLiteral("The tools without room in \"Tool\""));
    }
    // Each group counts its own places, so a choice put in one leaves no gap in the other.
    int inGroup = 0;
    int inMore = 0;
    const std::span<const TDrawingToolRow> rows = DrawingToolRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TDrawingToolRow& choice = rows[i];
        const QString name = QString::fromLatin1(choice.Name);
        auto* button = new QRadioButton(name, choice.InToolGroup || !more ? group : more);
        // Without a "More tools" group, a choice meant for it becomes a hidden child of the "Tool"
        // group. Its button still exists, so its id, its key and Tool() work as for the others.
        if (choice.InToolGroup || more) {
            const int columns = choice.InToolGroup ? places.ToolColumns : places.MoreColumns;
            const int width = ((choice.InToolGroup ? places.Tool : places.MoreTools).width() - 8) / columns;
            int& place = choice.InToolGroup ? inGroup : inMore;
            // Fills the group row by row. In a group 200 wide with 3 columns, width is (200 - 8) /
            // 3 = 64, and place 4 falls in column 1 of the second row, at x = 6 + 64 = 70 and y =
            // 16 + 17 = 33.
            button->setGeometry(6 + place % columns * width, 16 + place / columns * 17, width, 17);
            ++place;
        } else {
            // A choice without room on the tab is there for its key alone.
            button->hide();
        }
        // Like the editors' small buttons, the choices leave the keyboard focus where it is.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(name);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(choice.Tip), KeyText(choice.Key)));
        // The id must stay the row's index, because Tool() uses it to index DrawingToolRows().
        tools_->addButton(button, static_cast<int>(i));
        // The key checks the button instead of setting a tool directly, so the group unchecks the
        // old choice and idToggled is sent as after a click.
        connect(keys_.Add({choice.Key}), &QShortcut::activated, button, [button] { button->setChecked(true); });
    }
    // Done before idToggled is connected, so the handler below does not run for the initial
    // choice.
    tools_->button(0)->setChecked(true);
    // The selection lives only while a tool that selects is chosen.
    connect(tools_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked && !Tool().Selects())
            matrix_.Lcd().SetSelection(std::nullopt);
    });
    // The places are in the parent's coordinates, but a button inside "More tools" needs the
    // group's. With the group at (100, 40), a mirror place at (110, 60) becomes (10, 20). An empty
    // place passes no parent, which leaves the mirror to its key.
    if (more && places.MoreTools.contains(places.Mirror))
        AddMirror(more, places.Mirror.translated(-places.MoreTools.topLeft()));
    else
        AddMirror(places.Mirror.isEmpty() ? nullptr : places.Parent, places.Mirror);
}

void TDrawingTools::AddMirror(QWidget* parent, QRect place)
{
    const QKeySequence key(Qt::Key_M);
    // Connected before the check for a parent, so the key cycles the mirror even where there is no
    // button.
    connect(keys_.Add({key}), &QShortcut::activated, this, [this] { SetMirror(kalivo::NextMirror(mirror_)); });
    if (!parent)
        return;
    mirrorButton_ = new QPushButton(parent);
    mirrorButton_->setGeometry(place);
    mirrorButton_->setFocusPolicy(Qt::NoFocus);
    mirrorButton_->setAccessibleName(QStringLiteral("Mirror"));
    mirrorButton_->setToolTip(QStringLiteral("Draw mirrored about the pattern's middle; each click cycles off, "
                                             "left-right, top-bottom and both (%1)")
                                  .arg(KeyText(key)));
    connect(mirrorButton_, &QPushButton::clicked, this, [this] { SetMirror(kalivo::NextMirror(mirror_)); });
    // Run once for the starting value, to give the new button its caption and description.
    SetMirror(mirror_);
}

void TDrawingTools::SetMirror(kalivo::TMirror mirror)
{
    // DrawTo mirrors the whole stroke anew at each move, so changing the mirror during a stroke
    // would also change the part already drawn. Ending the stroke first keeps it as it was shown.
    FinishGesture();
    mirror_ = mirror;
    matrix_.Lcd().SetMirror(mirror);
    if (mirrorButton_) {
        const TMirrorText& text = TextOf(mirror);
        mirrorButton_->setText(QString::fromLatin1(text.Caption));
        mirrorButton_->setAccessibleDescription(QStringLiteral("Mirror: %1").arg(QString::fromLatin1(text.Description)));
    }
}

void TDrawingTools::AddReference(const TDrawingPlaces& places)
{
    showReference_ = new QCheckBox(QStringLiteral("Show r&eference"), places.Parent);
    showReference_->setGeometry(places.Reference);
    showReference_->setFocusPolicy(Qt::NoFocus);
    showReference_->setAccessibleName(QStringLiteral("Show reference"));
    // The check box takes its shortcut from the "&" in its text, so the tip follows if the marked
    // letter changes.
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
    caption->setBuddy(referenceChoice_);
    referenceChoice_->setToolTip(QStringLiteral("Which pattern the reference shows: the previous one, or one by name "
                                                "(%1; %2 shows it)")
                                     .arg(KeyText(QKeySequence::mnemonic(caption->text())),
                                          KeyText(showReference_->shortcut())));
    // "Previous" takes entry 0, so pattern i is entry i + 1, and ShowReference subtracts that 1
    // again. The list is filled before its signal is connected below.
    referenceChoice_->addItem(QStringLiteral("Previous"));
    for (int i = 0; i < document_.Count(); ++i)
        referenceChoice_->addItem(document_.NameOf(i));

    revert_ = new QPushButton(QStringLiteral("Revert"), places.Parent);
    revert_->setGeometry(places.Revert);
    revert_->setFocusPolicy(Qt::NoFocus);
    revert_->setAccessibleName(QStringLiteral("Revert"));
    const QKeySequence revertKey(Qt::CTRL | Qt::Key_R);
    const QKeySequence revertAllKey(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
    revert_->setToolTip(QStringLiteral("Give the selected pattern back as it was when last read, loaded or saved (%1); "
                                       "with Shift, all %2 (%3)")
                            .arg(KeyText(revertKey), document_.Kind().Several, KeyText(revertAllKey)));
    connect(revert_, &QPushButton::clicked, this, [this] {
        // The open stroke becomes its own step before the revert, so the two can be undone
        // separately.
        FinishGesture();
        if (WholeSetChosen())
            wholeset::Revert(document_);
        else
            document_.Revert();
    });
    // The key clicks the button, so both take the same path, including the test for the whole set.
    connect(keys_.Add({revertKey}), &QShortcut::activated, revert_, &QPushButton::click);
    connect(keys_.Add({revertAllKey}), &QShortcut::activated, this, [this] {
        FinishGesture();
        wholeset::Revert(document_);
    });

    // The reference depends on the check box, the choice, the selected pattern and the patterns'
    // dots, so a change in any of these works it out again.
    connect(showReference_, &QCheckBox::toggled, this, &TDrawingTools::ShowReference);
    connect(referenceChoice_, &QComboBox::currentIndexChanged, this, &TDrawingTools::ShowReference);
    connect(&document_, &TPatternDocument::SelectionChanged, this, &TDrawingTools::ShowReference);
    connect(&document_, &TPatternDocument::PatternsChanged, this, &TDrawingTools::ShowReference);
}

void TDrawingTools::AddKeys(bool digitKeys)
{
    connect(keys_.Add({QKeySequence(Qt::Key_PageUp)}), &QShortcut::activated, this, [this] { SelectStep(-1); });
    connect(keys_.Add({QKeySequence(Qt::Key_PageDown)}), &QShortcut::activated, this, [this] { SelectStep(1); });
    // Stops at 9 because the digit keys end there, and earlier when there are fewer patterns: with
    // 7 patterns only the keys 0 to 6 are added.
    if (digitKeys)
        for (int digit = 0; digit < document_.Count() && digit <= 9; ++digit)
            connect(keys_.Add({QKeySequence(Qt::Key_0 + digit)}), &QShortcut::activated, this, [this, digit] {
                FinishGesture();
                document_.Select(digit);
            });
}

void TDrawingTools::Press(Qt::MouseButton button, QPoint position)
{
    // A release that never came, or a second button, ends the gesture before; none is left open.
    FinishGesture();
    const TDrawingTool& tool = Tool();
    std::optional<TStroke> stroke = tool.Begin(matrix_, position, button);
    if (!stroke)
        return;
    // Copied out first, because the stroke is moved into gesture_ on the next line and the anchor
    // is needed twice after that.
    const kalivo::TCell anchor = stroke->Anchor;
    // Stored before DrawTo, which works on gesture_. The gesture keeps its own tool, so choosing
    // another by key during a drag does not change the stroke under way.
    gesture_ = TGesture{&tool, std::move(*stroke)};
    DrawTo(anchor);
    // The keyboard goes on from the pressed cell, as after a toggle.
    matrix_.Lcd().SetCursor(anchor.Column, anchor.Row);
    if (tool.EndsAtPress())
        FinishGesture();
}

void TDrawingTools::Drag(QPoint position)
{
    if (!gesture_)
        return;
    // Whether a position outside still gives a cell is up to the gesture's tool: one that follows
    // outside gets the nearest cell, another gets none.
    const std::optional<kalivo::TCell> cell = matrix_.CellAt(position, gesture_->Tool->FollowsOutside());
    if (!cell) {
        // The pointer has left the matrix, so the stroke forgets its last cell and the tool finds
        // no previous one when the pointer comes back.
        gesture_->Stroke.Last.reset();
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
    // Doing nothing without a gesture is what lets the other methods call this first without
    // asking.
    if (!gesture_)
        return;
    const TDrawingTool& tool = *gesture_->Tool;
    // Cleared before EndDrawing, so that anything which calls back here while the step is made
    // finds no gesture to end twice. The tool reference stays valid, as the gesture held only a
    // pointer to it.
    gesture_.reset();
    document_.EndDrawing(tool.StepText());
}

// Needs a gesture under way. The stroke's own dots stay unmirrored, and the mirror image is made
// from them and the starting dots at each call, so mirrored dots are not fed back into the stroke.
void TDrawingTools::DrawTo(kalivo::TCell cell)
{
    TGesture& gesture = *gesture_;
    gesture.Tool->DrawTo(gesture.Stroke, cell);
    if (gesture.Tool->Selects())
        matrix_.Lcd().SetSelection(gesture.Stroke.Selection);
    // A move of selected dots is no drawing, and is never mirrored.
    const kalivo::TLcdMatrix shown = gesture.Tool->Selects()
                                         ? gesture.Stroke.Dots
                                         : kalivo::Mirrored(gesture.Stroke.Start, gesture.Stroke.Dots, mirror_);
    // Pointer moves that leave the dots as they are shown do not touch the document.
    if (shown != matrix_.Lcd().Matrix())
        document_.ShowDrawing(shown);
}

// Moves the cursor first and then lights the cell it lands on: from column 2, Right lights column
// 3 and leaves column 2 alone. Each key press that changes a dot is a step of its own.
void TDrawingTools::DrawingCursorKey(Qt::Key key)
{
    FinishGesture();
    matrix_.CursorKey(key);
    const TLcd& lcd = matrix_.Lcd();
    kalivo::TLcdMatrix dots = lcd.Matrix();
    dots.SetDot(lcd.CursorColumn(), lcd.CursorRow(), true);
    // Mirrored against the dots before the key, so the cell's mirror images are lit in the same
    // step.
    dots = kalivo::Mirrored(lcd.Matrix(), dots, mirror_);
    // The cell and its images were lit already: the cursor has moved, but no step is made.
    if (dots == lcd.Matrix())
        return;
    document_.ShowDrawing(dots);
    document_.EndDrawing(QStringLiteral("Draw"));
}

void TDrawingTools::SelectStep(int step)
{
    FinishGesture();
    const int count = document_.Count();
    // Adding count keeps the left side of % from going negative. With 7 patterns, one step back
    // from 0 gives (0 - 1 + 7) % 7 = 6, and one step on from 6 gives 7 % 7 = 0.
    document_.Select((document_.Selected() + step + count) % count);
}

void TDrawingTools::ShowReference()
{
    TLcd& lcd = matrix_.Lcd();
    if (!showReference_->isChecked()) {
        // An empty matrix takes the reference away.
        lcd.SetReference({});
        return;
    }
    const int count = document_.Count();
    const int choice = referenceChoice_->currentIndex();
    // Entry 0, or no entry at all (-1), means the pattern before the selected one, wrapping round:
    // with 7 patterns and 0 selected, that is 6. Entry 3 means pattern 2, whatever is selected.
    const int shown = choice <= 0 ? (document_.Selected() + count - 1) % count : choice - 1;
    lcd.SetReference(document_.Patterns()[static_cast<std::size_t>(shown)]);
}
