#pragma once

#include <filesystem>
#include <string>

#include <QString>

// The core speaks std::filesystem::path and UTF-8; the windows speak QString.
[[nodiscard]] inline std::filesystem::path ToPath(const QString& text)
{
    return std::filesystem::path(text.toStdU16String());
}

// A path as the boxes show it: between double quotes.
[[nodiscard]] inline QString Quoted(const QString& path)
{
    return u'"' + path + u'"';
}

[[nodiscard]] inline QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}
