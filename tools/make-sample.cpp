// kalivo-make-sample DIR: writes the sample template set into DIR/Kalivo and installs the
// wristapp generated from it into DIR. Prints nothing but errors.

#include "tools/SampleSet.h"

#include <exception>
#include <filesystem>
#include <iostream>

namespace {
constexpr int kFailure = 2;
}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: kalivo-make-sample DIR\n";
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
