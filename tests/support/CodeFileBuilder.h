/*
 * Joins marker and payload bytes in memory, then writes or reads a whole file in one call,
 * reporting failure through the return value.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Small code files for tests: filler bytes with marked blocks at chosen places.
inline QByteArray Filler(int size)
{
    return QByteArray(size, '\x55');
}

inline QByteArray Block(const char* marker, const QByteArray& bytes)
{
    // The marker ends at its first zero byte.
    return QByteArray(marker) + bytes;
}

inline QByteArray VersionBlock(int major, int minor, int count = 0)
{
    QByteArray bytes;
    // A zero still takes a byte, so VersionBlock(1, 2) is eight bytes: KV10D, 1, 2, 0.
    bytes.append(char(major)).append(char(minor)).append(char(count));
    return Block("KV10D", bytes);
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write also returns false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // An empty result means either an empty file or one that could not be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
