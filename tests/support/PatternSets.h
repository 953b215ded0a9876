#pragma once

#include <QString>
#include <QTest>

#include <functional>

#include "LcdPixels.h"
#include "core/DotPatterns.h"

Q_DECLARE_METATYPE(TPatternList)

// The rows every table of pattern sets shares: both kinds, four sets each.
inline void AddPatternSetRows(const std::function<void(const QByteArray& name, bool digits, const TPatternList&)>& row)
{
    for (bool digits : {false, true}) {
        const QByteArray kind = digits ? "digits" : "days";
        row(kind + ", blank", digits, Filled(digits, false));
        row(kind + ", all lit", digits, Filled(digits, true));
        row(kind + ", distinct", digits, Distinct(digits));
        row(kind + ", corners", digits, Corners(digits));
    }
}
