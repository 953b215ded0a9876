#include "PatternText.h"
#include "patterns/DowPatternFile.h"

#include <QByteArray>
#include <QTest>

#include <cstdint>
#include <initializer_list>
#include <tuple>

using kalivo::DayPatterns;
using kalivo::kDayColumns;
using kalivo::kDayCount;
using kalivo::kDayRows;

namespace {

constexpr int kFileSize = 196;
constexpr int kPatternLineLength = 24;

// The column bytes of all seven days, Sunday first, read back dot by dot so the check
// does not go through the encoder under test.
[[nodiscard]] QByteArray ColumnBytes(const DayPatterns& days)
{
    QByteArray bytes;
    for (const kalivo::TLcdMatrix& day : days) {
        for (int column = 0; column < kDayColumns; ++column) {
            char value = 0;
            for (int row = 0; row < kDayRows; ++row)
                value = static_cast<char>(value | (day.GetDot(column, row) ? 1 << row : 0));
            bytes += value;
        }
    }
    return bytes;
}

// All columns empty except the (day, column, value) entries.
[[nodiscard]] QByteArray Columns(std::initializer_list<std::tuple<int, int, int>> entries)
{
    QByteArray bytes(kDayCount * kDayColumns, 0);
    for (const auto& [day, column, value] : entries)
        bytes[day * kDayColumns + column] = static_cast<char>(value);
    return bytes;
}

// A full pattern line: the given leading fields, then zeros.
[[nodiscard]] QByteArray PatternLine(const QByteArray& leading)
{
    return leading + QByteArray(kPatternLineLength - leading.size(), '0');
}

// Day d's line marks its column 0 with d + 1, so a shifted day shows at once.
[[nodiscard]] QList<QByteArray> NumberedDayLines()
{
    QList<QByteArray> lines;
    for (int day = 0; day < kDayCount; ++day)
        lines += PatternLine("0" + QByteArray::number(day + 1));
    return lines;
}

[[nodiscard]] QByteArray NumberedDaysColumns(int shift)
{
    QByteArray bytes = Columns({});
    for (int day = shift; day < kDayCount; ++day)
        bytes[day * kDayColumns] = static_cast<char>(day - shift + 1);
    return bytes;
}

[[nodiscard]] DayPatterns AllLit()
{
    DayPatterns days = kalivo::BlankDays();
    for (kalivo::TLcdMatrix& day : days)
        for (int column = 0; column < kDayColumns; ++column)
            for (int row = 0; row < kDayRows; ++row)
                day.SetDot(column, row, true);
    return days;
}

} // namespace

Q_DECLARE_METATYPE(kalivo::DayPatterns)

class TestDowPatternFile : public QObject {
    Q_OBJECT

private slots:
    void formatsBlankAndLitDays_data();
    void formatsBlankAndLitDays();
    void formatsColumnsInOrderInUpperCase();
    void savedDaysLoadBack();
    void readsLeniently_data();
    void readsLeniently();
};

void TestDowPatternFile::formatsBlankAndLitDays_data()
{
    QTest::addColumn<DayPatterns>("days");
    QTest::addColumn<QByteArray>("dayLine");

    QTest::newRow("blank") << kalivo::BlankDays() << QByteArray(kPatternLineLength, '0');
    QTest::newRow("fully lit") << AllLit() << QByteArray("1F").repeated(kDayColumns);
}

void TestDowPatternFile::formatsBlankAndLitDays()
{
    QFETCH(DayPatterns, days);
    QFETCH(QByteArray, dayLine);

    const std::string text = kalivo::FormatDowPatternFile(days);

    QCOMPARE(static_cast<int>(text.size()), kFileSize);
    const QList<QByteArray> lines{"GDW2", dayLine, dayLine, dayLine, dayLine, dayLine, dayLine, dayLine, "000000"};
    QCOMPARE(QByteArray::fromStdString(text), JoinLines(lines));
}

void TestDowPatternFile::formatsColumnsInOrderInUpperCase()
{
    DayPatterns days = kalivo::BlankDays();
    days[1].SetDot(0, 0, true); // Monday, column 0: top dot only
    days[6].SetDot(11, 1, true); // Saturday, column 11: rows 1, 3 and 4
    days[6].SetDot(11, 3, true);
    days[6].SetDot(11, 4, true);

    const QList<QByteArray> lines = QByteArray::fromStdString(kalivo::FormatDowPatternFile(days)).split('\n');

    QCOMPARE(lines[2], PatternLine("01") + "\r");
    QCOMPARE(lines[7], QByteArray(22, '0') + "1A\r");
}

