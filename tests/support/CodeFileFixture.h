#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <initializer_list>
#include <string_view>

// Code files for the tests, built byte by byte in the test's own temporary folder.

[[nodiscard]] inline QByteArray Text(std::string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

[[nodiscard]] inline QByteArray Raw(std::initializer_list<int> bytes)
{
    QByteArray raw;
    for (int byte : bytes)
        raw += static_cast<char>(byte);
    return raw;
}

// Bytes that differ from their neighbours and never spell a marker, so a shifted or stray write shows.
[[nodiscard]] inline QByteArray Filler(int size, int seed = 0)
{
    QByteArray filler(size, 0);
    for (int i = 0; i < size; ++i)
        filler[i] = static_cast<char>(((i + seed) * 37 + 11) % 64);
    return filler;
}

// A marker followed by its block's bytes.
[[nodiscard]] inline QByteArray Block(std::string_view marker, const QByteArray& bytes)
{
    return Text(marker) + bytes;
}

[[nodiscard]] inline QByteArray VersionBlock(int major, int minor, int count = 0)
{
    return Block("KV10D", Raw({major, minor, count}));
}

[[nodiscard]] inline std::filesystem::path PathOf(const QString& fileName)
{
    return std::filesystem::path(fileName.toStdU16String());
}

inline std::filesystem::path WriteCodeFile(const QTemporaryDir& dir, const QByteArray& bytes,
                                                         const QString& name = QStringLiteral("code.bin"))
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(file.fileName()));
    return PathOf(file.fileName());
}

[[nodiscard]] inline QByteArray ReadCodeFile(const std::filesystem::path& path)
{
    QFile file(QString::fromStdU16String(path.u16string()));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read back %s", qPrintable(file.fileName()));
    return file.readAll();
}
