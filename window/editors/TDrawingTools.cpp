#include "window/editors/TDrawingTools.h"

#include "document/TPatternDocument.h"
#include "window/editors/DrawingToolRows.h"
#include "window/editors/TEditingMatrix.h"
#include "window/editors/TEditorKeys.h"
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

#include <span>

namespace {

QString KeyText(const QKeySequence& key)
{
    return key.toString(QKeySequence::NativeText);
}

} // namespace

TDrawingTools::TDrawingTools(TPatternDocument& document, TEditingMatrix& matrix, TPicture& picture,
                             TEditorKeys& keys, const TDrawingPlaces& places, bool digitKeys)
    : document_(document), matrix_(matrix), picture_(picture), keys_(keys)
{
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

const TDrawingTool& TDrawingTools::Tool() const
{
    return DrawingToolRows()[static_cast<std::size_t>(tools_->checkedId())].Tool;
}

void TDrawingTools::AddTools(const TDrawingPlaces& places)
{
    auto* group = new TGroupFrame(QStringLiteral("Tool"), places.Parent);
    group->setGeometry(places.Tool);
    group->setAccessibleName(QStringLiteral("Tool"));
    tools_ = new QButtonGroup(group);
    const int width = (places.Tool.width() - 8) / places.ToolColumns;
    const std::span<const TDrawingToolRow> rows = DrawingToolRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TDrawingToolRow& choice = rows[i];
        const QString name = QString::fromLatin1(choice.Name);
        auto* button = new QRadioButton(name, group);
        const int column = static_cast<int>(i) % places.ToolColumns;
        const int row = static_cast<int>(i) / places.ToolColumns;
        button->setGeometry(6 + column * width, 16 + row * 17, width, 17);
        // Like the editors' small buttons, the choices leave the keyboard focus where it is.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(name);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(choice.Tip), KeyText(choice.Key)));
        tools_->addButton(button, static_cast<int>(i));
        connect(keys_.Add({choice.Key}), &QShortcut::activated, button, [button] { button->setChecked(true); });
    }
    tools_->button(0)->setChecked(true);
}

void TDrawingTools::AddReference(const TDrawingPlaces& places)
{
    showReference_ = new QCheckBox(QStringLiteral("Show r&eference"), places.Parent);
    showReference_->setGeometry(places.Reference);
    showReference_->setFocusPolicy(Qt::NoFocus);
    showReference_->setAccessibleName(QStringLiteral("Show reference"));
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
        FinishGesture();
        document_.Revert();
    });
    connect(keys_.Add({revertKey}), &QShortcut::activated, revert_, &QPushButton::click);

    connect(showReference_, &QCheckBox::toggled, this, &TDrawingTools::ShowReference);
    connect(referenceChoice_, &QComboBox::currentIndexChanged, this, &TDrawingTools::ShowReference);
    connect(&document_, &TPatternDocument::SelectionChanged, this, &TDrawingTools::ShowReference);
    connect(&document_, &TPatternDocument::PatternsChanged, this, &TDrawingTools::ShowReference);
}

void TDrawingTools::AddKeys(bool digitKeys)
{
    connect(keys_.Add({QKeySequence(Qt::Key_PageUp)}), &QShortcut::activated, this, [this] { SelectStep(-1); });
    connect(keys_.Add({QKeySequence(Qt::Key_PageDown)}), &QShortcut::activated, this, [this] { SelectStep(1); });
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
    const kalivo::TCell anchor = stroke->Anchor;
    gesture_ = TGesture{&tool, std::move(*stroke)};
    DrawTo(anchor);
    // The keyboard goes on from the pressed cell, as after a toggle.
    matrix_.Lcd().SetCursor(anchor.Column, anchor.Row);
}

void TDrawingTools::Drag(QPoint position)
{
    if (!gesture_)
        return;
    const std::optional<kalivo::TCell> cell = matrix_.CellAt(position, gesture_->Tool->FollowsOutside());
    if (!cell) {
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
    if (!gesture_)
        return;
    const TDrawingTool& tool = *gesture_->Tool;
    gesture_.reset();
    document_.EndDrawing(tool.StepText());
}

void TDrawingTools::DrawTo(kalivo::TCell cell)
{
    TGesture& gesture = *gesture_;
    gesture.Tool->DrawTo(gesture.Stroke, cell);
    if (gesture.Stroke.Dots != matrix_.Lcd().Matrix())
        document_.ShowDrawing(gesture.Stroke.Dots);
}

void TDrawingTools::DrawingCursorKey(Qt::Key key)
{
    FinishGesture();
    matrix_.CursorKey(key);
    const TLcd& lcd = matrix_.Lcd();
    kalivo::TLcdMatrix dots = lcd.Matrix();
    dots.SetDot(lcd.CursorColumn(), lcd.CursorRow(), true);
    if (dots == lcd.Matrix())
        return;
    document_.ShowDrawing(dots);
    document_.EndDrawing(QStringLiteral("Draw"));
}

void TDrawingTools::SelectStep(int step)
{
    FinishGesture();
    const int count = document_.Count();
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
    const int shown = choice <= 0 ? (document_.Selected() + count - 1) % count : choice - 1;
    lcd.SetReference(document_.Patterns()[static_cast<std::size_t>(shown)]);
}
