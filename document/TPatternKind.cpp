#include "document/TPatternKind.h"

#include "lcd/LcdMatrix.h"

namespace {

TPatternKind MakeDayKind()
{
    TPatternKind kind{kalivo::TPictureKind::Days,
                      kalivo::kDayCount,
                      kalivo::kDayColumns,
                      kalivo::kDayRows,
                      {8, 14},
                      {4, 7},
                      QStringLiteral("gdw"),
                      QStringLiteral("Config file (*.gdw)|*.gdw|all file (*.*)|*.*"),
                      {},
                      {},
                      QStringLiteral("Day-of-week editor"),
                      QStringLiteral("seven day patterns")};
    for (const QString& day : {QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                               QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                               QStringLiteral("Saturday")}) {
        kind.Names << QStringLiteral("%1 (%2)").arg(day, day.left(2).toUpper());
        kind.PictureNames << day + QStringLiteral(" pattern");
    }
    return kind;
}

TPatternKind MakeDigitKind()
{
    TPatternKind kind{kalivo::TPictureKind::Digits,
                      kalivo::kDigitCount,
                      kalivo::kDigitColumns,
                      kalivo::kDigitRows,
                      {8, 14},
                      {4, 7},
                      QStringLiteral("gbd"),
                      QStringLiteral("Big digit file (*.gbd)|*.gbd|all file (*.*)|*.*"),
                      {},
                      {},
                      QStringLiteral("Big digit editor"),
                      QStringLiteral("ten digits")};
    for (int digit = 0; digit < kind.Count; ++digit) {
        kind.Names << QStringLiteral("Digit %1").arg(digit);
        kind.PictureNames << QStringLiteral("Digit %1 pattern").arg(digit);
    }
    return kind;
}

} // namespace

const TPatternKind& DayKind()
{
    static const TPatternKind kind = MakeDayKind();
    return kind;
}

const TPatternKind& DigitKind()
{
    static const TPatternKind kind = MakeDigitKind();
    return kind;
}
