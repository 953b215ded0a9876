/*
 * Reads day and digit patterns from the files a command names, which may be pattern files,
 * patterns as text or code files. The FromSource functions read a file once into a TSource and
 * tell its form by content: text of patterns first, then the kind of pattern file, and a code file
 * when neither fits. The other readers expect one form. What does not suit the request ends in a
 * TCommandError that quotes the path and says what was found.
 */
#include "cli/PatternSources.h"

#include "cli/Arguments.h"
#include "cli/Failures.h"
#include "cli/StandardStreams.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/PatternAsText.h"
#include "patterns/PatternFileKind.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

[[nodiscard]] std::string KindName(TPatternFileKind kind)
{
    return std::string(PatternFileKindName(kind));
}

[[noreturn]] void RefuseKind(const fs::path& path, std::optional<TPatternFileKind> found, TPatternFileKind wanted)
{
    // This throw also guards the line below, which reads the kind found.
    if (!found)
        throw TCommandError(Quoted(path) + " is neither a " + KindName(TPatternFileKind::Days) + " nor a " +
                            KindName(TPatternFileKind::Digits));
    throw TCommandError(Quoted(path) + " is a " + KindName(*found) + ", not a " + KindName(wanted));
}

// The pattern file's text as far as either reader looks, once its content shows the kind wanted.
[[nodiscard]] std::string PatternText(const fs::path& path, TPatternFileKind wanted)
{
    std::string text = ReadInputLines(path, kPatternFileLinesNeeded);
    const std::optional<TPatternFileKind> kind = PatternFileKindOf(text);
    // An empty optional equals no kind, so a file that is not recognised is refused here too.
    if (kind != wanted)
        RefuseKind(path, kind, wanted);
    return text;
}

// A source's bytes, read once, and what they are as a pattern file (nullopt: a code file).
struct TSource {
    std::vector<std::uint8_t> Bytes;
    std::optional<TPatternFileKind> Kind;

    [[nodiscard]] std::string_view Text() const
    {
        // A view into Bytes, good only while the source lives and its bytes stay unchanged.
        return {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()};
    }
};

[[nodiscard]] TSource ReadSource(const fs::path& path)
{
    TSource source{ReadInputBytes(path), std::nullopt};
    // Set once Bytes is filled, because Text looks at the member.
    source.Kind = PatternFileKindOf(source.Text());
    return source;
}

[[noreturn]] void ThrowMissing(const fs::path& path, std::string_view block, std::string_view marker)
{
    throw TCommandError(Quoted(path) + " holds " + MissingBlockText(block, marker));
}

// The patterns of a source that is text of patterns, as "Copy as text" and export to ".txt" give
// them: plain text with a line of bytes, which no pattern file has. None for any other source.
// Text of other patterns is refused, naming what it holds.
[[nodiscard]] bool IsPatternText(const TSource& source)
{
    // Only tab, line feed, carriage return and 0x20 to 0x7E pass; a single 0x00 or 0x80 rules the
    // source out. An empty source passes here but fails the search for "bytes:" below.
    const bool plainText = std::all_of(source.Bytes.begin(), source.Bytes.end(), [](std::uint8_t b) {
        return b == '\n' || b == '\r' || b == '\t' || (b >= 0x20 && b < 0x7F);
    });
    const std::string_view text = source.Text();
    // The word counts only at the start of a line, either the first or one after a newline.
    return plainText && (text.starts_with("bytes:") || text.find("\nbytes:") != std::string_view::npos);
}

// Whether text of patterns holds digits rather than days.
[[nodiscard]] bool HoldsDigits(const TSource& source)
{
    // Parsing at the digits' size is the test, and its result is dropped. Malformed text fails it
    // as well and so counts as days.
    try {
        (void)ParsePatternText(source.Text(), kDigitColumns, kDigitRows);
        return true;
    } catch (const TPatternTextError&) {
        return false;
    }
}

template <class Patterns>
[[nodiscard]] std::optional<Patterns> PatternsOfText(const fs::path& path, const TSource& source, int columns, int rows,
                                                     std::string_view what)
{
    // Empty means "not this form, try the next"; text of patterns that does not fit throws
    // instead.
    if (!IsPatternText(source))
        return std::nullopt;
    const std::string_view text = source.Text();
    Patterns patterns;
    const std::string wanted = std::to_string(patterns.size()) + " " + std::string(what);
    std::vector<TLcdMatrix> read;
    try {
        read = ParsePatternText(text, columns, rows);
    } catch (const TPatternTextError& error) {
        throw TCommandError(Quoted(path) + " holds " + error.what() + ", not the " + wanted);
    }
    // The count must match exactly before the copy, as patterns has a fixed size and std::copy
    // would write past its end.
    if (read.size() != patterns.size())
        throw TCommandError(Quoted(path) + " holds " + std::to_string(read.size()) + " patterns of " +
                            std::to_string(columns) + " x " + std::to_string(rows) + " dots, not the " + wanted);
    std::copy(read.begin(), read.end(), patterns.begin());
    return patterns;
}

