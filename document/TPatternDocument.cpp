/*
 * Holds the patterns being edited and makes each change a step that can be undone. An edit alters
 * a copy of the selected pattern, and Record pushes a TPatternStep with the whole set before and
 * after. A drawing instead changes patterns_ as it goes, and EndDrawing records it as one step;
 * the other edits end an open drawing first. Revert goes back to kept_, while Dirty compares with
 * saved_.
 */
#include "document/TPatternDocument.h"

#include "document/TPatternStep.h"

#include <array>

namespace {

struct TMoveName {
    TPatternDocument::TMove Move;
    const char* Direction;
};

constexpr std::array<TMoveName, 4> kMoveNames{{{&kalivo::TLcdMatrix::ShiftUp, "up"},
                                               {&kalivo::TLcdMatrix::ShiftDown, "down"},
                                               {&kalivo::TLcdMatrix::ShiftLeft, "left"},
                                               {&kalivo::TLcdMatrix::ShiftRight, "right"}}};

const QString kDrawStep = QStringLiteral("Draw");

} // namespace

QString TPatternDocument::MoveText(TMove move, bool wrap)
{
    // The result is used without a check for the end, so a move needs an entry in kMoveNames
    // before it is passed here.
    const auto found = std::find_if(kMoveNames.begin(), kMoveNames.end(),
                                    [move](const TMoveName& name) { return name.Move == move; });
    return (wrap ? QStringLiteral("Rotate ") : QStringLiteral("Shift ")) + QLatin1String(found->Direction);
}

TPatternDocument::TPatternDocument(const TPatternKind& kind, QObject* parent)
    : QObject(parent), kind_(kind),
      patterns_(static_cast<std::size_t>(kind.Count), kalivo::TLcdMatrix(kind.Columns, kind.Rows)),
      clip_(kind.Columns, kind.Rows), kept_(patterns_), saved_(patterns_)
{
}

const kalivo::TLcdMatrix& TPatternDocument::Pattern(int index) const
{
    return patterns_[static_cast<std::size_t>(index)];
}

void TPatternDocument::Select(int index)
{
    selected_ = index;
    emit SelectionChanged();
}

void TPatternDocument::Toggle(int column, int row)
{
    kalivo::TLcdMatrix dots = SelectedPattern();
    // A place outside the pattern leaves the copy unchanged, and Record then makes no step of it.
    if (dots.Contains(column, row))
        dots.ToggleDot(column, row);
    ChangeSelected(kDrawStep, dots);
}

void TPatternDocument::Copy()
{
    clip_ = SelectedPattern();
}

void TPatternDocument::Paste()
{
    // The clip starts as a blank pattern, so pasting before any copy clears the selected one.
    ChangeSelected(QStringLiteral("Paste"), clip_);
}

void TPatternDocument::Move(TMove move, bool wrap)
{
    kalivo::TLcdMatrix dots = SelectedPattern();
    (dots.*move)(wrap);
    ChangeSelected(MoveText(move, wrap), dots);
}

void TPatternDocument::Clear()
{
    Transform(&kalivo::TLcdMatrix::Clear, QStringLiteral("Clear"));
}

void TPatternDocument::Invert()
{
    Transform(&kalivo::TLcdMatrix::Invert, QStringLiteral("Invert"));
}

void TPatternDocument::FlipLeftRight()
{
    Transform(&kalivo::TLcdMatrix::FlipLeftRight, QStringLiteral("Flip left-right"));
}

void TPatternDocument::FlipTopBottom()
{
    Transform(&kalivo::TLcdMatrix::FlipTopBottom, QStringLiteral("Flip top-bottom"));
}

void TPatternDocument::Transform(void (kalivo::TLcdMatrix::*transform)(), const QString& stepText)
{
    kalivo::TLcdMatrix dots = SelectedPattern();
    (dots.*transform)();
    ChangeSelected(stepText, dots);
}

void TPatternDocument::Undo()
{
    // Recorded first, so that undo takes back the drawing itself and not the step before it.
    EndDrawing(kDrawStep);
    history_.undo();
}

void TPatternDocument::Redo()
{
    // Recording a drawing that changed dots pushes a step, which discards the steps that could be
    // redone, so redo then does nothing.
    EndDrawing(kDrawStep);
    history_.redo();
}

void TPatternDocument::ShowDrawing(const kalivo::TLcdMatrix& dots)
{
    // Only the first call of a drawing keeps the patterns as they were; an empty beforeDrawing_
    // means that no drawing is open.
    if (beforeDrawing_.empty())
        beforeDrawing_ = patterns_;
    dots.CopyTo(patterns_[static_cast<std::size_t>(selected_)]);
    // Every view of the patterns follows the drawing as it happens, not only at its end.
    emit PatternsChanged();
}

