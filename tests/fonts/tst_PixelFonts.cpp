// The pixel fonts and digit styles as drawn: every glyph of its size, each unlike the others.
#include "fonts/DigitStyles.h"
#include "fonts/PixelFont.h"
#include "fonts/Utf8.h"

#include <QTest>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using kalivo::TLetterFont;

// Every glyph of one font or style as its art, named for messages.
struct TGlyphSet {
    std::vector<std::pair<std::string, std::vector<std::string_view>>> Glyphs;
    int Columns;
    int Rows;
};

TGlyphSet LettersOf(const TLetterFont& font)
{
    TGlyphSet set{{}, font.LetterColumns, kalivo::kDayRows};
    for (const kalivo::TLetterArt& art : font.Letters)
        set.Glyphs.push_back({kalivo::ToUtf8(std::u32string(1, art.Letter)), {art.Rows.begin(), art.Rows.end()}});
    return set;
}

TGlyphSet DigitsOf(const kalivo::TDigitStyle& style)
{
    TGlyphSet set{{}, kalivo::kDigitColumns, kalivo::kDigitRows};
    for (std::size_t k = 0; k < style.Digits.size(); ++k)
        set.Glyphs.push_back({std::to_string(k), {style.Digits[k].begin(), style.Digits[k].end()}});
    return set;
}

void AddGlyphSetRows()
{
    QTest::addColumn<TGlyphSet>("set");
    QTest::newRow("two-letter font") << LettersOf(kalivo::TwoLetterFont());
    QTest::newRow("three-letter font") << LettersOf(kalivo::ThreeLetterFont());
    for (const kalivo::TDigitStyle& style : kalivo::DigitStyles())
        QTest::newRow(std::string(style.Name).c_str()) << DigitsOf(style);
}

// Every letter the languages' labels use, and those their neighbours' words need.
const std::u32string kLettersEveryFontHas =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ÄÅÁÀÇČÉÈÊĚĘĄÆĞÍİŁŃÓÖŐØŘŚŞÚÜŰŹŻŽ";

} // namespace

Q_DECLARE_METATYPE(TGlyphSet)

class TestPixelFonts : public QObject {
    Q_OBJECT
private slots:
    void everyGlyphHasItsSize_data() { AddGlyphSetRows(); }
    void everyGlyphHasItsSize();
    void everyGlyphIsUnlikeTheOthers_data() { AddGlyphSetRows(); }
    void everyGlyphIsUnlikeTheOthers();
    void fontsHoldTheLettersOfTheLabels_data();
    void fontsHoldTheLettersOfTheLabels();
    void smallLettersAreTakenAsCapitals_data();
    void smallLettersAreTakenAsCapitals();
    void stylesAreFoundByName();
    void utf8_data();
    void utf8();
};

void TestPixelFonts::everyGlyphHasItsSize()
{
    QFETCH(TGlyphSet, set);
    QVERIFY(!set.Glyphs.empty());
    for (const auto& [name, rows] : set.Glyphs) {
        QCOMPARE(static_cast<int>(rows.size()), set.Rows);
        for (std::string_view row : rows) {
            QVERIFY2(static_cast<int>(row.size()) == set.Columns, (name + ": \"" + std::string(row) + "\"").c_str());
            QVERIFY2(row.find_first_not_of("#.") == std::string_view::npos, name.c_str());
        }
        const kalivo::TLcdMatrix dots = kalivo::ArtDots(rows);
        QCOMPARE(dots.Columns(), set.Columns);
        QCOMPARE(dots.Rows(), set.Rows);
        QVERIFY2(dots != kalivo::TLcdMatrix(set.Columns, set.Rows), (name + " is blank").c_str());
    }
}

void TestPixelFonts::everyGlyphIsUnlikeTheOthers()
{
    QFETCH(TGlyphSet, set);
    std::map<std::vector<std::string_view>, std::string> seen;
    std::set<std::string> names;
    for (const auto& [name, rows] : set.Glyphs) {
        QVERIFY2(names.insert(name).second, (name + " is drawn twice").c_str());
        const auto [other, added] = seen.emplace(rows, name);
        QVERIFY2(added, (name + " looks like " + other->second).c_str());
    }
}

void TestPixelFonts::fontsHoldTheLettersOfTheLabels_data()
{
    QTest::addColumn<const TLetterFont*>("font");
    QTest::newRow("two-letter") << &kalivo::TwoLetterFont();
    QTest::newRow("three-letter") << &kalivo::ThreeLetterFont();
}

