#include "PatternText.h"
#include "patterns/BigPatternFile.h"

#include <QByteArray>
#include <QTest>

#include <initializer_list>
#include <tuple>

using kalivo::DigitPatterns;
using kalivo::kDigitColumns;
using kalivo::kDigitCount;
using kalivo::kDigitRows;

namespace {

constexpr int kFileSize = 1126;
constexpr int kFileLines = 121;

// Every dot of the ten digits as '1' (lit) or '0', digit by digit, row by row.
[[nodiscard]] QByteArray DotString(const DigitPatterns& digits)
{
    QByteArray dots;
    for (const kalivo::TLcdMatrix& digit : digits)
        for (int row = 0; row < kDigitRows; ++row)
            for (int column = 0; column < kDigitColumns; ++column)
                dots += digit.GetDot(column, row) ? '1' : '0';
    return dots;
}

// All dots unlit except the (digit, column, row) entries.
[[nodiscard]] QByteArray LitDots(std::initializer_list<std::tuple<int, int, int>> entries)
{
    QByteArray dots(kDigitCount * kDigitRows * kDigitColumns, '0');
    for (const auto& [digit, column, row] : entries)
        dots[(digit * kDigitRows + row) * kDigitColumns + column] = '1';
    return dots;
}

// Digit 0's block: the given top rows, unlit rows for the rest, then the separator.
[[nodiscard]] QList<QByteArray> FirstDigitBlock(const QList<QByteArray>& topRows, const QByteArray& separator = {})
{
    QList<QByteArray> lines = topRows;
    while (lines.size() < kDigitRows)
        lines += QByteArray(kDigitColumns, '.');
    lines += separator;
    return lines;
}

[[nodiscard]] DigitPatterns Filled(bool lit)
{
    DigitPatterns digits = kalivo::BlankDigits();
    for (kalivo::TLcdMatrix& digit : digits)
        for (int column = 0; column < kDigitColumns; ++column)
            for (int row = 0; row < kDigitRows; ++row)
                digit.SetDot(column, row, lit);
    return digits;
}

} // namespace

Q_DECLARE_METATYPE(kalivo::DigitPatterns)

class TestBigPatternFile : public QObject {
    Q_OBJECT

private slots:
    void formatsBlankAndLitDigits_data();
    void formatsBlankAndLitDigits();
    void formatsRowsTopFirstAndColumnsLeftFirst();
    void savedDigitsLoadBack();
    void readsLeniently_data();
    void readsLeniently();
};

void TestBigPatternFile::formatsBlankAndLitDigits_data()
{
    QTest::addColumn<DigitPatterns>("digits");
    QTest::addColumn<QByteArray>("rowLine");

    QTest::newRow("blank") << Filled(false) << QByteArray("........");
    QTest::newRow("fully lit") << Filled(true) << QByteArray("########");
}

void TestBigPatternFile::formatsBlankAndLitDigits()
{
    QFETCH(DigitPatterns, digits);
    QFETCH(QByteArray, rowLine);

    const QByteArray text = QByteArray::fromStdString(kalivo::FormatBigPatternFile(digits));

    QCOMPARE(text.size(), kFileSize);
    QCOMPARE(text.count("\r\n"), kFileLines);
    QList<QByteArray> lines{"GBD1"};
    for (int digit = 0; digit < kDigitCount; ++digit) {
        for (int row = 0; row < kDigitRows; ++row)
            lines += rowLine;
        lines += QByteArray();
    }
    QCOMPARE(text, JoinLines(lines));
}

void TestBigPatternFile::formatsRowsTopFirstAndColumnsLeftFirst()
{
    DigitPatterns digits = kalivo::BlankDigits();
    digits[3].SetDot(0, 0, true);
    digits[3].SetDot(7, 10, true);

    const QList<QByteArray> lines = QByteArray::fromStdString(kalivo::FormatBigPatternFile(digits)).split('\n');

    const int firstRowLine = 1 + 12 * 3;
    QCOMPARE(lines[firstRowLine], QByteArray("#.......\r"));
    QCOMPARE(lines[firstRowLine + 10], QByteArray(".......#\r"));
}

void TestBigPatternFile::savedDigitsLoadBack()
{
    DigitPatterns digits = kalivo::BlankDigits();
    for (int digit = 0; digit < kDigitCount; ++digit)
        for (int column = 0; column < kDigitColumns; ++column)
            for (int row = 0; row < kDigitRows; ++row)
                digits[digit].SetDot(column, row, (column * 5 + row * 3 + digit) % 3 == 0);

    const DigitPatterns loaded = kalivo::ParseBigPatternFile(kalivo::FormatBigPatternFile(digits));

    QCOMPARE(DotString(loaded), DotString(digits));
    for (const kalivo::TLcdMatrix& digit : loaded) {
        QCOMPARE(digit.Columns(), kDigitColumns);
        QCOMPARE(digit.Rows(), kDigitRows);
    }
}

void TestBigPatternFile::readsLeniently_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    const QList<QByteArray> corners = FirstDigitBlock({"#......#"});
    const QList<QByteArray> secondDigit{"##......"};
    const QByteArray cornersLit = LitDots({{0, 0, 0}, {0, 7, 0}, {1, 0, 0}, {1, 1, 0}});

    QTest::newRow("header GBD1") << JoinLines(QList<QByteArray>{"GBD1"} + corners + secondDigit) << cornersLit;
    QTest::newRow("any first line") << JoinLines(QList<QByteArray>{"GDW2"} + corners + secondDigit) << cornersLit;
    QTest::newRow("empty first line") << JoinLines(QList<QByteArray>{""} + corners + secondDigit) << cornersLit;
    QTest::newRow("LF line ends") << JoinLines(QList<QByteArray>{"GBD1"} + corners + secondDigit, "\n") << cornersLit;
    QTest::newRow("text in separator passed over")
        << JoinLines(QList<QByteArray>{"GBD1"} + FirstDigitBlock({"#......#"}, "########") + secondDigit)
        << cornersLit;
    QTest::newRow("only # is lit") << JoinLines(QList<QByteArray>{"GBD1"} + FirstDigitBlock({" #a.X#*#"}))
                                   << LitDots({{0, 1, 0}, {0, 5, 0}, {0, 7, 0}});
    QTest::newRow("long line: after 8 chars ignored")
        << JoinLines(QList<QByteArray>{"GBD1"} + FirstDigitBlock({".......#####", "#######.##"}))
        << LitDots({{0, 7, 0}, {0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1}, {0, 5, 1}, {0, 6, 1}});
    QTest::newRow("short line: rest unlit") << JoinLines({"GBD1", "##"}) << LitDots({{0, 0, 0}, {0, 1, 0}});
    QTest::newRow("missing lines unlit") << JoinLines({"GBD1", "........", "...#"}) << LitDots({{0, 3, 1}});
    QTest::newRow("header only") << JoinLines({"GBD1"}) << LitDots({});
    QTest::newRow("empty text") << QByteArray() << LitDots({});
}

void TestBigPatternFile::readsLeniently()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    QCOMPARE(DotString(kalivo::ParseBigPatternFile(View(text))), expected);
}

QTEST_APPLESS_MAIN(TestBigPatternFile)
#include "tst_BigPatternFile.moc"
