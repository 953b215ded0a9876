/*
 * Edits a set of patterns through one enlarged LCD and keeps every change as a step that can be
 * undone. An edit runs through Change, which takes the patterns before and after it and hands both
 * to Record; whole sets come in through Replace and end in Record too. Pushing a step shows its
 * patterns through Show, which also selects one and signals the views. Which pattern is selected
 * is kept only as the editing LCD's link. A drawing gesture changes the patterns at once and
 * becomes a step in EndDrawing, which must run before another step starts.
 */
#include "editors/TPatternEditor.h"

#include "editors/TPatternStep.h"
#include "lcd/window/TLcd.h"
#include "window/TPanel.h"

#include <QLabel>

#include <algorithm>
#include <array>

namespace {

const QColor kSelectedColor{0, 128, 0};

struct TMoveName {
    void (TLcd::*Shift)(bool);
    const char* Direction;
};

constexpr std::array<TMoveName, 4> kMoveNames{{{&TLcd::ShiftUp, "up"},
                                               {&TLcd::ShiftDown, "down"},
                                               {&TLcd::ShiftLeft, "left"},
                                               {&TLcd::ShiftRight, "right"}}};

QString MoveText(void (TLcd::*shift)(bool), bool wrap)
{
    // The pointer must be one of the four in the table, because the result is used without a check
    // for the end.
    const auto found = std::find_if(kMoveNames.begin(), kMoveNames.end(),
                                    [shift](const TMoveName& name) { return name.Shift == shift; });
    return (wrap ? QStringLiteral("Rotate ") : QStringLiteral("Shift ")) + QLatin1String(found->Direction);
}

} // namespace

// The editing LCD and the patterns must already have their sizes and dots: the clip takes its size
// from the one, and the first saved point is copied from the others. Patterns and labels go
// together by index.
TPatternEditor::TPatternEditor(TLcd& edit, std::vector<TLcd*> patterns, std::vector<TPanel*> labels,
                               QLabel& position, QObject* parent)
    : QObject(parent), edit_(edit), patterns_(std::move(patterns)), labels_(std::move(labels)), position_(position),
      clip_(edit.Matrix().Columns(), edit.Matrix().Rows())
{
    kept_ = Patterns();
    saved_ = kept_;
}

void TPatternEditor::Select(int index)
{
    for (TPanel* label : labels_)
        label->SetColor(Qt::black);
    labels_[static_cast<std::size_t>(index)]->SetColor(kSelectedColor);
    TLcd* pattern = patterns_[static_cast<std::size_t>(index)];
    pattern->CopyTo(&edit_);
    // This link is the record of the selection: Selected searches for it, and the edits write
    // through it to the pattern.
    edit_.SetLinked(pattern);
    emit SelectionChanged();
}

int TPatternEditor::IndexOf(const TPanel* label) const
{
    const auto found = std::find(labels_.begin(), labels_.end(), label);
    return found == labels_.end() ? -1 : static_cast<int>(found - labels_.begin());
}

int TPatternEditor::Selected() const
{
    const auto found = std::find(patterns_.begin(), patterns_.end(), edit_.GetLinked());
    // A link to none of the patterns gives Count(), unlike IndexOf, which gives -1 for an unknown
    // label.
    return static_cast<int>(found - patterns_.begin());
}

QString TPatternEditor::NameOf(int index) const
{
    return labels_[static_cast<std::size_t>(index)]->text();
}

void TPatternEditor::Press(QPoint position)
{
    Change(QStringLiteral("Draw"), Selected(), [this, position] {
        edit_.ToggleAt(position.x(), position.y());
        edit_.Redraw();
    });
    // The keyboard goes on from the pressed cell.
    if (position.x() >= 0 && position.y() >= 0)
        edit_.SetCursor(edit_.ColumnAt(position.x()) - 1, edit_.RowAt(position.y()) - 1);
}

void TPatternEditor::Move(QPoint position)
{
    position_.setText(QStringLiteral("X=%1  Y=%2")
                          .arg(edit_.ColumnAt(position.x()), 2)
                          .arg(edit_.RowAt(position.y()), 2));
}

