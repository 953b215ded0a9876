/*
 * Switches a document between two stored sets of patterns; both directions go through its Show
 * with the same selection, so an undo also brings the step's pattern back into view.
 */
#include "document/TPatternStep.h"

#include "document/TPatternDocument.h"

TPatternStep::TPatternStep(TPatternDocument& document, const QString& text, int select,
                           std::vector<kalivo::TLcdMatrix> before, std::vector<kalivo::TLcdMatrix> after)
    : QUndoCommand(text), document_(document), select_(select), before_(std::move(before)), after_(std::move(after))
{
}

void TPatternStep::undo()
{
    document_.Show(before_, select_);
}

// QUndoStack::push calls this too, so a step is first applied here.
void TPatternStep::redo()
{
    document_.Show(after_, select_);
}
