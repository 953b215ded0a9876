/*
 * Holds the spelling of the tool's options in one place, so that parsing, error messages and the
 * generated bash completion compare and print the same text. Being inline constants, they can be
 * included by many sources without clashing.
 */
#pragma once

#include <string_view>

namespace kalivo::cli {

inline constexpr std::string_view kAppDirOption = "--app-dir";
inline constexpr std::string_view kWristappOption = "--wristapp";
inline constexpr std::string_view kDaysOption = "--days";
inline constexpr std::string_view kDigitsOption = "--digits";
inline constexpr std::string_view kLetterJDOption = "--jd";
inline constexpr std::string_view kLetterWNOption = "--wn";
inline constexpr std::string_view kCountOption = "--count";
inline constexpr std::string_view kLanguageOption = "--lang";
inline constexpr std::string_view kLabelsOption = "--labels";
inline constexpr std::string_view kFontOption = "--font";
inline constexpr std::string_view kStyleOption = "--style";
inline constexpr std::string_view kFontFamilyOption = "--font-family";
inline constexpr std::string_view kFontStyleOption = "--font-style";
inline constexpr std::string_view kSizeOption = "--size";
inline constexpr std::string_view kAlignOption = "--align";
inline constexpr std::string_view kListFlag = "--list";
inline constexpr std::string_view kFormatOption = "--format";
inline constexpr std::string_view kJsonFlag = "--json";
// One letter short of --days, and unrelated to it: this one sets the day shown by preview watch,
// while --days gives patterns to patch.
inline constexpr std::string_view kDayOption = "--day";
inline constexpr std::string_view kTimeOption = "--time";

} // namespace kalivo::cli