void TestDowPatternFile::savedDaysLoadBack()
{
    DayPatterns days = kalivo::BlankDays();
    for (int day = 0; day < kDayCount; ++day)
        for (int column = 0; column < kDayColumns; ++column)
            for (int row = 0; row < kDayRows; ++row)
                days[day].SetDot(column, row, (column * 7 + row * 3 + day) % 4 == 0);

    const DayPatterns loaded = kalivo::ParseDowPatternFile(kalivo::FormatDowPatternFile(days));

    QCOMPARE(ColumnBytes(loaded), ColumnBytes(days));
    for (const kalivo::TLcdMatrix& day : loaded) {
        QCOMPARE(day.Columns(), kDayColumns);
        QCOMPARE(day.Rows(), kDayRows);
    }
}

void TestDowPatternFile::readsLeniently_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    const QList<QByteArray> numbered = NumberedDayLines();

    QTest::newRow("lower-case digits") << JoinLines({"GDW2", PatternLine("1f0a")})
                                       << Columns({{0, 0, 0x1F}, {0, 1, 0x0A}});
    QTest::newRow("upper bits ignored") << JoinLines({"GDW2", PatternLine("FF3FFE")})
                                        << Columns({{0, 0, 0x1F}, {0, 1, 0x1F}, {0, 2, 0x1E}});
    QTest::newRow("23 chars: last field one digit")
        << JoinLines({"GDW2", QByteArray(22, '0') + "F"}) << Columns({{0, 11, 0x0F}});
    QTest::newRow("10 chars: columns 5 to 11 empty")
        << JoinLines({"GDW2", QByteArray("1F").repeated(5)})
        << Columns({{0, 0, 0x1F}, {0, 1, 0x1F}, {0, 2, 0x1F}, {0, 3, 0x1F}, {0, 4, 0x1F}});
    QTest::newRow("blank before digit") << JoinLines({"GDW2", PatternLine(" 11F")}) << Columns({{0, 1, 0x1F}});
    QTest::newRow("blank after digit") << JoinLines({"GDW2", PatternLine("1 1F")}) << Columns({{0, 1, 0x1F}});
    QTest::newRow("non-hex letter") << JoinLines({"GDW2", PatternLine("1G1F")}) << Columns({{0, 1, 0x1F}});
    QTest::newRow("long line: after 24 chars ignored")
        << JoinLines({"GDW2", QByteArray(22, '0') + "011F1F"}) << Columns({{0, 11, 0x01}});
    QTest::newRow("version 2 days in order") << JoinLines(QList<QByteArray>{"GDW2"} + numbered + QList<QByteArray>{"000000"})
                                             << NumberedDaysColumns(0);
    QTest::newRow("version 1 days in order") << JoinLines(numbered) << NumberedDaysColumns(0);
    QTest::newRow("line after Saturday not read")
        << JoinLines(numbered + QList<QByteArray>{QByteArray("1F").repeated(kDayColumns)}) << NumberedDaysColumns(0);
    QTest::newRow("lower-case header is version 1")
        << JoinLines(QList<QByteArray>{"gdw2"} + numbered) << NumberedDaysColumns(1);
    QTest::newRow("header with trailing blank is version 1")
        << JoinLines(QList<QByteArray>{"GDW2 "} + numbered) << NumberedDaysColumns(1);
    QTest::newRow("LF line ends") << JoinLines(QList<QByteArray>{"GDW2"} + numbered, "\n") << NumberedDaysColumns(0);
    QTest::newRow("missing days cleared") << JoinLines({"GDW2", numbered[0], numbered[1]})
                                          << Columns({{0, 0, 1}, {1, 0, 2}});
    QTest::newRow("header only") << JoinLines({"GDW2"}) << Columns({});
    QTest::newRow("header without line end") << QByteArray("GDW2") << Columns({});
    QTest::newRow("empty text") << QByteArray() << Columns({});
    // Read as version 1: "D1" is Sunday's column 1 and the rows are no hex at all.
    QTest::newRow("big-digit file") << JoinLines({"GBD1", "#.#.#.#.", "########"}) << Columns({{0, 1, 0x11}});
}

void TestDowPatternFile::readsLeniently()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    QCOMPARE(ColumnBytes(kalivo::ParseDowPatternFile(View(text))), expected);
}

QTEST_APPLESS_MAIN(TestDowPatternFile)
#include "tst_DowPatternFile.moc"
