// Linked into the crash and fault tests' build of kalivo-cli only. With KALIVO_KILL_AT_CALL=K the
// tool kills itself, as hard as the system allows, just before its K-th file call; with
// KALIVO_FAIL_AT_CALL=K and KALIVO_FAIL_ERROR=N that call fails with the error number N instead;
// with KALIVO_FAIL_RENAMES_FROM=R every rename from the R-th on fails so, putting back included;
// with KALIVO_HOLD_AT_FIRST_READ=MS the first read waits that many milliseconds, its locks held.
// So a test can stop or fail a run at every point of it and look at what is left.
#include "wristapp/FileHandle.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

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

[[nodiscard]] unsigned long Number(const char* name)
{
    const char* text = std::getenv(name);
    return text == nullptr ? 0 : std::stoul(text);
}

[[maybe_unused]] const bool installed = [] {
    const unsigned long killAt = Number("KALIVO_KILL_AT_CALL");
    const unsigned long failAt = Number("KALIVO_FAIL_AT_CALL");
    const unsigned long renamesFrom = Number("KALIVO_FAIL_RENAMES_FROM");
    const unsigned long hold = Number("KALIVO_HOLD_AT_FIRST_READ");
    const int error = static_cast<int>(Number("KALIVO_FAIL_ERROR"));
    if (killAt == 0 && failAt == 0 && renamesFrom == 0 && hold == 0)
        return false;
    kalivo::SetFileCallHookForTests([=, calls = 0ul, renames = 0ul, read = false](kalivo::TFileCall call,
                                                                                  std::size_t&) mutable {
        ++calls;
        if (calls == killAt)
            KillNow();
        if (call == kalivo::TFileCall::Read && !read && hold > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(hold));
        read = read || call == kalivo::TFileCall::Read;
        if (call == kalivo::TFileCall::Rename && renamesFrom > 0 && ++renames >= renamesFrom)
            return error;
        return calls == failAt ? error : 0;
    });
    return true;
}();

} // namespace
