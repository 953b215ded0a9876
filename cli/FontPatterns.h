#pragma once

#include "cli/Arguments.h"
#include "cli/Console.h"
#include "fonts/FontPlacement.h"
#include "fonts/FontTarget.h"
#include "lcd/LcdMatrix.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kalivo::cli {

struct TAlignmentName {
    std::string_view Name;
    TAlignment Alignment;
};

// The values of --align, the default first.
inline constexpr std::array<TAlignmentName, 3> kAlignments{
    {{"centre", TAlignment::Centred}, {"left", TAlignment::Left}, {"right", TAlignment::Right}}};

// The options that draw patterns from an installed font rather than a built-in one.
[[nodiscard]] bool WantsInstalledFont(const TCommandLine& line);

// The texts drawn in the installed font that --font-family and --font-style name, at --size pixels
// (fitted to the rows without it) and --align'ed, as the font dialogs draw them; each pattern's
// faults are named on standard error, and the patterns are made all the same.
[[nodiscard]] std::vector<TLcdMatrix> InstalledFontPatterns(const TCommandLine& line, const std::vector<std::u32string>& texts,
                                                            const TFontTarget& target, const TConsole& console);

} // namespace kalivo::cli
