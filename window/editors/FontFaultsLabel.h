#pragma once

#include <vector>

#include <QLabel>
#include <QStringList>

#include "fonts/FontPlacement.h"

// The line under a font dialog's previews that names what went wrong in them.
[[nodiscard]] QLabel* FaultsLabel(QWidget* parent);
// Names the faults of each text's pattern, or why the font could not be drawn at all.
void ShowFaults(QLabel& label, const QString& fontProblem, const QStringList& texts,
                const std::vector<kalivo::TFontPattern>& patterns);
