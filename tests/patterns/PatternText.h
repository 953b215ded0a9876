#pragma once

#include <string>
#include <vector>

// Builds the text of a pattern file from its lines, each followed by the given line end.
[[nodiscard]] inline std::string JoinLines(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    return text;
}

// The text split at each LF; the LF itself is dropped, a CR before it kept.
[[nodiscard]] inline std::vector<std::string> SplitAtLf(const std::string& text)
{
    std::vector<std::string> lines{std::string()};
    for (const char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

[[nodiscard]] inline std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

[[nodiscard]] inline std::vector<std::string> operator+(std::vector<std::string> left, const std::vector<std::string>& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}
