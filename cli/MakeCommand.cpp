// make: day labels in a built-in pixel font, or the big digits of a built-in style, saved as the
// pattern file that saving them would write; make --list shows what there is to choose.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/FontPatterns.h"
#include "cli/OptionNames.h"
#include "cli/PatternSources.h"
#include "cli/StandardStreams.h"
#include "fonts/DayLanguages.h"
#include "fonts/DigitStyles.h"
#include "fonts/Utf8.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

// Compared with decoded characters, not bytes. There is no way to escape it, so a label cannot
// hold a comma.
constexpr char kLabelSeparator = ',';

[[nodiscard]] std::string Quote(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// The options of the other kind have no place in this one.
void RefuseOptions(const TCommandLine& line, std::initializer_list<std::string_view> options, std::string_view kind)
{
    for (std::string_view option : options)
        if (line.Value(option))
            throw TUsageError("make " + std::string(kind) + " takes no " + std::string(option));
}

// Splits after decoding, so that each element of a label is one character however many bytes it
// takes in UTF-8. Nothing is trimmed: a space after a comma becomes part of the next label.
[[nodiscard]] TDayLabels LabelsOption(std::string_view text)
{
    const std::optional<std::u32string> points = FromUtf8(text);
    if (!points)
        throw TUsageError("the labels " + Quote(text) + " are not UTF-8 text");
    // Starting with one empty part makes the parts one more than the commas: six commas give seven
    // labels. Empty labels are kept, so "SO,,DI" has three parts and a comma at the end adds
    // another.
    std::vector<std::u32string> parts(1);
    for (const char32_t point : *points) {
        if (point == kLabelSeparator)
            parts.emplace_back();
        else
            parts.back() += point;
    }
    // Has to come before the move below, which writes as many labels as there are parts into an
    // array of fixed size.
    if (parts.size() != kDayCount)
        throw TUsageError(std::string(kLabelsOption) + " takes seven labels separated by commas, Sunday first, not " +
                          Quote(text));
    TDayLabels labels;
    std::move(parts.begin(), parts.end(), labels.begin());
    return labels;
}

// The font that --font names; nullptr without it.
[[nodiscard]] const TLetterFont* FontOption(const TCommandLine& line)
{
    const std::optional<std::string> font = line.Value(kFontOption);
    if (!font)
        return nullptr;
    if (*font == "2")
        return &TwoLetterFont();
    if (*font == "3")
        return &ThreeLetterFont();
    throw TUsageError(std::string(kFontOption) + " takes 2 or 3, not " + Quote(*font));
}

// One label that does not fit two letters puts all seven in the three-letter font, so a set never
// mixes fonts. Whether the labels fit that font is not tested here; DayPatternFile catches the
// TDayLabelError for labels that cannot be drawn.
[[nodiscard]] const TLetterFont& SmallestFontFor(const TDayLabels& labels)
{
    const bool twoFit = std::all_of(labels.begin(), labels.end(),
                                    [](const std::u32string& label) { return FitsDay(TwoLetterFont(), label); });
    return twoFit ? TwoLetterFont() : ThreeLetterFont();
}

// The code is lowered first, so "DE" finds the same language as "de". An unknown code is a
// TCommandError that points to --list, not a usage error.
[[nodiscard]] const TDayLanguage& LanguageOption(std::string_view code)
{
    const TDayLanguage* language = FindDayLanguage(AsciiLower(code));
    if (!language)
        throw TCommandError("unknown language " + Quote(code) + "; " + std::string(kToolName) + " make " +
                            std::string(kListFlag) + " lists them");
    return *language;
}

// Copies a vector into the fixed array that the file formatters take. The vector must not hold
// more patterns than the array has places; the callers pass one text for each day or digit.
template <typename TPatterns>
[[nodiscard]] TPatterns Fixed(const std::vector<TLcdMatrix>& patterns)
{
    TPatterns fixed;
    std::copy(patterns.begin(), patterns.end(), fixed.begin());
    return fixed;
}

// An installed font takes the labels as given, or the language's of two letters, as "Day labels..." does.
[[nodiscard]] std::string InstalledFontDays(const TCommandLine& line, const std::optional<std::string>& code,
                                            const std::optional<std::string>& list, const TConsole& console)
{
    if (line.Value(kFontOption))
        throw TUsageError("give " + std::string(kFontOption) + " or " + std::string(kFontFamilyOption) + ", not both");
    // DayPatternFile has made sure that exactly one of code and list is set, so list can be read
    // when code is empty. TwoLetterFont only selects the language's two-letter labels here; the
    // drawing is done in the installed font.
    const TDayLabels labels = code ? LabelsFor(LanguageOption(*code), TwoLetterFont()) : LabelsOption(*list);
    const std::vector<std::u32string> texts(labels.begin(), labels.end());
    return FormatDowPatternFile(Fixed<DayPatterns>(InstalledFontPatterns(line, texts, kDayLabelTarget, console)));
}

// Settles which options go together before anything is drawn: --lang and --labels exclude each
// other and one is required, for built-in and installed fonts alike. InstalledFontDays relies on
// this.
[[nodiscard]] std::string DayPatternFile(const TCommandLine& line, const TConsole& console)
{
    RefuseOptions(line, {kStyleOption}, "days");
    const std::optional<std::string> code = line.Value(kLanguageOption);
    const std::optional<std::string> list = line.Value(kLabelsOption);
    if (code && list)
        throw TUsageError("give " + std::string(kLanguageOption) + " or " + std::string(kLabelsOption) + ", not both");
    if (!code && !list)
        throw TUsageError("missing " + std::string(kLanguageOption) + " or " + std::string(kLabelsOption));
    if (WantsInstalledFont(line))
        return InstalledFontDays(line, code, list, console);
    const TLetterFont* font = FontOption(line);
    try {
        if (code) {
            const TDayLanguage& language = LanguageOption(*code);
            // The same font selects the language's labels and draws them, so their length suits
            // it: --font 3 takes the three-letter abbreviations, and no --font the two-letter
            // ones.
            const TLetterFont& chosen = font ? *font : TwoLetterFont();
            return FormatDowPatternFile(DayLabelPatterns(chosen, LabelsFor(language, chosen)));
        }
        const TDayLabels labels = LabelsOption(*list);
        return FormatDowPatternFile(DayLabelPatterns(font ? *font : SmallestFontFor(labels), labels));
    } catch (const TDayLabelError& error) {
        throw TCommandError(error.what());
    }
}

// A digit style and an installed font are two sources for the same ten patterns, so exactly one
// must be given. The installed font is looked at first, since --style is required only without it.
[[nodiscard]] std::string DigitPatternFile(const TCommandLine& line, const TConsole& console)
{
    RefuseOptions(line, {kLanguageOption, kLabelsOption, kFontOption}, "digits");
    const std::optional<std::string> name = line.Value(kStyleOption);
    if (WantsInstalledFont(line)) {
        if (name)
            throw TUsageError("give " + std::string(kStyleOption) + " or " + std::string(kFontFamilyOption) + ", not both");
        // The position in this list is the digit's place in the pattern file, so the order must
        // stay 0 to 9.
        const std::vector<std::u32string> texts{U"0", U"1", U"2", U"3", U"4", U"5", U"6", U"7", U"8", U"9"};
        return FormatBigPatternFile(Fixed<DigitPatterns>(InstalledFontPatterns(line, texts, kDigitTarget, console)));
    }
    if (!name)
        throw TUsageError("missing " + std::string(kStyleOption));
    const TDigitStyle* style = FindDigitStyle(AsciiLower(*name));
    if (!style)
        throw TCommandError("unknown digit style " + Quote(*name) + "; " + std::string(kToolName) + " make " +
                            std::string(kListFlag) + " lists them");
    return FormatBigPatternFile(StyleDigits(*style));
}

// The labels one after the other, each padded to the font's width so that the columns line up.
[[nodiscard]] std::string LabelColumns(const TDayLabels& labels, int width)
{
    std::string text;
    for (const std::u32string& label : labels) {
        if (!text.empty())
            text += ' ';
        // The min keeps the unsigned subtraction from wrapping when a label is longer than the
        // width: for width 2 and 3 letters it gives 2 - 2 = 0 spaces. Letters are counted before
        // the conversion to UTF-8, so a letter of two bytes still takes one column.
        text += ToUtf8(label) + std::string(static_cast<std::size_t>(width) - std::min(label.size(), std::size_t(width)), ' ');
    }
    return text;
}

void List(const TConsole& console)
{
    console.Line("Languages (" + std::string(kLanguageOption) + "), Sunday first, in the fonts of 2 and of 3 letters:");
    for (const TDayLanguage& language : DayLanguages()) {
        std::string name(language.Name);
        // Pads short names to 11 so that the labels line up; without the max, resize would cut a
        // longer name.
        name.resize(std::max<std::size_t>(name.size(), 11), ' ');
        console.Line("  " + std::string(language.Code) + "  " + name + LabelColumns(LabelsFor(language, TwoLetterFont()), 2) +
                     "   " + LabelColumns(LabelsFor(language, ThreeLetterFont()), 3));
    }
    console.Line("Digit styles (" + std::string(kStyleOption) + "):");
    for (const TDigitStyle& style : DigitStyles())
        console.Line("  " + std::string(style.Name));
}

} // namespace