void TPatternDocument::EndDrawing(const QString& stepText)
{
    if (beforeDrawing_.empty())
        return;
    std::vector<kalivo::TLcdMatrix> before = std::move(beforeDrawing_);
    // Emptied before Record, whose push emits signals: whatever they set off finds no drawing open
    // and cannot record it twice.
    beforeDrawing_.clear();
    Record(stepText, selected_, std::move(before), patterns_);
}

void TPatternDocument::Revert()
{
    EndDrawing(kDrawStep);
    std::vector<kalivo::TLcdMatrix> after = patterns_;
    // Only the selected pattern goes back to kept_. The change is a step like any other, so a
    // revert can be undone.
    after[static_cast<std::size_t>(selected_)] = kept_[static_cast<std::size_t>(selected_)];
    Record(QStringLiteral("Revert"), selected_, patterns_, std::move(after));
}

void TPatternDocument::ChangeSelected(const QString& stepText, const kalivo::TLcdMatrix& dots)
{
    EndDrawing(kDrawStep);
    std::vector<kalivo::TLcdMatrix> after = patterns_;
    dots.CopyTo(after[static_cast<std::size_t>(selected_)]);
    Record(stepText, selected_, patterns_, std::move(after));
}

void TPatternDocument::ReplaceAll(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText)
{
    Replace(patterns, stepText, selected_);
}

TPatternStep* TPatternDocument::Replace(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText,
                                        int select)
{
    // Each pattern keeps its size: what does not fit is dropped, what is missing is off; patterns
    // beyond the given ones stay. The step's redo shows them, so nothing else is left to do.
    EndDrawing(kDrawStep);
    std::vector<kalivo::TLcdMatrix> after = patterns_;
    // With three patterns given for seven, 0 to 2 are replaced and 3 to 6 stay.
    for (std::size_t i = 0; i < after.size() && i < patterns.size(); ++i) {
        // A fresh matrix of the same size, so that dots the given pattern does not cover end up
        // off instead of keeping their old state.
        after[i] = kalivo::TLcdMatrix(after[i].Columns(), after[i].Rows());
        patterns[i].CopyTo(after[i]);
    }
    return Record(stepText, select, patterns_, std::move(after));
}

void TPatternDocument::Load(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText)
{
    // A loaded file starts editing again at the first pattern.
    Replace(patterns, stepText, 0);
    // Must follow Replace, as it takes patterns_ as they stand by then.
    MarkSaved();
}

void TPatternDocument::Read(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText)
{
    // Reading saves nothing: patterns that had unsaved changes still have them, and patterns
    // that had none count as saved as they are read.
    const bool saved = !Dirty();
    TPatternStep* step = Replace(patterns, stepText, 0);
    // When there were unsaved changes, the step itself carries that fact, because the patterns
    // read may happen to equal saved_ and the comparison in Dirty would miss it. Without a step
    // nothing changed and there is nothing to mark.
    if (saved)
        MarkSaved();
    else if (step)
        step->KeepUnsavedUntil(savedPoints_);
    // Revert now goes back to what was read, even when saved_ still holds the older patterns.
    kept_ = patterns_;
}

void TPatternDocument::MarkSaved()
{
    kept_ = patterns_;
    saved_ = kept_;
    // Steps are marked with this count, so raising it tells a mark made before this save from one
    // made after.
    ++savedPoints_;
}

bool TPatternDocument::Dirty() const
{
    // The command before index() is the last one done. With none done the index asked for is -1,
    // for which the stack returns null. The cast relies on every command being a TPatternStep, as
    // those Record pushes are.
    const auto* step = static_cast<const TPatternStep*>(history_.command(history_.index() - 1));
    return (step && step->KeepsUnsaved(savedPoints_)) || patterns_ != saved_;
}

void TPatternDocument::ForgetHistory()
{
    history_.clear();
    MarkSaved();
}

void TPatternDocument::Show(const std::vector<kalivo::TLcdMatrix>& patterns, int select)
{
    // Dots are copied into the existing matrices, so each pattern keeps its size. This comes
    // before Select, so that whoever hears SelectionChanged already sees the new dots.
    for (std::size_t i = 0; i < patterns_.size() && i < patterns.size(); ++i)
        patterns[i].CopyTo(patterns_[i]);
    Select(select);
    emit PatternsChanged();
}

TPatternStep* TPatternDocument::Record(const QString& stepText, int select, std::vector<kalivo::TLcdMatrix> before,
                                       std::vector<kalivo::TLcdMatrix> after)
{
    // A change that leaves every dot as it was is no step: nothing to undo, nothing unsaved.
    if (after == before) {
        // The selection moves all the same: loading a file equal to the current patterns still
        // goes to the first one.
        Select(select);
        return nullptr;
    }
    auto* step = new TPatternStep(*this, stepText, select, std::move(before), std::move(after));
    // push takes ownership and runs the step's redo at once, so patterns_ already holds the new
    // dots when it returns. Callers may use the returned pointer right away but must not keep it,
    // as the stack deletes steps.
    history_.push(step);
    return step;
}