void TestPixelFonts::fontsHoldTheLettersOfTheLabels()
{
    QFETCH(const TLetterFont*, font);
    for (const char32_t letter : kLettersEveryFontHas) {
        const kalivo::TLetterArt* art = font->Find(letter);
        QVERIFY2(art, kalivo::ToUtf8(std::u32string(1, letter)).c_str());
        QCOMPARE(art->Letter, letter);
    }
    // Neither a symbol nor a letter without a capital is taken for something else.
    for (const char32_t other : {U'ß', U'Ñ', U'-', U' ', U'€'})
        QVERIFY(!font->Find(other));
}

void TestPixelFonts::smallLettersAreTakenAsCapitals_data()
{
    QTest::addColumn<uint>("small");
    QTest::addColumn<uint>("capital");
    QTest::newRow("a") << uint(U'a') << uint(U'A');
    QTest::newRow("z") << uint(U'z') << uint(U'Z');
    QTest::newRow("o diaeresis") << uint(U'ö') << uint(U'Ö');
    QTest::newRow("o stroke") << uint(U'ø') << uint(U'Ø');
    QTest::newRow("a ring") << uint(U'å') << uint(U'Å');
    QTest::newRow("a ogonek, capital first") << uint(U'ą') << uint(U'Ą');
    QTest::newRow("c caron") << uint(U'č') << uint(U'Č');
    QTest::newRow("l stroke, capital odd") << uint(U'ł') << uint(U'Ł');
    QTest::newRow("n acute, capital odd") << uint(U'ń') << uint(U'Ń');
    QTest::newRow("o double acute") << uint(U'ő') << uint(U'Ő');
    QTest::newRow("z caron, capital odd") << uint(U'ž') << uint(U'Ž');
    QTest::newRow("dotless i") << uint(U'ı') << uint(U'I');
    QTest::newRow("capital stays") << uint(U'Ž') << uint(U'Ž');
    QTest::newRow("I dot above stays") << uint(U'İ') << uint(U'İ');
    QTest::newRow("sharp s has no capital") << uint(U'ß') << uint(U'ß');
    QTest::newRow("kra has no capital") << uint(U'ĸ') << uint(U'ĸ');
    QTest::newRow("division sign") << uint(U'÷') << uint(U'÷');
    QTest::newRow("digit") << uint(U'7') << uint(U'7');
}

void TestPixelFonts::smallLettersAreTakenAsCapitals()
{
    QFETCH(uint, small);
    QFETCH(uint, capital);
    QCOMPARE(uint(kalivo::Capital(char32_t(small))), capital);
}

void TestPixelFonts::stylesAreFoundByName()
{
    std::set<std::string_view> names;
    std::vector<kalivo::DigitPatterns> looks;
    for (const kalivo::TDigitStyle& style : kalivo::DigitStyles()) {
        QCOMPARE(kalivo::FindDigitStyle(style.Name), &style);
        names.insert(style.Name);
        const kalivo::DigitPatterns digits = kalivo::StyleDigits(style);
        for (std::size_t k = 0; k < digits.size(); ++k)
            QCOMPARE(digits[k], kalivo::ArtDots(style.Digits[k]));
        for (const kalivo::DigitPatterns& other : looks)
            QVERIFY(other != digits);
        looks.push_back(digits);
    }
    for (std::string_view name : {"plain", "bold", "seven-segment"})
        QVERIFY2(names.contains(name), std::string(name).c_str());
    QCOMPARE(kalivo::FindDigitStyle("Plain"), nullptr);
    QCOMPARE(kalivo::FindDigitStyle(""), nullptr);
}

void TestPixelFonts::utf8_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("SU") << true << "SU";
    QTest::newRow("two bytes") << QByteArray("S\xC3\x96") << true << "SÖ";
    QTest::newRow("three bytes") << QByteArray("\xE2\x82\xAC") << true << "€";
    QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << true << QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("empty") << QByteArray() << true << "";
    QTest::newRow("cut sequence") << QByteArray("S\xC3") << false << "";
    QTest::newRow("lone continuation") << QByteArray("\x96") << false << "";
    QTest::newRow("overlong") << QByteArray("\xC0\xAF") << false << "";
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false << "";
    QTest::newRow("beyond Unicode") << QByteArray("\xF4\x90\x80\x80") << false << "";
}

void TestPixelFonts::utf8()
{
    QFETCH(QByteArray, utf8);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    const std::optional<std::u32string> points = kalivo::FromUtf8(utf8.toStdString());
    QCOMPARE(points.has_value(), valid);
    if (valid) {
        QCOMPARE(*points, text.toStdU32String());
        QCOMPARE(QByteArray::fromStdString(kalivo::ToUtf8(*points)), utf8);
    }
}

QTEST_APPLESS_MAIN(TestPixelFonts)
#include "tst_PixelFonts.moc"