[[nodiscard]] DayPatterns DaysOf(const fs::path& path, const TWristappContents& contents)
{
    if (!contents.Days)
        ThrowMissing(path, "day-of-week", kMarkerDays);
    // Returned as a copy, since callers pass contents that may be a temporary.
    return *contents.Days;
}

[[nodiscard]] DigitPatterns DigitsOf(const fs::path& path, const TWristappContents& contents)
{
    if (!contents.Digits)
        ThrowMissing(path, "big-digit", kMarkerDigits);
    return *contents.Digits;
}

} // namespace

std::string MissingBlockText(std::string_view block, std::string_view marker)
{
    // Worded to follow "holds" in a sentence; the patch command joins several of these with
    // commas.
    return "no complete " + std::string(block) + " block after \"" + std::string(marker) + "\"";
}

void RequireOutNamedAs(TPatternFileKind kind, const fs::path& out)
{
    const TPatternFileKind other = kind == TPatternFileKind::Days ? TPatternFileKind::Digits : TPatternFileKind::Days;
    // Only the other kind's extension is refused. Any further name, or one without an extension,
    // passes.
    if (LowerExtension(out) == PatternFileExtension(other))
        throw TCommandError(Quoted(out) + " is named as a " + KindName(other) + " (" +
                            std::string(PatternFileExtension(other)) + ") but would be a " + KindName(kind) +
                            ": name it " + std::string(PatternFileExtension(kind)));
}

DayPatterns ReadDayPatternFile(const fs::path& path)
{
    return ParseDowPatternFile(PatternText(path, TPatternFileKind::Days));
}

DigitPatterns ReadBigPatternFile(const fs::path& path)
{
    return ParseBigPatternFile(PatternText(path, TPatternFileKind::Digits));
}

TWristappContents ReadCodeFile(const fs::path& path)
{
    // A block that is absent is no error yet; DaysOf and DigitsOf throw when it is asked for.
    return ReadWristapp(ReadInputBytes(path));
}

DayPatterns DaysFromCodeFile(const fs::path& path)
{
    return DaysOf(path, ReadCodeFile(path));
}

DigitPatterns DigitsFromCodeFile(const fs::path& path)
{
    return DigitsOf(path, ReadCodeFile(path));
}

DayPatterns DaysFromSource(const fs::path& path)
{
    const TSource source = ReadSource(path);
    // Comes before the test of Kind, which knows pattern files only: text of patterns would
    // otherwise be searched for a code file's blocks and refused.
    if (std::optional<DayPatterns> days = PatternsOfText<DayPatterns>(path, source, kDayColumns, kDayRows, "days"))
        return *days;
    if (!source.Kind)
        return DaysOf(path, ReadWristapp(source.Bytes));
    if (*source.Kind != TPatternFileKind::Days)
        RefuseKind(path, source.Kind, TPatternFileKind::Days);
    return ParseDowPatternFile(source.Text());
}

DigitPatterns DigitsFromSource(const fs::path& path)
{
    const TSource source = ReadSource(path);
    if (std::optional<DigitPatterns> digits =
            PatternsOfText<DigitPatterns>(path, source, kDigitColumns, kDigitRows, "digits"))
        return *digits;
    // No kind means a code file at this point, as text of patterns has already returned.
    if (!source.Kind)
        return DigitsOf(path, ReadWristapp(source.Bytes));
    if (*source.Kind != TPatternFileKind::Digits)
        RefuseKind(path, source.Kind, TPatternFileKind::Digits);
    return ParseBigPatternFile(source.Text());
}

TSourcePatterns PatternsFromSource(const fs::path& path, bool days, bool digits)
{
    TSourcePatterns patterns;
    // With nothing asked for, the file is not even opened.
    if (!days && !digits)
        return patterns;
    const TSource source = ReadSource(path);
    if (IsPatternText(source)) {
        // Text holds one kind, like a pattern file; the other kind stays empty.
        if (days && !HoldsDigits(source))
            patterns.Days = PatternsOfText<DayPatterns>(path, source, kDayColumns, kDayRows, "days");
        // When the text holds the kind not asked for, both results stay empty and nothing is
        // thrown, so the caller has to check what it got.
        if (digits && HoldsDigits(source))
            patterns.Digits = PatternsOfText<DigitPatterns>(path, source, kDigitColumns, kDigitRows, "digits");
        return patterns;
    }
    // Unlike DaysFromSource, a pattern file of the other kind is not refused here; its patterns
    // are left out.
    if (source.Kind == TPatternFileKind::Days) {
        if (days)
            patterns.Days = ParseDowPatternFile(source.Text());
    } else if (source.Kind == TPatternFileKind::Digits) {
        if (digits)
            patterns.Digits = ParseBigPatternFile(source.Text());
    } else {
        // A code file can give both kinds from one reading, but each kind asked for must be there:
        // if days are found and digits are not, the call throws and returns neither.
        const TWristappContents contents = ReadWristapp(source.Bytes);
        if (days)
            patterns.Days = DaysOf(path, contents);
        if (digits)
            patterns.Digits = DigitsOf(path, contents);
    }
    return patterns;
}

} // namespace kalivo::cli
