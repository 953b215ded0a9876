// kalivo-cli-docs MANPAGE COMPLETION: writes the tool's manual page (roff) and its bash completion,
// both made from the help texts and the command table that the tool itself parses and prints.
#include "cli/Completion.h"
#include "cli/ManPage.h"
#include "wristapp/FileIo.h"

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: kalivo-cli-docs MANPAGE COMPLETION\n";
        return 2;
    }
    try {
        kalivo::ReplaceFile(argv[1], kalivo::cli::ManPage());
        kalivo::ReplaceFile(argv[2], kalivo::cli::Completion());
    } catch (const std::exception& error) {
        std::cerr << "kalivo-cli-docs: " << error.what() << '\n';
        return 2;
    }
    return 0;
}