void TPatternEditor::Undo()
{
    // An unfinished gesture becomes a step first, so that it is what this undo takes back.
    EndDrawing(QStringLiteral("Draw"));
    history_.undo();
}

void TPatternEditor::Redo()
{
    // If the gesture changed a dot, its step discards the undone ones, as a push always does, and
    // there is nothing left to redo.
    EndDrawing(QStringLiteral("Draw"));
    history_.redo();
}

void TPatternEditor::Copy()
{
    edit_.Matrix().CopyTo(clip_);
}

void TPatternEditor::Paste()
{
    Change(QStringLiteral("Paste"), Selected(), [this] {
        TLcd* pattern = edit_.GetLinked();
        edit_.SetMatrix(clip_);
        pattern->SetMatrix(clip_);
    });
}

void TPatternEditor::Shift(void (TLcd::*shift)(bool), bool wrap)
{
    Change(MoveText(shift, wrap), Selected(), [&edit = edit_, shift, wrap] { (edit.*shift)(wrap); });
}

void TPatternEditor::Clear()
{
    Transform(&kalivo::TLcdMatrix::Clear, QStringLiteral("Clear"));
}

void TPatternEditor::Invert()
{
    Transform(&kalivo::TLcdMatrix::Invert, QStringLiteral("Invert"));
}

void TPatternEditor::FlipLeftRight()
{
    Transform(&kalivo::TLcdMatrix::FlipLeftRight, QStringLiteral("Flip left-right"));
}

void TPatternEditor::FlipTopBottom()
{
    Transform(&kalivo::TLcdMatrix::FlipTopBottom, QStringLiteral("Flip top-bottom"));
}

void TPatternEditor::Transform(void (kalivo::TLcdMatrix::*transform)(), const QString& stepText)
{
    Change(stepText, Selected(), [this, transform] {
        // The change is made on a copy, which then goes to both LCDs, so that the enlarged view
        // and the pattern hold the same dots.
        kalivo::TLcdMatrix dots = edit_.Matrix();
        (dots.*transform)();
        edit_.SetMatrix(dots);
        edit_.GetLinked()->SetMatrix(dots);
    });
}

void TPatternEditor::CursorKey(Qt::Key key)
{
    const int column = edit_.CursorColumn();
    const int row = edit_.CursorRow();
    switch (key) {
    case Qt::Key_Left: edit_.SetCursor(column - 1, row); break;
    case Qt::Key_Right: edit_.SetCursor(column + 1, row); break;
    case Qt::Key_Up: edit_.SetCursor(column, row - 1); break;
    case Qt::Key_Down: edit_.SetCursor(column, row + 1); break;
    // Press places the cursor itself, so this case leaves without the update of the position label
    // below.
    case Qt::Key_Space: Press({edit_.CellX(column), edit_.CellY(row)}); return;
    default: return;
    }
    // The cursor is read back rather than computed, because at an edge it has not moved.
    Move({edit_.CellX(edit_.CursorColumn()), edit_.CellY(edit_.CursorRow())});
}

void TPatternEditor::ShowDrawing(const kalivo::TLcdMatrix& dots)
{
    // An empty list means that no gesture is under way, so only the first call takes this copy,
    // before any dot changes.
    if (beforeDrawing_.empty())
        beforeDrawing_ = Patterns();
    edit_.SetMatrix(dots);
    edit_.GetLinked()->SetMatrix(dots);
    // Every view of the patterns follows the drawing as it happens, not only at its end.
    emit PatternsChanged();
}

void TPatternEditor::EndDrawing(const QString& stepText)
{
    if (beforeDrawing_.empty())
        return;
    std::vector<kalivo::TLcdMatrix> before = std::move(beforeDrawing_);
    // Emptied before Record, so that the gesture no longer counts as under way when the step sends
    // its signals.
    beforeDrawing_.clear();
    Record(stepText, Selected(), std::move(before), Patterns());
}

void TPatternEditor::Revert()
{
    EndDrawing(QStringLiteral("Draw"));
    const int selected = Selected();
    std::vector<kalivo::TLcdMatrix> before = Patterns();
    std::vector<kalivo::TLcdMatrix> after = before;
    // Only the selected pattern goes back. Being a step, the revert can itself be undone.
    after[static_cast<std::size_t>(selected)] = kept_[static_cast<std::size_t>(selected)];
    Record(QStringLiteral("Revert"), selected, std::move(before), std::move(after));
}

