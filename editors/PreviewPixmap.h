#pragma once

#include <QPixmap>

#include "lcd/LcdMatrix.h"

// A pattern as the editors' small pattern pictures show it, for the dialogs' live previews.
[[nodiscard]] QPixmap PreviewPixmap(const kalivo::TLcdMatrix& pattern);
