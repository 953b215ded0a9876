// Day labels drawn in the pixel fonts: where the letters go, every language's labels, the refusals.
#include "fonts/DayLanguages.h"
#include "fonts/Utf8.h"

#include <QTest>

#include <set>

namespace {

using kalivo::TLcdMatrix;
using kalivo::TLetterFont;

const TLetterFont& FontOf(int letters)
{
    return letters == 3 ? kalivo::ThreeLetterFont() : kalivo::TwoLetterFont();
}

// The pattern with each letter's art placed from its first column, every other dot dark.
TLcdMatrix Placed(const TLetterFont& font, std::u32string_view label, const std::vector<int>& lefts)
{
    TLcdMatrix pattern(kalivo::kDayColumns, kalivo::kDayRows);
    for (std::size_t i = 0; i < label.size(); ++i) {
        const TLcdMatrix letter = kalivo::ArtDots(font.Find(label[i])->Rows);
        for (int c = 0; c < letter.Columns(); ++c)
            for (int r = 0; r < letter.Rows(); ++r)
                pattern.SetDot(lefts[i] + c, r, letter.GetDot(c, r));
    }
    return pattern;
}

} // namespace

class TestDayLabels : public QObject {
    Q_OBJECT
private slots:
    void lettersStandOneColumnApartCentred_data();
    void lettersStandOneColumnApartCentred();
    void sameTextSamePatternOtherTextOther();
    void everyLanguageFitsBothFonts_data();
    void everyLanguageFitsBothFonts();
    void languagesAreFoundByCode();
    void labelsTheFontCannotDrawAreRefused_data();
    void labelsTheFontCannotDrawAreRefused();
};

void TestDayLabels::lettersStandOneColumnApartCentred_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("lefts");
    // 5 + 1 + 5 = 11 and 3 + 1 + 3 + 1 + 3 = 11 columns: the spare one stays at the right.
    QTest::newRow("two letters") << 2 << "MO" << QList<int>{0, 6};
    QTest::newRow("two accented letters") << 2 << "SÖ" << QList<int>{0, 6};
    QTest::newRow("one letter, two-letter font") << 2 << "V" << QList<int>{3};
    QTest::newRow("three letters") << 3 << "SUN" << QList<int>{0, 4, 8};
    QTest::newRow("three accented letters") << 3 << "STŘ" << QList<int>{0, 4, 8};
    QTest::newRow("two letters, three-letter font") << 3 << "MO" << QList<int>{2, 6};
    QTest::newRow("one letter, three-letter font") << 3 << "P" << QList<int>{4};
    QTest::newRow("no letter") << 2 << "" << QList<int>{};
}

void TestDayLabels::lettersStandOneColumnApartCentred()
{
    QFETCH(int, font);
    QFETCH(QString, label);
    QFETCH(QList<int>, lefts);
    const std::u32string text = label.toStdU32String();
    const TLcdMatrix pattern = kalivo::DayLabelPattern(FontOf(font), text);
    QCOMPARE(pattern, Placed(FontOf(font), text, {lefts.begin(), lefts.end()}));
    QVERIFY(kalivo::FitsDay(FontOf(font), text));
}

void TestDayLabels::sameTextSamePatternOtherTextOther()
{
    for (int font : {2, 3}) {
        const TLetterFont& letters = FontOf(font);
        QCOMPARE(kalivo::DayLabelPattern(letters, U"MO"), kalivo::DayLabelPattern(letters, U"MO"));
        QCOMPARE(kalivo::DayLabelPattern(letters, U"mö"), kalivo::DayLabelPattern(letters, U"MÖ"));
        QVERIFY(kalivo::DayLabelPattern(letters, U"MO") != kalivo::DayLabelPattern(letters, U"OM"));
        QVERIFY(kalivo::DayLabelPattern(letters, U"SO") != kalivo::DayLabelPattern(letters, U"SÖ"));
        QVERIFY(kalivo::DayLabelPattern(letters, U"SÖ") != kalivo::DayLabelPattern(letters, U"SØ"));
    }
    QVERIFY(kalivo::DayLabelPattern(kalivo::TwoLetterFont(), U"MO")
            != kalivo::DayLabelPattern(kalivo::ThreeLetterFont(), U"MO"));
}

