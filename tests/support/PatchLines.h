#pragma once

#include "core/PatchLines.h"

#include <QString>
#include <QStringList>

// The message-list lines of a complete patch, in their order, as the window shows them.
inline const QString kDaysLine = QString::fromStdString(patch_line::kDays);
inline const QString kJulianLine = QString::fromStdString(patch_line::kJulian);
inline const QString kWeekLine = QString::fromStdString(patch_line::kWeek);
inline const QString kCountLine = QString::fromStdString(patch_line::kCount);
inline const QString kDigitsLine = QString::fromStdString(patch_line::kDigits);
inline const QStringList kPatchLines = {kDaysLine, kJulianLine, kWeekLine, kCountLine, kDigitsLine};
