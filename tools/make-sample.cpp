// kalivo-make-sample DIR: writes the sample template set into DIR/Kalivo and installs the
// wristapp generated from it into DIR. Prints nothing but errors, and its usage when asked.

#include "tools/SampleSet.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

constexpr int kFailure = 2;

constexpr std::string_view kUsage =
    R"(Usage: kalivo-make-sample DIR

Writes the sample template set into DIR/Kalivo and installs the wristapp generated from it for
all ten watches into DIR, so that the configurator and kalivo-cli can be tried without the real
templates. A folder whose name begins with "-" is given as "./-name".
)";

} // namespace

int main(int argc, char* argv[])
{
    const std::string_view argument = argc == 2 ? argv[1] : "";
    if (argument == "--help" || argument == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // An option the tool does not know is a mistake, never the name of a folder to make.
    if (argc != 2 || argument.starts_with('-')) {
        std::cerr << "usage: kalivo-make-sample DIR; see kalivo-make-sample --help\n";
        return kFailure;
    }
    try {
        kalivo::InstallSampleSet(std::filesystem::path(argv[1]));
    } catch (const std::exception& error) {
        std::cerr << "kalivo-make-sample: " << error.what() << '\n';
        return kFailure;
    }
    return 0;
}
