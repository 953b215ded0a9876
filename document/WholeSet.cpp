/*
 * Applies one command to a copy of all the patterns and hands the result to the document's
 * ReplaceAll. The document changes only in that last call, so however many patterns there are, it
 * records a single step.
 */
#include "document/WholeSet.h"

#include <vector>

namespace wholeset {

namespace {

template <class Change> void ChangeAll(TPatternDocument& document, const QString& command, Change change)
{
    // Patterns() gives a const reference to the document's own patterns, so the change has to work
    // on a copy.
    std::vector<kalivo::TLcdMatrix> patterns = document.Patterns();
    for (kalivo::TLcdMatrix& dots : patterns)
        change(dots);
    document.ReplaceAll(patterns, StepText(command));
}

void TransformAll(TPatternDocument& document, void (kalivo::TLcdMatrix::*transform)(), const QString& command)
{
    ChangeAll(document, command, [transform](kalivo::TLcdMatrix& dots) { (dots.*transform)(); });
}

} // namespace

QString StepText(const QString& command)
{
    return command + QStringLiteral(" all");
}

void Move(TPatternDocument& document, TPatternDocument::TMove move, bool wrap)
{
    // The step text is built twice over: a move called "Shift up" becomes "Shift up all" in
    // ChangeAll.
    ChangeAll(document, TPatternDocument::MoveText(move, wrap), [move, wrap](kalivo::TLcdMatrix& dots) { (dots.*move)(wrap); });
}

void Clear(TPatternDocument& document)
{
    TransformAll(document, &kalivo::TLcdMatrix::Clear, QStringLiteral("Clear"));
}

void Invert(TPatternDocument& document)
{
    TransformAll(document, &kalivo::TLcdMatrix::Invert, QStringLiteral("Invert"));
}

void FlipLeftRight(TPatternDocument& document)
{
    TransformAll(document, &kalivo::TLcdMatrix::FlipLeftRight, QStringLiteral("Flip left-right"));
}

void FlipTopBottom(TPatternDocument& document)
{
    TransformAll(document, &kalivo::TLcdMatrix::FlipTopBottom, QStringLiteral("Flip top-bottom"));
}

void Revert(TPatternDocument& document)
{
    document.ReplaceAll(document.Kept(), StepText(QStringLiteral("Revert")));
}

void PasteToAll(TPatternDocument& document)
{
    // One copy for each pattern, so that a document of seven gets a set of seven.
    const std::vector<kalivo::TLcdMatrix> patterns(static_cast<std::size_t>(document.Count()), document.Copied());
    document.ReplaceAll(patterns, QStringLiteral("Paste to all"));
}

} // namespace wholeset
