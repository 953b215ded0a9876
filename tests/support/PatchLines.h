#pragma once

#include <QString>
#include <QStringList>

// The message-list lines of a complete patch, in their order.
inline const QString kDaysLine = QStringLiteral("[i] Common part patched with custom Day of week :-)");
inline const QString kJulianLine = QStringLiteral("[i] Common part patched with custom Julian date letter :-)");
inline const QString kWeekLine = QStringLiteral("[i] Common part patched with custom Week number letter :-)");
inline const QString kCountLine = QStringLiteral("[i] Common part patched with the number selected watch :-)");
inline const QString kDigitsLine = QStringLiteral("[i] Big digit watch patched :-)");
inline const QStringList kPatchLines = {kDaysLine, kJulianLine, kWeekLine, kCountLine, kDigitsLine};
