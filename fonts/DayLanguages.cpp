/*
 * Supplies day labels for a choice of languages from a constant table. A caller lists the table
 * with DayLanguages or finds an entry by its code, and LabelsFor then picks the longest form the
 * font has room for, as the labels that DayLabelPatterns takes.
 */
#include "fonts/DayLanguages.h"

#include <algorithm>

namespace kalivo {

namespace {

// Both forms start with Sunday. The short one is not always the start of the long one: Portuguese
// has QA and QI, because QUA and QUI both begin with QU. An accented letter must be a single code
// point, since fonts are searched and widths counted by code point.
constexpr TDayLanguage kLanguages[] = {
    {"en", "English", {U"SU", U"MO", U"TU", U"WE", U"TH", U"FR", U"SA"},
     {U"SUN", U"MON", U"TUE", U"WED", U"THU", U"FRI", U"SAT"}},
    {"de", "German", {U"SO", U"MO", U"DI", U"MI", U"DO", U"FR", U"SA"},
     {U"SON", U"MON", U"DIE", U"MIT", U"DON", U"FRE", U"SAM"}},
    {"fr", "French", {U"DI", U"LU", U"MA", U"ME", U"JE", U"VE", U"SA"},
     {U"DIM", U"LUN", U"MAR", U"MER", U"JEU", U"VEN", U"SAM"}},
    {"es", "Spanish", {U"DO", U"LU", U"MA", U"MI", U"JU", U"VI", U"SÁ"},
     {U"DOM", U"LUN", U"MAR", U"MIÉ", U"JUE", U"VIE", U"SÁB"}},
    {"it", "Italian", {U"DO", U"LU", U"MA", U"ME", U"GI", U"VE", U"SA"},
     {U"DOM", U"LUN", U"MAR", U"MER", U"GIO", U"VEN", U"SAB"}},
    {"pt", "Portuguese", {U"DO", U"SE", U"TE", U"QA", U"QI", U"SX", U"SÁ"},
     {U"DOM", U"SEG", U"TER", U"QUA", U"QUI", U"SEX", U"SÁB"}},
    {"nl", "Dutch", {U"ZO", U"MA", U"DI", U"WO", U"DO", U"VR", U"ZA"},
     {U"ZON", U"MAA", U"DIN", U"WOE", U"DON", U"VRI", U"ZAT"}},
    {"sv", "Swedish", {U"SÖ", U"MÅ", U"TI", U"ON", U"TO", U"FR", U"LÖ"},
     {U"SÖN", U"MÅN", U"TIS", U"ONS", U"TOR", U"FRE", U"LÖR"}},
    {"da", "Danish", {U"SØ", U"MA", U"TI", U"ON", U"TO", U"FR", U"LØ"},
     {U"SØN", U"MAN", U"TIR", U"ONS", U"TOR", U"FRE", U"LØR"}},
    {"nb", "Norwegian", {U"SØ", U"MA", U"TI", U"ON", U"TO", U"FR", U"LØ"},
     {U"SØN", U"MAN", U"TIR", U"ONS", U"TOR", U"FRE", U"LØR"}},
    {"fi", "Finnish", {U"SU", U"MA", U"TI", U"KE", U"TO", U"PE", U"LA"},
     {U"SUN", U"MAA", U"TII", U"KES", U"TOR", U"PER", U"LAU"}},
    {"pl", "Polish", {U"ND", U"PN", U"WT", U"ŚR", U"CZ", U"PT", U"SB"},
     {U"NIE", U"PON", U"WTO", U"ŚRO", U"CZW", U"PIĄ", U"SOB"}},
    {"cs", "Czech", {U"NE", U"PO", U"ÚT", U"ST", U"ČT", U"PÁ", U"SO"},
     {U"NED", U"PON", U"ÚTE", U"STŘ", U"ČTV", U"PÁT", U"SOB"}},
    {"hu", "Hungarian", {U"VA", U"HÉ", U"KE", U"SZ", U"CS", U"PÉ", U"SO"},
     {U"VAS", U"HÉT", U"KED", U"SZE", U"CSÜ", U"PÉN", U"SZO"}},
    {"tr", "Turkish", {U"PZ", U"PT", U"SA", U"ÇA", U"PE", U"CU", U"CT"},
     {U"PAZ", U"PZT", U"SAL", U"ÇAR", U"PER", U"CUM", U"CMT"}},
};

} // namespace

std::span<const TDayLanguage> DayLanguages()
{
    // The table lasts as long as the program, so the span and pointers to its entries stay valid.
    return kLanguages;
}

const TDayLanguage* FindDayLanguage(std::string_view code)
{
    const auto found = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                    [code](const TDayLanguage& language) { return language.Code == code; });
    // The match is exact and case-sensitive: "de" is found, while "DE" and "de-AT" give null.
    return found == std::end(kLanguages) ? nullptr : &*found;
}

TDayLabels LabelsFor(const TDayLanguage& language, const TLetterFont& font)
{
    // German Sunday becomes "SON" in a font that takes three letters, else "SO". A font with room
    // for only one letter still gets two, which FitsDay then refuses.
    const auto& abbreviations = font.MaxLetters() >= 3 ? language.ThreeLetters : language.TwoLetters;
    TDayLabels labels;
    std::copy(abbreviations.begin(), abbreviations.end(), labels.begin());
    return labels;
}

} // namespace kalivo
