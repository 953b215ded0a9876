#pragma once

#include <vector>

#include <QUndoCommand>

#include "lcd/LcdMatrix.h"

class TPatternDocument;

// One change of a document's patterns, kept as the patterns before and after it: a few hundred
// dots, so undo and redo only assign and no operation needs a hand-written inverse.
class TPatternStep : public QUndoCommand {
public:
    TPatternStep(TPatternDocument& document, const QString& text, int select, std::vector<kalivo::TLcdMatrix> before,
                 std::vector<kalivo::TLcdMatrix> after);

    void undo() override;
    void redo() override;

    // The patterns after this step count as unsaved until the next saved point (savedPoints: how
    // many there were so far): a step that read the wristapp over unsaved changes saves none.
    void KeepUnsavedUntil(int savedPoints) { unsavedUntil_ = savedPoints; }
    [[nodiscard]] bool KeepsUnsaved(int savedPoints) const { return unsavedUntil_ == savedPoints; }

private:
    TPatternDocument& document_;
    int select_;
    std::vector<kalivo::TLcdMatrix> before_;
    std::vector<kalivo::TLcdMatrix> after_;
    int unsavedUntil_ = -1;
};
