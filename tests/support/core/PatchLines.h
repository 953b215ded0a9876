#pragma once

#include <string>

// The message-list lines of a complete patch, in their order: days, julian date letter, week
// number letter, count, digits.
namespace patch_line {
inline const std::string kDays = "[i] Common part patched with custom Day of week :-)";
inline const std::string kJulian = "[i] Common part patched with custom Julian date letter :-)";
inline const std::string kWeek = "[i] Common part patched with custom Week number letter :-)";
inline const std::string kCount = "[i] Common part patched with the number selected watch :-)";
inline const std::string kDigits = "[i] Big digit watch patched :-)";
} // namespace patch_line