// Writes OUT as the last step, after every check and all the drawing, so an error thrown on the
// way leaves an existing OUT as it was.
int RunMake(const TCommandLine& line, const TConsole& console)
{
    // Handled first because a listing has no kind and no OUT, which the check for two arguments
    // below would demand.
    if (line.Flag(kListFlag)) {
        RequirePositionals(line, 0, 0, "nothing");
        if (!line.Options.empty())
            throw TUsageError(std::string(kListFlag) + " takes no other option");
        List(console);
        return kExitSuccess;
    }
    RequirePositionals(line, 2, 2, "days or digits, and OUT");
    const std::string& kind = line.Positionals[0];
    if (kind != "days" && kind != "digits")
        throw TUsageError("make takes days, digits or " + std::string(kListFlag) + ", not " + Quote(kind));
    const fs::path out = PathFromUtf8(line.Positionals[1]);
    // Checked before the patterns are made, so a wrong name for OUT is refused before an installed
    // font is drawn and its faults are reported.
    RequireOutNamedAs(kind == "days" ? TPatternFileKind::Days : TPatternFileKind::Digits, out);
    const std::string text = kind == "days" ? DayPatternFile(line, console) : DigitPatternFile(line, console);
    WriteOutput(out, text, console.Out);
    return kExitSuccess;
}

} // namespace kalivo::cli
