#pragma once

#include <stdexcept>

namespace kalivo::cli {

inline constexpr int kExitSuccess = 0;
// The command ran, but the wristapp, or a block of it that patch was to patch, was not patched.
inline constexpr int kExitNotPatched = 1;
// Bad usage or any error; nothing was written (what was replaced before the error is put back).
inline constexpr int kExitFailure = 2;
// Putting files back after an error failed too: a line for each file says which bytes it holds.
inline constexpr int kExitPutBackFailed = 3;

// The command line itself is wrong: an unknown option, a missing or extra argument, a bad value.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An input file or its content cannot serve the command.
class TCommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kalivo::cli
