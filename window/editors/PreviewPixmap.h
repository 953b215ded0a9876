#pragma once

#include <QPixmap>

#include "fonts/FontPlacement.h"
#include "lcd/LcdMatrix.h"

// A pattern as the editors' small pattern pictures show it, for the dialogs' live previews.
[[nodiscard]] QPixmap PreviewPixmap(const kalivo::TLcdMatrix& pattern);
// The same for a pattern drawn from a font, its faults marked in red: the cells of a stroke that
// vanished, and each edge the pattern touches or is cut at.
[[nodiscard]] QPixmap PreviewPixmap(const kalivo::TFontPattern& pattern);
