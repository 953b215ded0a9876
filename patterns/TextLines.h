#pragma once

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

} // namespace kalivo
