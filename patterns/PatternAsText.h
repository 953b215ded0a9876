#pragma once

#include "lcd/LcdMatrix.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalivo {

// Patterns as plain text, for the clipboard and the command line: each pattern its title, its dots
// as art ("#" lit, "." unlit, a line a row) and its bytes in hex as the code file stores them,
// a blank line between two patterns.
[[nodiscard]] std::string FormatPatternText(std::span<const TLcdMatrix> patterns,
                                            std::span<const std::string> titles);

// Refused text; what() names what the text held ("art of 7 rows of 12 dots", "5 bytes").
class TPatternTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The patterns of a text: art in "#" and ".", "X" and ".", "*" and "." or "1" and "0" (blanks
// between the dots allowed), or the bytes in hex as printed, patterns apart by blank lines or
// following each other. Lines that are neither (titles) are passed over. Art and bytes of the same
// pattern must agree. Every pattern must be of this size; else TPatternTextError, and nothing is read.
[[nodiscard]] std::vector<TLcdMatrix> ParsePatternText(std::string_view text, int columns, int rows);

} // namespace kalivo