void TPatternEditor::ReplaceAll(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText)
{
    Replace(patterns, stepText, Selected());
}

TPatternStep* TPatternEditor::Replace(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText,
                                      int select)
{
    // Each pattern keeps its size: what does not fit is dropped, what is missing is off; patterns
    // beyond the given ones stay. The step's redo shows them, so nothing else is left to do.
    EndDrawing(QStringLiteral("Draw"));
    std::vector<kalivo::TLcdMatrix> before = Patterns();
    std::vector<kalivo::TLcdMatrix> after = before;
    for (std::size_t i = 0; i < after.size() && i < patterns.size(); ++i) {
        after[i] = kalivo::TLcdMatrix(after[i].Columns(), after[i].Rows());
        patterns[i].CopyTo(after[i]);
    }
    return Record(stepText, select, std::move(before), std::move(after));
}

void TPatternEditor::Load(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText)
{
    // A loaded file starts editing again at the first pattern.
    Replace(patterns, stepText, 0);
    MarkSaved();
}

void TPatternEditor::Read(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText)
{
    // Reading saves nothing: patterns that had unsaved changes still have them, and patterns
    // that had none count as saved as they are read.
    const bool saved = !Dirty();
    // Whether there were unsaved changes had to be found out before this call, which replaces the
    // patterns that Dirty compares.
    TPatternStep* step = Replace(patterns, stepText, 0);
    if (saved)
        MarkSaved();
    else if (step)
        step->KeepUnsavedUntil(savedPoints_);
    // Revert goes back to what was read in either case, while the saved point stays where it was
    // if there were unsaved changes.
    kept_ = Patterns();
}

void TPatternEditor::MarkSaved()
{
    kept_ = Patterns();
    saved_ = kept_;
    // The higher count lets a step marked in Read tell that a save has come since.
    ++savedPoints_;
}

bool TPatternEditor::Dirty() const
{
    // The step last done, or null when none is, since the stack returns null for an index of -1.
    // Comparing dots as well makes an undo back to the saved patterns count as saved.
    const auto* step = static_cast<const TPatternStep*>(history_.command(history_.index() - 1));
    return (step && step->KeepsUnsaved(savedPoints_)) || Patterns() != saved_;
}

void TPatternEditor::ForgetHistory()
{
    history_.clear();
    MarkSaved();
}

std::vector<kalivo::TLcdMatrix> TPatternEditor::Patterns() const
{
    std::vector<kalivo::TLcdMatrix> patterns;
    for (const TLcd* pattern : patterns_)
        patterns.push_back(pattern->Matrix());
    return patterns;
}

void TPatternEditor::Show(const std::vector<kalivo::TLcdMatrix>& patterns, int select)
{
    for (std::size_t i = 0; i < patterns_.size() && i < patterns.size(); ++i)
        patterns_[i]->SetMatrix(patterns[i]);
    // Selecting comes after the patterns are set, because it copies the selected one into the
    // editing LCD.
    Select(select);
    emit PatternsChanged();
}

void TPatternEditor::Change(const QString& stepText, int select, const std::function<void()>& change)
{
    EndDrawing(QStringLiteral("Draw"));
    std::vector<kalivo::TLcdMatrix> before = Patterns();
    // The change acts on the LCDs directly; the snapshots around it are all that the step knows of
    // it.
    change();
    Record(stepText, select, std::move(before), Patterns());
}

TPatternStep* TPatternEditor::Record(const QString& stepText, int select, std::vector<kalivo::TLcdMatrix> before,
                                     std::vector<kalivo::TLcdMatrix> after)
{
    // A change that leaves every dot as it was is no step: nothing to undo, nothing unsaved.
    if (after == before) {
        Select(select);
        return nullptr;
    }
    auto* step = new TPatternStep(*this, stepText, select, std::move(before), std::move(after));
    // The stack takes ownership and runs the step's redo at once, so a new step is shown in the
    // same way as a redone one.
    history_.push(step);
    return step;
}

