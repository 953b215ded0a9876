// kalivo-make-sample DIR: writes the sample template set into DIR/Kalivo and installs the
// wristapp generated from it into DIR. Prints nothing but errors, and its usage when asked.

#include "tools/SampleSet.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr int kFailure = 2;

constexpr std::string_view kUsage =
    R"(Usage: kalivo-make-sample DIR

Writes the sample template set into DIR/Kalivo and installs the wristapp generated from it for
all ten watches into DIR, so that the configurator and kalivo-cli can be tried without the real
templates. A folder whose name begins with "-" is given as "./-name".
)";

// The one argument as the system gives it, so that a folder's name keeps every letter.
int Run(int argc, const std::filesystem::path& argument)
{
    if (argument == "--help" || argument == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // An option the tool does not know is a mistake, never the name of a folder to make.
    if (argc != 2 || argument.native().starts_with('-')) {
        std::cerr << "usage: kalivo-make-sample DIR; see kalivo-make-sample --help\n";
        return kFailure;
    }
    try {
        kalivo::InstallSampleSet(argument);
    } catch (const std::exception& error) {
        std::cerr << "kalivo-make-sample: " << error.what() << '\n';
        return kFailure;
    }
    return 0;
}

} // namespace

#ifdef _WIN32
// The arguments arrive as UTF-16, whatever the code page.
int wmain(int argc, wchar_t* argv[])
{
    // Lines end in a bare line feed, as on every other system and in kalivo-cli's output.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return Run(argc, argc == 2 ? argv[1] : L"");
}
#else
int main(int argc, char* argv[])
{
    return Run(argc, argc == 2 ? argv[1] : "");
}
#endif
