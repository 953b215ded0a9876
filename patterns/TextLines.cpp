#include "patterns/TextLines.h"

#include <utility>

namespace kalivo {

void AppendPatternLine(std::string& out, std::string_view line)
{
    out += line;
    out += kPatternLineEnd;
}

std::string_view TTextLines::Next()
{
    const std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos)
        return std::exchange(rest_, std::string_view());
    const bool carriageReturn = end > 0 && rest_[end - 1] == '\r';
    const std::string_view line(rest_.data(), carriageReturn ? end - 1 : end);
    rest_.remove_prefix(end + 1);
    return line;
}

bool TLeadingLines::Add(std::string_view piece)
{
    // One character past the width is kept, so that a CR ending a line that just fits still goes
    // with its line end; a CR there that ends nothing only drops a character nobody reads.
    const std::size_t keep = needed_.Width + 1;
    piece = piece.substr(0, kPatternTextLimit - looked_);
    looked_ += piece.size();
    while (linesEnded_ < needed_.Lines && !piece.empty()) {
        const std::size_t end = piece.find('\n');
        const std::size_t partSize = end == std::string_view::npos ? piece.size() : end;
        const std::size_t room = keep > lineLength_ ? keep - lineLength_ : 0;
        const std::size_t taken = partSize < room ? partSize : room;
        kept_.append(piece.data(), taken);
        lineLength_ += taken;
        if (end == std::string_view::npos)
            break;
        kept_ += '\n';
        ++linesEnded_;
        lineLength_ = 0;
        piece.remove_prefix(end + 1);
    }
    return linesEnded_ < needed_.Lines && looked_ < kPatternTextLimit;
}

} // namespace kalivo
