#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace kalivo::cli {

inline constexpr std::string_view kToolName = "kalivo-cli";

// The text as the tool prints it: every control character (and a line or paragraph separator) as
// a C-style escape, "\n", "\t", "\x1b", "\u0085", so that a path holding one keeps its line whole.
// Backslashes stay as they are, for Windows paths.
[[nodiscard]] std::string ShownText(std::string_view text);

// Where one command reports: results to Out, problems to Err as one line each, named after the command.
struct TConsole {
    std::ostream& Out;
    std::ostream& Err;
    std::string_view Command;

    void Problem(std::string_view text) const
    {
        Err << kToolName;
        if (!Command.empty())
            Err << ' ' << Command;
        Err << ": " << ShownText(text) << '\n';
    }
    void Line(std::string_view text) const { Out << ShownText(text) << '\n'; }
};

} // namespace kalivo::cli
