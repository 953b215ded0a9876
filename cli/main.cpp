// kalivo-cli: the configurator's file work from the command line; see "kalivo-cli --help".
#include "cli/Commands.h"

#include <QCoreApplication>
#include <QStringList>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Qt hands over the arguments as Unicode on every platform; the tool works in UTF-8.
    const QCoreApplication application(argc, argv);
    std::vector<std::string> arguments;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all[i].toStdString());
    return kalivo::cli::RunTool(arguments, std::cout, std::cerr);
}
