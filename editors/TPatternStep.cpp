/*
 * Undoes or redoes a change by showing the whole saved set of patterns, with the same selection
 * either way.
 */
#include "editors/TPatternStep.h"

#include "editors/TPatternEditor.h"

TPatternStep::TPatternStep(TPatternEditor& editor, const QString& text, int select,
                           std::vector<kalivo::TLcdMatrix> before, std::vector<kalivo::TLcdMatrix> after)
    : QUndoCommand(text), editor_(editor), select_(select), before_(std::move(before)), after_(std::move(after))
{
}

void TPatternStep::undo()
{
    editor_.Show(before_, select_);
}

// QUndoStack::push calls this too, so pushing a step also applies it.
void TPatternStep::redo()
{
    editor_.Show(after_, select_);
}
