#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <array>
#include <filesystem>

// Templates for the generation tests: 18 records back to back, record k being its size word
// followed by the byte RecordFill(k), so a record copied from the wrong place shows.

inline constexpr int kRecords = 18;
using RecordSizes = std::array<int, kRecords>;

[[nodiscard]] inline char RecordFill(int record) { return static_cast<char>(0xA0 + record); }

[[nodiscard]] inline int U16(const QByteArray& bytes, int offset)
{
    return static_cast<quint8>(bytes.at(offset)) | static_cast<quint8>(bytes.at(offset + 1)) << 8;
}

inline void PutU16(QByteArray& bytes, int offset, int value)
{
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8 & 0xFF);
}

[[nodiscard]] inline QByteArray RecordBytes(int record, int size)
{
    QByteArray bytes(size, RecordFill(record));
    PutU16(bytes, 0, size);
    return bytes;
}

[[nodiscard]] inline int RoundUp64(int size) { return (size + 63) / 64 * 64; }

// Header, address table, records, then zeros up to the next multiple of 64.
[[nodiscard]] inline QByteArray CodeTemplate(const RecordSizes& sizes)
{
    QByteArray code(7 + 2 * kRecords, 0);
    int address = 2 * kRecords;
    QByteArray records;
    for (int k = 0; k < kRecords; ++k) {
        PutU16(code, 7 + 2 * k, address);
        records += RecordBytes(k, sizes[static_cast<std::size_t>(k)]);
        address += sizes[static_cast<std::size_t>(k)];
    }
    code += records;
    const int databaseSize = static_cast<int>(code.size());
    code.append(RoundUp64(databaseSize) - databaseSize, '\0');
    PutU16(code, 0, static_cast<int>(code.size()));
    PutU16(code, 2, databaseSize);
    code[4] = 2;
    PutU16(code, 5, kRecords);
    return code;
}

// The sizes of the worked example: common 100, states 10, analog 30, big time 50.
[[nodiscard]] inline RecordSizes WorkedSizes()
{
    return {100, 10, 10, 10, 10, 10, 10, 10, 30, 40, 50, 20, 20, 20, 20, 20, 20, 20};
}

[[nodiscard]] inline RecordSizes DistinctSizes()
{
    RecordSizes sizes{};
    for (int k = 0; k < kRecords; ++k)
        sizes[static_cast<std::size_t>(k)] = 12 + 3 * k;
    return sizes;
}

// Byte i is 0x10 + i, so every byte is told apart from its neighbours.
[[nodiscard]] inline QByteArray ParameterTemplate(int length)
{
    QByteArray bytes(length, 0);
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(0x10 + i);
    return bytes;
}

[[nodiscard]] inline std::filesystem::path PathOf(const QString& fileName)
{
    return std::filesystem::path(fileName.toStdU16String());
}

inline void WriteFixtureFile(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(fileName));
}

[[nodiscard]] inline QByteArray ReadFixtureFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read back %s", qPrintable(fileName));
    return file.readAll();
}
