#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace kalivo {

// Both pattern files end every line they write with CR LF, the last line included.
inline constexpr std::string_view kPatternLineEnd = "\r\n";

void AppendPatternLine(std::string& out, std::string_view line);

// Splits a text into lines at LF, dropping a CR right before it, so LF and CR LF files read alike.
// Past the end of the text every line is empty: a short file reads as if padded with empty lines.
class TTextLines {
public:
    explicit TTextLines(std::string_view text) : rest_(text) {}

    [[nodiscard]] std::string_view Next();

private:
    std::string_view rest_;
};

// How much of a text a reader of its lines looks at: the first Lines lines, and in each no
// character after the first Width.
struct TLinesNeeded {
    std::size_t Lines = 0;
    std::size_t Width = 0;
};

// Only the first MiB of a pattern file is looked at, whatever it holds: the configurator's own
// files take about a kilobyte, and one without line feeds would otherwise be read to its end.
inline constexpr std::size_t kPatternTextLimit = std::size_t{1} << 20;

// Takes a text piece by piece and keeps only what TLinesNeeded names, so that the kept text reads
// through TTextLines, as far as the reader looks, exactly as the text's first kPatternTextLimit
// bytes do.
class TLeadingLines {
public:
    // The kept text never outgrows its bound, so it is allocated once.
    explicit TLeadingLines(TLinesNeeded needed) : needed_(needed) { kept_.reserve(needed.Lines * (needed.Width + 2)); }

    // False once every needed line has ended or kPatternTextLimit bytes have come: nothing after
    // that matters.
    [[nodiscard]] bool Add(std::string_view piece);
    [[nodiscard]] const std::string& Text() const { return kept_; }

private:
    TLinesNeeded needed_;
    std::string kept_;
    std::size_t linesEnded_ = 0;
    std::size_t lineLength_ = 0; // of the line being taken, as kept
    std::size_t looked_ = 0;     // bytes of the text so far
};

} // namespace kalivo
