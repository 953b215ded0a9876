/*
 * Converts a set of big digits to and from text in which one character stands for one dot. Writing
 * appends the header, then each digit's rows and a separator. Reading starts from blank digits and
 * takes lines in the same order, so a row is known by its position alone, and a missing or extra
 * line shifts the rows after it.
 */
#include "patterns/BigPatternFile.h"

#include "patterns/TextLines.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kalivo {

namespace {

constexpr char kLit = '#';
constexpr char kUnlit = '.';
// Used only to reserve space: 11 rows of 8 dots with their line ends, and the empty line, make 11
// * 10 + 2 = 112 bytes a digit.
constexpr std::size_t kFileSize =
    kBigHeader.size() + 2 + kDigitCount * (kDigitRows * (kDigitColumns + 2) + 2);

} // namespace

std::string FormatBigPatternFile(const DigitPatterns& digits)
{
    std::string out;
    out.reserve(kFileSize);
    AppendPatternLine(out, kBigHeader);
    for (const TLcdMatrix& digit : digits) {
        // A digit's rows and the empty line after it, appended at once.
        std::array<char, kDigitRows * (kDigitColumns + kPatternLineEnd.size()) + kPatternLineEnd.size()> lines{};
        char* at = lines.data();
        for (int row = 0; row < kDigitRows; ++row) {
            const std::uint32_t lit = digit.RowBits(row, 0, kDigitColumns);
            // Bit 0 is the leftmost dot, so the bits 101 are written as "#.#.....".
            for (int column = 0; column < kDigitColumns; ++column)
                *at++ = (lit >> column & 1u) != 0 ? kLit : kUnlit;
            at = std::copy(kPatternLineEnd.begin(), kPatternLineEnd.end(), at);
        }
        std::copy(kPatternLineEnd.begin(), kPatternLineEnd.end(), at);
        out.append(lines.data(), lines.size());
    }
    return out;
}

DigitPatterns ParseBigPatternFile(std::string_view text)
{
    DigitPatterns digits = BlankDigits();
    TTextLines lines(text);
    (void)lines.Next(); // the header is never checked
    for (TLcdMatrix& digit : digits) {
        for (int row = 0; row < kDigitRows; ++row) {
            // A short line's missing dots stay unlit.
            std::array<char, kDigitColumns> dots{};
            const std::string_view line = lines.Next();
            std::copy_n(line.begin(), line.size() < dots.size() ? line.size() : dots.size(), dots.begin());
            std::uint32_t lit = 0;
            // The same bit order as in FormatBigPatternFile: "#.#" sets bits 0 and 2, which makes
            // 5.
            for (std::size_t column = 0; column < dots.size(); ++column)
                if (dots[column] == kLit)
                    lit |= 1u << column;
            digit.SetRowBits(row, 0, kDigitColumns, lit);
        }
        (void)lines.Next(); // the separator line, whatever it holds
    }
    return digits;
}

} // namespace kalivo
