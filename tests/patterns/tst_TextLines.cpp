#include "PatternText.h"
#include "patterns/TextLines.h"

#include <QList>
#include <QTest>

class TestTextLines : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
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

QTEST_APPLESS_MAIN(TestTextLines)
#include "tst_TextLines.moc"
