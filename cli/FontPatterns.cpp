/*
 * Turns the font options of a command line into dot patterns drawn from an installed font.
 * WantsInstalledFont() tells whether the options ask for one; InstalledFontPatterns() then reads
 * them, opens the font and draws one pattern for each text. Bad values and a lacking build end in
 * TUsageError, a font that is not found in TCommandError, while faults in a drawn pattern are
 * reported without stopping the rest.
 */
#include "cli/FontPatterns.h"

#include "cli/Failures.h"
#include "cli/OptionNames.h"
#include "fonts/FontFit.h"
#include "fonts/FontPlacement.h"
#ifdef KALIVO_INSTALLED_FONTS
#include "fonts/installed/TInstalledFont.h"
#endif

#include <charconv>

namespace kalivo::cli {

namespace {

// As the dialogs start: any threshold lights the same dots in a font drawn without grey, and this
// one is theirs for a font that renders grey anyway.
constexpr int kThreshold = 64;

[[nodiscard]] std::string Quote(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// No value means the size is to be fitted later; a value that is present but unusable throws.
[[nodiscard]] std::optional<int> SizeOption(const TCommandLine& line)
{
    const std::optional<std::string> text = line.Value(kSizeOption);
    if (!text)
        return std::nullopt;
    int size = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), size);
    // from_chars stops quietly at the first character it cannot use, so `end` must be compared
    // too: "12px" parses as 12 with `end` at the p and is refused. Empty text and overflow show up
    // in `error`.
    if (error != std::errc() || end != text->data() + text->size() || size < kSmallestPixelSize
        || size > kLargestPixelSize)
        throw TUsageError(std::string(kSizeOption) + " takes a size in pixels from " + std::to_string(kSmallestPixelSize) +
                          " to " + std::to_string(kLargestPixelSize) + ", not " + Quote(*text));
    return size;
}

[[nodiscard]] TAlignment AlignOption(const TCommandLine& line)
{
    const std::string text = AsciiLower(line.Value(kAlignOption).value_or(std::string(kAlignments.front().Name)));
    // A second spelling that the table lacks, so it is handled before the search.
    if (text == "center")
        return TAlignment::Centred;
    for (const TAlignmentName& alignment : kAlignments)
        if (text == alignment.Name)
            return alignment.Alignment;
    throw TUsageError(std::string(kAlignOption) + " takes centre, left or right, not " + Quote(text));
}

} // namespace

bool WantsInstalledFont(const TCommandLine& line)
{
    for (std::string_view option : {kFontFamilyOption, kFontStyleOption, kSizeOption, kAlignOption})
        if (line.Value(option)) {
            // Size, style and alignment mean nothing without a family, so any of them alone is an
            // error that names the option found.
            if (!line.Value(kFontFamilyOption))
                throw TUsageError(std::string(option) + " needs " + std::string(kFontFamilyOption));
            return true;
        }
    return false;
}

std::vector<TLcdMatrix> InstalledFontPatterns(const TCommandLine& line,
                                              [[maybe_unused]] const std::vector<std::u32string>& texts,
                                              [[maybe_unused]] const TFontTarget& target,
                                              [[maybe_unused]] const TConsole& console)
{
    const std::string family = line.Value(kFontFamilyOption).value_or("");
    // Size and alignment are read ahead of the build switch, so a bad value gets the same message
    // with or without font support.
    [[maybe_unused]] const std::optional<int> size = SizeOption(line);
    [[maybe_unused]] const TAlignment alignment = AlignOption(line);
#ifndef KALIVO_INSTALLED_FONTS
    throw TUsageError(std::string(kFontFamilyOption) + " needs FreeType and fontconfig, which this build of " +
                      std::string(kToolName) + " lacks, so " + Quote(family) + " cannot be drawn");
#else
    std::unique_ptr<TInstalledFont> font;
    try {
        font = TInstalledFont::Open(family, line.Value(kFontStyleOption).value_or(""));
    } catch (const TFontNotFound& error) {
        throw TCommandError(error.what());
    }
    // The size is settled once, before the loop, so all the texts are drawn at the same pixel
    // size.
    const TFontSettings settings{size ? *size : FitPixelSize(*font, target), kThreshold, alignment, 0, 0};
    std::vector<TLcdMatrix> patterns;
    for (const std::u32string& text : texts) {
        TFontPattern pattern = FontPattern(*font, text, target, settings);
        // A faulty pattern is still added below, so the result keeps one pattern per text, in the
        // order of the texts.
        if (const std::string faults = FaultsLine(text, pattern.Faults); !faults.empty())
            console.Problem(faults);
        patterns.push_back(std::move(pattern.Dots));
    }
    return patterns;
#endif
}

} // namespace kalivo::cli
