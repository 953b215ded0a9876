#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QUndoStack>

#include "lcd/LcdMatrix.h"

class QLabel;
class TLcd;
class TPanel;
class TPatternStep;

// One pattern editor: an enlarged editing LCD linked to the selected pattern, the labels that
// select a pattern, a position label and a clip. Every change of the patterns is one step of the
// editor's history. There are unsaved changes exactly while the patterns differ from the saved
// point: the patterns last loaded or saved, or those the editor started with.
class TPatternEditor : public QObject {
    Q_OBJECT
public:
    TPatternEditor(TLcd& edit, std::vector<TLcd*> patterns, std::vector<TPanel*> labels, QLabel& position,
                   QObject* parent = nullptr);

    void Select(int index);
    [[nodiscard]] int IndexOf(const TPanel* label) const;
    [[nodiscard]] int Selected() const;
    [[nodiscard]] int Count() const { return static_cast<int>(patterns_.size()); }
    // The caption of the pattern's label, e.g. "Sunday (SU)".
    [[nodiscard]] QString NameOf(int index) const;
    [[nodiscard]] TLcd& Edit() { return edit_; }

    void Press(QPoint position);
    void Move(QPoint position);
    void Copy();
    void Paste();
    void Shift(void (TLcd::*shift)(bool), bool wrap);
    void Clear();
    void Invert();
    void FlipLeftRight();
    void FlipTopBottom();
    void Undo();
    void Redo();
    // Arrow keys move the keyboard cursor, stopping at the edges; Space presses the cursor's cell.
    void CursorKey(Qt::Key key);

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

    [[nodiscard]] std::vector<kalivo::TLcdMatrix> Patterns() const;
    [[nodiscard]] const QUndoStack& History() const { return history_; }

signals:
    // Any pattern may have changed: by an edit, a load, an undo, a redo or a drawing under way.
    void PatternsChanged();
    // Another pattern is selected, or the same one again.
    void SelectionChanged();

private:
    friend class TPatternStep;

    // Shows the patterns and selects one: every step, done, undone or redone, ends here.
    void Show(const std::vector<kalivo::TLcdMatrix>& patterns, int select);
    // Runs a change of the patterns and records it, selecting the given pattern when it is undone or redone.
    void Change(const QString& stepText, int select, const std::function<void()>& change);
    void Transform(void (kalivo::TLcdMatrix::*transform)(), const QString& stepText);
    // Each returns the step pushed, or nullptr when no dot changed.
    TPatternStep* Replace(std::span<const kalivo::TLcdMatrix> patterns, const QString& stepText, int select);
    // Pushes the step from before to after, or only selects when no dot changed.
    TPatternStep* Record(const QString& stepText, int select, std::vector<kalivo::TLcdMatrix> before,
                         std::vector<kalivo::TLcdMatrix> after);

    TLcd& edit_;
    std::vector<TLcd*> patterns_;
    std::vector<TPanel*> labels_;
    QLabel& position_;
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

// An editor's patterns as the fixed set of its kind (kalivo::DayPatterns or kalivo::DigitPatterns).
template <class Patterns> [[nodiscard]] Patterns PatternsOf(const TPatternEditor& editor)
{
    Patterns patterns;
    const std::vector<kalivo::TLcdMatrix> shown = editor.Patterns();
    std::copy_n(shown.begin(), patterns.size(), patterns.begin());
    return patterns;
}
