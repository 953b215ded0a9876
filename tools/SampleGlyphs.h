#pragma once

#include "lcd/LcdMatrix.h"

namespace kalivo {

// Legible day labels "SU" to "SA" and digits 0 to 9 for the sample template set.
[[nodiscard]] DayPatterns SampleDays();
[[nodiscard]] DigitPatterns SampleDigits();

} // namespace kalivo
