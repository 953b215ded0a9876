#pragma once

#include "document/TPatternDocument.h"

#include <QString>

// The editing commands on every pattern of a document at once, each one step named after the
// command and "all" ("Invert all"), so that a whole set of days or digits takes one undo.
namespace wholeset {

void Move(TPatternDocument& document, TPatternDocument::TMove move, bool wrap);
void Clear(TPatternDocument& document);
void Invert(TPatternDocument& document);
void FlipLeftRight(TPatternDocument& document);
void FlipTopBottom(TPatternDocument& document);
// Every pattern as it was when the patterns were last read, loaded or saved.
void Revert(TPatternDocument& document);
// Every pattern becomes the copied one.
void PasteToAll(TPatternDocument& document);

// The step text of a command on the whole set: "Invert" gives "Invert all".
[[nodiscard]] QString StepText(const QString& command);

} // namespace wholeset
