/*
 * Builds the two pattern kinds, days and big digits, from which the window takes sizes, file
 * formats and texts. Each is made on the first call of its accessor, and later calls hand out the
 * same object. The library functions behind a kind work on fixed sets, while the kind's function
 * pointers take spans and return vectors, so two small templates convert between them.
 */
#include "document/TPatternKind.h"

#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"

#include <algorithm>

namespace {

// The copy stops at the shorter side: five patterns given for a set of seven fill the first five
// and leave two default-initialized, and patterns beyond the set's size are dropped.
template <class Patterns> Patterns Fixed(std::span<const kalivo::TLcdMatrix> patterns)
{
    Patterns fixed;
    std::copy_n(patterns.begin(), std::min(patterns.size(), fixed.size()), fixed.begin());
    return fixed;
}

template <class Patterns> std::vector<kalivo::TLcdMatrix> Vector(const Patterns& patterns)
{
    return {patterns.begin(), patterns.end()};
}

TPatternKind MakeDayKind()
{
    // The values go by position, so they must follow the field order of TPatternKind. The two
    // empty braces are Names and PictureNames, which the loop below fills. The lambdas capture
    // nothing, as only then do they convert to plain function pointers.
    TPatternKind kind{kalivo::TPictureKind::Days,
                      kalivo::kDayCount,
                      kalivo::kDayColumns,
                      kalivo::kDayRows,
                      {8, 14},
                      {4, 7},
                      kalivo::TPatternFileKind::Days,
                      QStringLiteral("gdw"),
                      QStringLiteral("Config file (*.gdw)|*.gdw|all file (*.*)|*.*"),
                      [](std::span<const kalivo::TLcdMatrix> patterns) {
                          return kalivo::FormatDowPatternFile(Fixed<kalivo::DayPatterns>(patterns));
                      },
                      [](std::string_view text) { return Vector(kalivo::ParseDowPatternFile(text)); },
                      [](std::span<const std::uint8_t> bytes) { return Vector(kalivo::DaysFromPicture(bytes)); },
                      {},
                      {},
                      QStringLiteral("Day-of-week editor"),
                      QStringLiteral("seven day patterns")};
    for (const QString& day : {QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                               QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                               QStringLiteral("Saturday")}) {
        // "Sunday" gives "Su", then "SU", and so the label "Sunday (SU)". Labels are found by
        // pattern index, so the days must stay in the order of the patterns.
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
                      kalivo::TPatternFileKind::Digits,
                      QStringLiteral("gbd"),
                      QStringLiteral("Big digit file (*.gbd)|*.gbd|all file (*.*)|*.*"),
                      [](std::span<const kalivo::TLcdMatrix> patterns) {
                          return kalivo::FormatBigPatternFile(Fixed<kalivo::DigitPatterns>(patterns));
                      },
                      [](std::string_view text) { return Vector(kalivo::ParseBigPatternFile(text)); },
                      [](std::span<const std::uint8_t> bytes) { return Vector(kalivo::DigitsFromPicture(bytes)); },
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
    // Documents keep a reference to their kind, so it has to live as long as the program; a static
    // local does, and it is initialized once even when threads meet here.
    static const TPatternKind kind = MakeDayKind();
    return kind;
}

const TPatternKind& DigitKind()
{
    static const TPatternKind kind = MakeDigitKind();
    return kind;
}
