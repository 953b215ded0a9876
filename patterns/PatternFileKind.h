#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/TextLines.h"

namespace kalivo {

enum class TPatternFileKind { Days, Digits };

// What a text is as a pattern file, told by its content alone, never by a name: the header line
// ("GDW2", "GBD1") where there is one, else the shape of its lines: a day file of version 1 begins
// with Sunday's twelve fields of hex digits, a big-digit file holds rows of "#" and "." below its
// first line, whatever that line holds. nullopt: neither kind.
[[nodiscard]] std::optional<TPatternFileKind> PatternFileKindOf(std::string_view text);

// All that PatternFileKindOf and the readers of both kinds look at, so that one read serves each.
inline constexpr TLinesNeeded kPatternFileLinesNeeded{std::max(kDowLinesNeeded.Lines, kBigLinesNeeded.Lines),
                                                      std::max(kDowLinesNeeded.Width, kBigLinesNeeded.Width)};

// The kind as messages name it: "day-of-week pattern file", "big-digit pattern file".
[[nodiscard]] std::string_view PatternFileKindName(TPatternFileKind kind);

// The file name's extension each kind is saved under: ".gdw", ".gbd".
[[nodiscard]] std::string_view PatternFileExtension(TPatternFileKind kind);

} // namespace kalivo
