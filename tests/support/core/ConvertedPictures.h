#pragma once

#include "lcd/LcdMatrix.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

// Pictures of patterns made the way another program makes them: by ImageMagick's convert, run as
// a program of its own. None comes from the project's own encoders.

// Under Windows "convert" names the system's disk converter, so ImageMagick is only looked for
// elsewhere, on the search path.
[[nodiscard]] inline bool HaveConvert()
{
#ifdef _WIN32
    return false;
#else
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / "convert";
        std::error_code ignored;
        const std::filesystem::file_status status = std::filesystem::status(candidate, ignored);
        if (end > start && std::filesystem::is_regular_file(status) &&
            (status.permissions() & std::filesystem::perms::others_exec) != std::filesystem::perms::none)
            return true;
        start = end + 1;
    }
    return false;
#endif
}

[[nodiscard]] inline std::string ShellQuoted(const std::string& argument)
{
    std::string quoted = "'";
    for (const char c : argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// ImageMagick draws the dots into OUT (its extension and any "BMP3:"-like prefix choose the format):
// a sheet of 4 x 7 cells on light grey grid lines, or with `onePixel` one pixel a dot, on white.
inline void ConvertDots(const kalivo::TLcdMatrix& dots, bool onePixel, const std::string& out,
                        const std::vector<std::string>& options = {})
{
    const int cellWidth = onePixel ? 1 : 4;
    const int cellHeight = onePixel ? 1 : 7;
    const int border = onePixel ? 0 : 1;
    std::vector<std::string> arguments{
        "-size",
        std::to_string(cellWidth * dots.Columns() + border) + "x" + std::to_string(cellHeight * dots.Rows() + border),
        onePixel ? "xc:white" : "xc:#c8c8c8"};
    const auto fill = [&](const std::string& colour, bool lit) {
        arguments.insert(arguments.end(), {"-fill", colour});
        for (int c = 0; c < dots.Columns(); ++c)
            for (int r = 0; r < dots.Rows(); ++r)
                if (dots.GetDot(c, r) == lit && (lit || !onePixel)) {
                    const int x = c * cellWidth + border;
                    const int y = r * cellHeight + border;
                    arguments.insert(arguments.end(),
                                     {"-draw", "rectangle " + std::to_string(x) + "," + std::to_string(y) + " " +
                                                   std::to_string(x + cellWidth - 1 - border) + "," +
                                                   std::to_string(y + cellHeight - 1 - border)});
                }
    };
    fill("#f0f0e8", false);
    fill("#101010", true);
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(out);
    std::string command = "convert";
    for (const std::string& argument : arguments)
        command += " " + ShellQuoted(argument);
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("convert failed to make " + out);
}
