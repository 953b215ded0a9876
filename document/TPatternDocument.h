#pragma once

#include "document/TPatternKind.h"
#include "lcd/LcdMatrix.h"

#include <QObject>
#include <QUndoStack>

#include <algorithm>
#include <span>
#include <vector>

class TPatternStep;

// The patterns of one kind as the window edits them, free of any widget: the patterns, the selected
// one, the copied pattern, what Revert gives back, the saved point and the undo history. Every
// change of the patterns is one step of that history. There are unsaved changes exactly while the
// patterns differ from the saved point: the patterns last loaded or saved, or those the document
// started with. Views draw what it holds and turn presses into its commands.
class TPatternDocument : public QObject {
    Q_OBJECT
public:
    using TMove = void (kalivo::TLcdMatrix::*)(bool);

    explicit TPatternDocument(const TPatternKind& kind, QObject* parent = nullptr);

    [[nodiscard]] const TPatternKind& Kind() const { return kind_; }
    [[nodiscard]] int Count() const { return static_cast<int>(patterns_.size()); }
    // The caption of the pattern's label, e.g. "Sunday (SU)".
    [[nodiscard]] const QString& NameOf(int index) const { return kind_.Names[index]; }
    [[nodiscard]] const std::vector<kalivo::TLcdMatrix>& Patterns() const { return patterns_; }
    [[nodiscard]] const kalivo::TLcdMatrix& Pattern(int index) const;
    [[nodiscard]] int Selected() const { return selected_; }
    [[nodiscard]] const kalivo::TLcdMatrix& SelectedPattern() const { return Pattern(selected_); }

    // What Revert gives back, and the copied pattern.
    [[nodiscard]] const std::vector<kalivo::TLcdMatrix>& Kept() const { return kept_; }
    [[nodiscard]] const kalivo::TLcdMatrix& Copied() const { return clip_; }
    // The step text of a move: "Shift up", "Rotate left".
    [[nodiscard]] static QString MoveText(TMove move, bool wrap);

    void Select(int index);
    // Toggles one dot of the selected pattern; a cell outside it changes nothing.
    void Toggle(int column, int row);
    void Copy();
    void Paste();
    void Move(TMove move, bool wrap);
    void Clear();
    void Invert();
    void FlipLeftRight();
    void FlipTopBottom();
    void Undo();
    void Redo();

    // A drawing gesture: each call shows the selected pattern with these dots at once, and the
    // first call keeps the patterns as they were before the gesture.
    void ShowDrawing(const kalivo::TLcdMatrix& dots);
    // The whole gesture becomes one step; without a gesture under way nothing happens. Any other
    // change, undo or redo ends a gesture under way first, so that each step starts where the one
    // before ended.
    void EndDrawing(const QString& stepText);
    // The selected pattern as it was when the patterns were last read, loaded or saved, or at start.
    void Revert();

    // Replaces the patterns, in order, as one step that marks them changed; the selection stays.
    void ReplaceAll(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText);
    // The same step for patterns loaded from a pattern file: they count as saved. The first pattern
    // is selected.
    void Load(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText);
    // The same step for patterns read from the wristapp, which leaves unsaved changes unsaved.
    void Read(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText);
    // The patterns as they are now count as saved, and Revert goes back to them.
    void MarkSaved();
    // Whether the patterns differ from those last loaded or saved, however they came back; the
    // patterns read from the wristapp over unsaved changes stay unsaved until they are saved.
    [[nodiscard]] bool Dirty() const;
    // Undo stops at the patterns as they are now; they count as saved, and Revert goes back to them.
    void ForgetHistory();

    [[nodiscard]] const QUndoStack& History() const { return history_; }

signals:
    // Any pattern may have changed: by an edit, a load, an undo, a redo or a drawing under way.
    void PatternsChanged();
    // Another pattern is selected, or the same one again.
    void SelectionChanged();

private:
    friend class TPatternStep;

    // Sets the patterns and selects one: every step, done, undone or redone, ends here.
    void Show(const std::vector<kalivo::TLcdMatrix>& patterns, int select);
    void Transform(void (kalivo::TLcdMatrix::*transform)(), const QString& stepText);
    // Changes the selected pattern as one step.
    void ChangeSelected(const QString& stepText, const kalivo::TLcdMatrix& dots);
    // Each returns the step pushed, or nullptr when no dot changed.
    TPatternStep* Replace(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText, int select);
    // Pushes the step from before to after, or only selects when no dot changed.
    TPatternStep* Record(const QString& stepText, int select, std::vector<kalivo::TLcdMatrix> before,
                         std::vector<kalivo::TLcdMatrix> after);

    const TPatternKind& kind_;
    std::vector<kalivo::TLcdMatrix> patterns_;
    int selected_ = 0;
    kalivo::TLcdMatrix clip_;
    // What Revert gives back.
    std::vector<kalivo::TLcdMatrix> kept_;
    // The saved point: what Dirty compares with, and how many saved points there were before it.
    std::vector<kalivo::TLcdMatrix> saved_;
    int savedPoints_ = 0;
    // The patterns before the drawing gesture under way; empty while there is none.
    std::vector<kalivo::TLcdMatrix> beforeDrawing_;
    QUndoStack history_;
};

// A document's patterns as the fixed set of its kind (kalivo::DayPatterns or kalivo::DigitPatterns).
template <class Patterns> [[nodiscard]] Patterns PatternsOf(const TPatternDocument& document)
{
    Patterns patterns;
    std::copy_n(document.Patterns().begin(), patterns.size(), patterns.begin());
    return patterns;
}
