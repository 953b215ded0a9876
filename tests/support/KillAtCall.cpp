// Linked into the crash tests' build of kalivo-cli only: with KALIVO_KILL_AT_CALL=K the tool kills
// itself, as hard as the system allows, just before its K-th file call, so that a test can stop a
// run at every point of it and look at what is left.
#include "wristapp/FileHandle.h"

#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#endif

namespace {

// The exit status a test reads as killed on Windows, where no signal says so.
constexpr unsigned kKilledStatus = 137;

[[noreturn]] void KillNow()
{
#ifdef _WIN32
    TerminateProcess(GetCurrentProcess(), kKilledStatus);
#else
    std::raise(SIGKILL);
#endif
    std::abort();
}

[[maybe_unused]] const bool installed = [] {
    const char* text = std::getenv("KALIVO_KILL_AT_CALL");
    if (text == nullptr)
        return false;
    const unsigned long killAt = std::stoul(text);
    kalivo::SetFileCallHookForTests([killAt, calls = 0ul](kalivo::TFileCall, std::size_t&) mutable {
        if (++calls == killAt)
            KillNow();
        return 0;
    });
    return true;
}();

} // namespace
