#include "PatternText.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/TextLines.h"
#include "wristapp/FileIo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <optional>

namespace {

// The bytes this process has read from files so far, where the system counts them.
[[nodiscard]] std::optional<qint64> BytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray counts = io.readAll();
    const qsizetype at = counts.indexOf("rchar: ");
    bool read = false;
    const qint64 count = counts.mid(at + 7, counts.indexOf('\n', at) - at - 7).toLongLong(&read);
    return at >= 0 && read ? std::optional(count) : std::nullopt;
}

} // namespace

class TestTextLines : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void leadingLines_data();
    void leadingLines();
    void hugeFileReadsOnlyItsLeadingLines_data();
    void hugeFileReadsOnlyItsLeadingLines();
};

void TestTextLines::lines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("expected");

    QTest::newRow("CR LF ends") << QByteArray("ab\r\ncd\r\n") << QList<QByteArray>{"ab", "cd"};
    QTest::newRow("LF ends") << QByteArray("ab\ncd\n") << QList<QByteArray>{"ab", "cd"};
    QTest::newRow("last line without end") << QByteArray("ab\r\ncd") << QList<QByteArray>{"ab", "cd"};
    QTest::newRow("CR inside a line stays") << QByteArray("a\rb\r\n") << QList<QByteArray>{"a\rb"};
    QTest::newRow("CR without LF at the end stays") << QByteArray("ab\r") << QList<QByteArray>{"ab\r"};
    QTest::newRow("only CR before LF dropped") << QByteArray("ab\r\r\n") << QList<QByteArray>{"ab\r"};
    QTest::newRow("empty lines") << QByteArray("\r\n\nx\r\n") << QList<QByteArray>{"", "", "x"};
    QTest::newRow("empty text") << QByteArray() << QList<QByteArray>{};
}

void TestTextLines::lines()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, expected);

    kalivo::TTextLines lines(View(text));
    for (const QByteArray& line : expected)
        QCOMPARE(QByteArray::fromStdString(std::string(lines.Next())), line);
    for (int pastEnd = 0; pastEnd < 3; ++pastEnd)
        QVERIFY(lines.Next().empty());
}

void TestTextLines::leadingLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("kept");

    QTest::newRow("short lines whole") << QByteArray("ab\r\ncd\r\nef\r\n") << 2 << 4 << QByteArray("ab\r\ncd\r\n");
    QTest::newRow("long lines cut past the width") << QByteArray("abcdefgh\nijklmnop\n") << 2 << 3
                                                   << QByteArray("abcd\nijkl\n");
    QTest::newRow("CR of a line that just fits kept") << QByteArray("abc\r\nd\r\n") << 2 << 3
                                                      << QByteArray("abc\r\nd\r\n");
    QTest::newRow("text ends first") << QByteArray("ab\ncd") << 5 << 4 << QByteArray("ab\ncd");
    QTest::newRow("no line end at all") << QByteArray(1000, 'x') << 3 << 8 << QByteArray(9, 'x');
    QTest::newRow("empty lines count") << QByteArray("\n\n\nx\n") << 2 << 8 << QByteArray("\n\n");
    const qsizetype limit = static_cast<qsizetype>(kalivo::kPatternTextLimit);
    QTest::newRow("lines past the first MiB unread")
        << QByteArray(limit - 2, 'x') + "\nab\ncd\n" << 3 << 4 << QByteArray("xxxxx\na");
}

void TestTextLines::leadingLines()
{
    QFETCH(QByteArray, text);
    QFETCH(int, lines);
    QFETCH(int, width);
    QFETCH(QByteArray, kept);

    // Whatever the pieces, the same text is kept, and nothing is wanted once the lines are whole.
    for (const int piece : {1, 2, 3, 7, 4096}) {
        kalivo::TLeadingLines leading({std::size_t(lines), std::size_t(width)});
        bool wanted = true;
        for (qsizetype at = 0; at < text.size() && wanted; at += piece)
            wanted = leading.Add(View(text.mid(at, piece)));
        QCOMPARE(QByteArray::fromStdString(leading.Text()), kept);
        QCOMPARE(wanted, kept.count('\n') < lines && text.size() < qsizetype(kalivo::kPatternTextLimit));
    }
}

void TestTextLines::hugeFileReadsOnlyItsLeadingLines_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("digits");

    QList<QByteArray> days{"GDW2"};
    for (int day = 0; day < 7; ++day)
        days += QByteArray("1F").repeated(day + 1);
    QList<QByteArray> digits{"GBD1"};
    for (int digit = 0; digit < 10; ++digit) {
        for (int row = 0; row < 11; ++row)
            digits += row == digit ? "########" : "#.......";
        digits += "";
    }
    QTest::newRow("day-of-week file") << JoinLines(days) << false;
    QTest::newRow("big-digit file") << JoinLines(digits) << true;
    QTest::newRow("day-of-week file without a line feed") << QByteArray("1F1F1F") << false;
    QTest::newRow("big-digit file without a line feed") << QByteArray("GBD1") << true;
}

void TestTextLines::hugeFileReadsOnlyItsLeadingLines()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, digits);

    // The pattern lines, then a gibibyte without a line end (a sparse file, so it costs no disk).
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("huge")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size());
    QVERIFY(file.resize(qint64(1) << 30));
    file.close();

    QElapsedTimer timer;
    timer.start();
    const std::optional<qint64> readBefore = BytesReadSoFar();
    const auto text = kalivo::TryReadLeadingLines(std::filesystem::path(file.fileName().toStdU16String()),
                                                  digits ? kalivo::kBigLinesNeeded : kalivo::kDowLinesNeeded);
    const std::optional<qint64> readAfter = BytesReadSoFar();
    QVERIFY(timer.elapsed() < 1000);
    if (readBefore && readAfter)
        QVERIFY2(*readAfter - *readBefore <= 2 * qint64(kalivo::kPatternTextLimit),
                 qPrintable(QString::number(*readAfter - *readBefore)));
    QVERIFY(text);
    if (digits)
        QCOMPARE(kalivo::ParseBigPatternFile(*text), kalivo::ParseBigPatternFile(View(lines)));
    else
        QCOMPARE(kalivo::ParseDowPatternFile(*text), kalivo::ParseDowPatternFile(View(lines)));
}

QTEST_APPLESS_MAIN(TestTextLines)
#include "tst_TextLines.moc"
