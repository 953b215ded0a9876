// kalivo-cli: the configurator's file work from the command line; see "kalivo-cli --help".
#include "cli/Commands.h"

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

[[nodiscard]] std::string Utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// The console shows the tool's UTF-8 for as long as it runs, and its own code page again after.
class TUtf8Console {
public:
    TUtf8Console() : previous_(GetConsoleOutputCP()) { SetConsoleOutputCP(CP_UTF8); }
    TUtf8Console(const TUtf8Console&) = delete;
    TUtf8Console& operator=(const TUtf8Console&) = delete;
    ~TUtf8Console() { SetConsoleOutputCP(previous_); }

private:
    UINT previous_;
};

} // namespace

// The arguments arrive as UTF-16, so every path and letter survives whatever the code page.
int wmain(int argc, wchar_t* argv[])
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(Utf8(argv[i]));
    // Lines end in a bare line feed as on every other system, so output is the same bytes everywhere;
    // a file piped in or out through "-" passes byte for byte.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const TUtf8Console console;
    kalivo::cli::TDescriptorOutput output(_fileno(stdout));
    return kalivo::cli::RunTool(arguments, output, std::cerr);
}

#else

#include <csignal>

#include <unistd.h>

// The arguments are taken as the UTF-8 they are on these systems.
int main(int argc, char* argv[])
{
    // Output into a pipe whose reader has gone fails as a write, reported as any other failure,
    // instead of ending the tool at once.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    kalivo::cli::TDescriptorOutput output(STDOUT_FILENO);
    return kalivo::cli::RunTool(arguments, output, std::cerr);
}

#endif
