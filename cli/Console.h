#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace kalivo::cli {

inline constexpr std::string_view kToolName = "kalivo-cli";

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
        Err << ": " << text << '\n';
    }
    void Line(std::string_view text) const { Out << text << '\n'; }
};

} // namespace kalivo::cli
