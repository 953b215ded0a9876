#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalivo::cli {

// The Windows-1252 byte of a letter option's value: exactly one UTF-8 character that the watch
// character table holds. Throws TUsageError naming the option otherwise.
[[nodiscard]] std::uint8_t LetterOptionChar(std::string_view option, std::string_view utf8);

// The character a letter code shows, in UTF-8; nullopt for a filler code or one beyond the table.
[[nodiscard]] std::optional<std::string> LetterCharacter(std::uint8_t code);

// How a letter code reads back, for people: the character in UTF-8 and its code, or only the code
// when it shows no character of the table (a filler code, or one beyond the table).
[[nodiscard]] std::string DescribeLetterCode(std::uint8_t code);

} // namespace kalivo::cli
