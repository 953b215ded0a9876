#include "cli/PatternSources.h"

#include "cli/Arguments.h"
#include "cli/Failures.h"
#include "cli/StandardStreams.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/PatternFileKind.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"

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
        return {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()};
    }
};

[[nodiscard]] TSource ReadSource(const fs::path& path)
{
    TSource source{ReadInputBytes(path), std::nullopt};
    source.Kind = PatternFileKindOf(source.Text());
    return source;
}

[[noreturn]] void ThrowMissing(const fs::path& path, std::string_view block, std::string_view marker)
{
    throw TCommandError(Quoted(path) + " holds " + MissingBlockText(block, marker));
}

[[nodiscard]] DayPatterns DaysOf(const fs::path& path, const TWristappContents& contents)
{
    if (!contents.Days)
        ThrowMissing(path, "day-of-week", kMarkerDays);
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
    return "no complete " + std::string(block) + " block after \"" + std::string(marker) + "\"";
}

void RequireOutNamedAs(TPatternFileKind kind, const fs::path& out)
{
    const TPatternFileKind other = kind == TPatternFileKind::Days ? TPatternFileKind::Digits : TPatternFileKind::Days;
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
    if (!source.Kind)
        return DaysOf(path, ReadWristapp(source.Bytes));
    if (*source.Kind != TPatternFileKind::Days)
        RefuseKind(path, source.Kind, TPatternFileKind::Days);
    return ParseDowPatternFile(source.Text());
}

DigitPatterns DigitsFromSource(const fs::path& path)
{
    const TSource source = ReadSource(path);
    if (!source.Kind)
        return DigitsOf(path, ReadWristapp(source.Bytes));
    if (*source.Kind != TPatternFileKind::Digits)
        RefuseKind(path, source.Kind, TPatternFileKind::Digits);
    return ParseBigPatternFile(source.Text());
}

TSourcePatterns PatternsFromSource(const fs::path& path, bool days, bool digits)
{
    TSourcePatterns patterns;
    if (!days && !digits)
        return patterns;
    const TSource source = ReadSource(path);
    if (source.Kind == TPatternFileKind::Days) {
        if (days)
            patterns.Days = ParseDowPatternFile(source.Text());
    } else if (source.Kind == TPatternFileKind::Digits) {
        if (digits)
            patterns.Digits = ParseBigPatternFile(source.Text());
    } else {
        const TWristappContents contents = ReadWristapp(source.Bytes);
        if (days)
            patterns.Days = DaysOf(path, contents);
        if (digits)
            patterns.Digits = DigitsOf(path, contents);
    }
    return patterns;
}

} // namespace kalivo::cli
