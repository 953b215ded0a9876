#pragma once

#include <QByteArray>
#include <QList>

#include <string_view>

// Builds the text of a pattern file from its lines, each followed by the given line end.
[[nodiscard]] inline QByteArray JoinLines(const QList<QByteArray>& lines, const QByteArray& lineEnd = "\r\n")
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + lineEnd;
    return text;
}

[[nodiscard]] inline std::string_view View(const QByteArray& text)
{
    return {text.constData(), static_cast<std::size_t>(text.size())};
}
