#pragma once

#include "FuzzSupport.h"
#include "patterns/TextLines.h"

#include <string_view>

// Loading reads a pattern file piece by piece and keeps only what its format looks at; that must
// load the same as the whole text, wherever the pieces end.
template <class Patterns>
void CheckLeadingLines(std::string_view text, kalivo::TLinesNeeded needed, Patterns (*parse)(std::string_view),
                       const Patterns& whole)
{
    const std::size_t pieceSize = text.empty() ? 1 : 1 + static_cast<unsigned char>(text.front());
    kalivo::TLeadingLines lines(needed);
    for (std::size_t at = 0; at < text.size() && lines.Add(text.substr(at, pieceSize)); at += pieceSize) {
    }
    Require(lines.Text().size() <= needed.Lines * (needed.Width + 2), "only the needed lines are kept");
    Require(parse(lines.Text()) == whole, "the kept lines load as the whole text does");
}
