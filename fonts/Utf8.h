#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalivo {

// The code points of UTF-8 text; nullopt for malformed text (overlong forms and surrogates included).
[[nodiscard]] std::optional<std::u32string> FromUtf8(std::string_view text);
[[nodiscard]] std::string ToUtf8(std::u32string_view text);

} // namespace kalivo
