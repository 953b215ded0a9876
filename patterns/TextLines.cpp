#include "patterns/TextLines.h"

namespace kalivo {

void AppendPatternLine(std::string& out, std::string_view line)
{
    out += line;
    out += kPatternLineEnd;
}

std::string_view TTextLines::Next()
{
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (end != std::string_view::npos && line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace kalivo