void TestDayLabels::everyLanguageFitsBothFonts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("font");
    for (const kalivo::TDayLanguage& language : kalivo::DayLanguages())
        for (int font : {2, 3})
            QTest::addRow("%s, %d letters", std::string(language.Code).c_str(), font)
                << QString::fromUtf8(language.Code.data(), qsizetype(language.Code.size())) << font;
}

void TestDayLabels::everyLanguageFitsBothFonts()
{
    QFETCH(QString, code);
    QFETCH(int, font);
    const kalivo::TDayLanguage* language = kalivo::FindDayLanguage(code.toStdString());
    QVERIFY(language);
    const TLetterFont& letters = FontOf(font);
    const kalivo::TDayLabels labels = kalivo::LabelsFor(*language, letters);
    QCOMPARE(labels[1], std::u32string(font == 3 ? language->ThreeLetters[1] : language->TwoLetters[1]));

    const kalivo::DayPatterns patterns = kalivo::DayLabelPatterns(letters, labels);
    std::set<std::vector<bool>> distinct;
    for (std::size_t d = 0; d < labels.size(); ++d) {
        const std::string name = kalivo::ToUtf8(labels[d]);
        QVERIFY2(kalivo::MissingLetters(letters, labels[d]).empty(), name.c_str());
        QVERIFY2(static_cast<int>(labels[d].size()) == font || (font == 2 && labels[d].size() == 1), name.c_str());
        QCOMPARE(patterns[d], kalivo::DayLabelPattern(letters, labels[d]));
        std::vector<bool> dots;
        for (int c = 0; c < kalivo::kDayColumns; ++c)
            for (int r = 0; r < kalivo::kDayRows; ++r)
                dots.push_back(patterns[d].GetDot(c, r));
        distinct.insert(dots);
    }
    QCOMPARE(distinct.size(), labels.size());
}

void TestDayLabels::languagesAreFoundByCode()
{
    std::set<std::string_view> codes;
    for (const kalivo::TDayLanguage& language : kalivo::DayLanguages()) {
        QCOMPARE(kalivo::FindDayLanguage(language.Code), &language);
        codes.insert(language.Code);
    }
    for (std::string_view code : {"en", "de", "fr", "es", "it", "pt", "nl", "sv", "da", "nb", "fi", "pl", "cs", "hu", "tr"})
        QVERIFY2(codes.contains(code), std::string(code).c_str());
    for (std::string_view unknown : {"EN", "xx", "", "eng"})
        QCOMPARE(kalivo::FindDayLanguage(unknown), nullptr);
}

void TestDayLabels::labelsTheFontCannotDrawAreRefused_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("message");
    QTest::newRow("three letters, two-letter font") << 2 << "SUN" << ""
        << "the label \"SUN\" is too wide for the two-letter font, which takes at most 2 letters";
    QTest::newRow("four letters, three-letter font") << 3 << "MONT" << ""
        << "the label \"MONT\" is too wide for the three-letter font, which takes at most 3 letters";
    QTest::newRow("letter without a capital") << 3 << "SAß" << "ß"
        << "the three-letter font has no letter \"ß\" (in the label \"SAß\")";
    QTest::newRow("each missing letter once") << 2 << "ññ" << "ñ"
        << "the two-letter font has no letter \"ñ\" (in the label \"ññ\")";
    QTest::newRow("in their order") << 3 << "-Ñ-" << "-Ñ"
        << "the three-letter font has no letter \"-\" (in the label \"-Ñ-\")";
}

void TestDayLabels::labelsTheFontCannotDrawAreRefused()
{
    QFETCH(int, font);
    QFETCH(QString, label);
    QFETCH(QString, missing);
    QFETCH(QString, message);
    const TLetterFont& letters = FontOf(font);
    QCOMPARE(QString::fromStdU32String(kalivo::MissingLetters(letters, label.toStdU32String())), missing);
    kalivo::TDayLabels labels{U"SU", U"MO", U"TU", U"WE", U"TH", U"FR", U"SA"};
    labels[4] = label.toStdU32String();
    try {
        (void)kalivo::DayLabelPatterns(letters, labels);
        QFAIL("not refused");
    } catch (const kalivo::TDayLabelError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

QTEST_APPLESS_MAIN(TestDayLabels)
#include "tst_DayLabels.moc"
