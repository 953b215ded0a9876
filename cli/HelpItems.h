#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalivo::cli {

// A help text as its parts, so that it can be printed at any width and as a manual page. The
// texts are written in blocks apart by blank lines; in a block a line at the margin is part of a
// paragraph, "Usage: " opens usage lines, and a line further in is an entry (a term, then its
// description after two spaces or more, or on the lines below, further in) or indented text.
struct THelpItem {
    enum class TKind { Usage, Paragraph, Entry, Indented };

    TKind Kind = TKind::Paragraph;
    bool StartsBlock = false;   // a blank line comes before it
    std::size_t Indent = 0;     // where its first line starts in the text
    std::string Term;           // an entry's command or option, with its arguments
    std::string Text;           // its words, one space apart
    std::size_t Column = 0;     // where the text puts an entry's description
};

[[nodiscard]] std::vector<THelpItem> HelpItems(std::string_view help);

} // namespace kalivo::cli
