#pragma once

#include "patterns/CoverageDots.h"

#include <QFont>
#include <QString>

// The text drawn in the font with antialiasing, as the coverage of each pixel, with a margin of
// empty pixels round it so that no stroke is cut.
[[nodiscard]] kalivo::TCoverage GlyphCoverage(const QFont& font, const QString& text);
