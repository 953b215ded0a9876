// The watch's character table and its Windows-1252 bytes.
#include "lcd/Utils.h"

#include <QTest>

class TestCharacterTable : public QObject {
    Q_OBJECT
private slots:
    void codeToChar_data();
    void codeToChar();
    void charToCode_data();
    void charToCode();
    void everyCharacterComesBackToItsFirstCode();
    void windows1252_data();
    void windows1252();
};

void TestCharacterTable::codeToChar_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("ch");

    QTest::newRow("0 is the digit 0") << 0 << int('0');
    QTest::newRow("10 is a space") << 10 << int(' ');
    QTest::newRow("11 is A") << 11 << int('A');
    QTest::newRow("36 is Z") << 36 << int('Z');
    QTest::newRow("37 is !") << 37 << int('!');
    QTest::newRow("40 is $") << 40 << int('$');
    QTest::newRow("51 is /") << 51 << int('/');
    QTest::newRow("52 is :") << 52 << int(':');
    QTest::newRow("58 is @") << 58 << int('@');
    QTest::newRow("59 is [") << 59 << int('[');
    QTest::newRow("64 is `") << 64 << int('`');
    QTest::newRow("65 is {") << 65 << int('{');
    QTest::newRow("68 is ~") << 68 << int('~');
    QTest::newRow("69 is $ again") << 69 << int('$');
    QTest::newRow("70 is the euro sign") << 70 << 0x80;
    QTest::newRow("71 is the pound sign") << 71 << 0xA3;
    QTest::newRow("72 is a filler") << 72 << 0x7F;
    QTest::newRow("73 is A with diaeresis") << 73 << 0xC4;
    QTest::newRow("74 is a filler") << 74 << 0x7F;
    QTest::newRow("76 is c with cedilla") << 76 << 0xE7;
    QTest::newRow("77 is n with tilde") << 77 << 0xF1;
    QTest::newRow("78 is o with diaeresis") << 78 << 0xF6;
    QTest::newRow("84 is a filler") << 84 << 0x7F;
    QTest::newRow("85 is the degree sign") << 85 << 0xB0;
    QTest::newRow("86 is beyond the table") << 86 << int(' ');
    QTest::newRow("255 is beyond the table") << 255 << int(' ');
}

void TestCharacterTable::codeToChar()
{
    QFETCH(int, code);
    QFETCH(int, ch);
    QCOMPARE(int(kalivo::CodeToChar(std::uint8_t(code))), ch);
}

void TestCharacterTable::charToCode_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("position");

    QTest::newRow("A") << int('A') << true << 12;
    QTest::newRow("D") << int('D') << true << 15;
    QTest::newRow("W") << int('W') << true << 34;
    QTest::newRow("$ takes its first entry") << int('$') << true << 41;
    QTest::newRow("euro sign") << 0x80 << true << 71;
    QTest::newRow("degree sign") << 0xB0 << true << 86;
    QTest::newRow("lower case a") << int('a') << false << 0;
    QTest::newRow("the filler byte") << 0xB2 << false << 0;
    QTest::newRow("the filler stand-in") << 0x7F << false << 0;
    QTest::newRow("a control character") << 8 << false << 0;
}

void TestCharacterTable::charToCode()
{
    QFETCH(int, ch);
    QFETCH(bool, found);
    QFETCH(int, position);
    int actual = -1;
    QCOMPARE(kalivo::CharToCode(std::uint8_t(ch), actual), found);
    QCOMPARE(actual, position);
}

void TestCharacterTable::everyCharacterComesBackToItsFirstCode()
{
    int fillers = 0;
    for (int code = 0; code < kalivo::kCharTableSize; ++code) {
        const std::uint8_t ch = kalivo::CodeToChar(std::uint8_t(code));
        int position = 0;
        if (ch == kalivo::kFillerChar) {
            ++fillers;
            QVERIFY(!kalivo::CharToCode(ch, position));
            continue;
        }
        QVERIFY(kalivo::CharToCode(ch, position));
        QCOMPARE(position - 1, code == 69 ? 40 : code);
    }
    QCOMPARE(fillers, 9);
}

void TestCharacterTable::windows1252_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<uint>("unicode");

    QTest::newRow("euro sign") << 0x80 << 0x20ACu;
    QTest::newRow("pound sign") << 0xA3 << 0xA3u;
    QTest::newRow("o with diaeresis") << 0xF6 << 0xF6u;
    QTest::newRow("capital letter") << int('Q') << uint('Q');
}

void TestCharacterTable::windows1252()
{
    QFETCH(int, byte);
    QFETCH(uint, unicode);
    QCOMPARE(uint(kalivo::Cp1252ToUnicode(std::uint8_t(byte))), unicode);
    QCOMPARE(kalivo::UnicodeToCp1252(char32_t(unicode)), std::optional<std::uint8_t>(std::uint8_t(byte)));
    QVERIFY(!kalivo::UnicodeToCp1252(U'\u0100'));
    QVERIFY(!kalivo::UnicodeToCp1252(U'\u0080'));
}

QTEST_APPLESS_MAIN(TestCharacterTable)
#include "tst_CharacterTable.moc"
