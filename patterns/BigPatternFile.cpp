#include "patterns/BigPatternFile.h"

#include "patterns/TextLines.h"

namespace kalivo {

namespace {

constexpr std::string_view kHeader = "GBD1";
constexpr char kLit = '#';
constexpr char kUnlit = '.';
constexpr std::size_t kFileSize =
    kHeader.size() + 2 + kDigitCount * (kDigitRows * (kDigitColumns + 2) + 2);

} // namespace

std::string FormatBigPatternFile(const DigitPatterns& digits)
{
    std::string out;
    out.reserve(kFileSize);
    AppendPatternLine(out, kHeader);
    for (const TLcdMatrix& digit : digits) {
        for (int row = 0; row < kDigitRows; ++row) {
            std::string line;
            for (int column = 0; column < kDigitColumns; ++column)
                line += digit.GetDot(column, row) ? kLit : kUnlit;
            AppendPatternLine(out, line);
        }
        AppendPatternLine(out, {});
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
            const std::string_view line = lines.Next();
            for (int column = 0; column < kDigitColumns; ++column) {
                const auto position = static_cast<std::size_t>(column);
                digit.SetDot(column, row, position < line.size() && line[position] == kLit);
            }
        }
        (void)lines.Next(); // the separator line, whatever it holds
    }
    return digits;
}

} // namespace kalivo
