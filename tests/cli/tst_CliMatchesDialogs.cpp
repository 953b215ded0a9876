// make against "Day labels..." and "Digit styles...": the same choice gives the same patterns.
#include "CliFixture.h"
#include "window/editors/TDayLabelDialog.h"
#include "window/editors/TDigitStyleDialog.h"
#include "window/editors/TFontControls.h"
#include "window/editors/TFontPatternDialog.h"
#include "fonts/DayLanguages.h"
#include "fonts/DigitStyles.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>

namespace {

// Brings the dialog's vector into the fixed-size type the file format takes. std::copy checks no
// bounds, so the vector must not hold more patterns than DayPatterns has room for.
[[nodiscard]] QByteArray DayFile(const std::vector<kalivo::TLcdMatrix>& patterns)
{
    kalivo::DayPatterns days;
    std::copy(patterns.begin(), patterns.end(), days.begin());
    return Bytes(kalivo::FormatDowPatternFile(days));
}

// The counterpart for digits, with the same condition on the number of patterns.
[[nodiscard]] QByteArray DigitFile(const std::vector<kalivo::TLcdMatrix>& patterns)
{
    kalivo::DigitPatterns digits;
    std::copy(patterns.begin(), patterns.end(), digits.begin());
    return Bytes(kalivo::FormatBigPatternFile(digits));
}

// Runs make and returns the bytes of the file it wrote, read before the temporary directory goes
// away with this function. QCOMPARE cannot be used here, since it leaves with a plain return and
// this function has a result; a failed run is logged with the tool's message and shows up in the
// caller's comparison.
[[nodiscard]] QByteArray Made(const QStringList& arguments, const QString& out)
{
    QTemporaryDir dir;
    const TCliRun run = RunCli(QStringList{"make"} + arguments + QStringList{out}, dir.path());
    if (run.ExitCode != 0)
        qWarning("%s", qPrintable(run.Err));
    return FileBytes(dir.filePath(out));
}

} // namespace

// Every test sets a dialog's widgets directly, without showing it, and formats its Patterns() as a
// file to compare with what the tool writes for the matching options. Both sides must therefore
// agree on defaults as well as on the choices made explicitly.
class TestCliMatchesDialogs : public QObject {
    Q_OBJECT
private slots:
    void languagesMatch_data();
    void languagesMatch();
    void ownLabelsMatch_data();
    void ownLabelsMatch();
    void digitStylesMatch_data();
    void digitStylesMatch();
    void installedFontsMatch_data();
    void installedFontsMatch();
};

void TestCliMatchesDialogs::languagesMatch_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("font");
    for (const kalivo::TDayLanguage& language : kalivo::DayLanguages())
        for (int font : {2, 3})
            QTest::addRow("%s, %d letters", std::string(language.Code).c_str(), font)
                << QString::fromLatin1(language.Code.data(), qsizetype(language.Code.size())) << font;
}

void TestCliMatchesDialogs::languagesMatch()
{
    QFETCH(QString, code);
    QFETCH(int, font);
    TDayLabelDialog dialog(nullptr);
    // The entries are found by the language code stored as their data, so neither their order nor
    // their visible names matter.
    dialog.Language->setCurrentIndex(dialog.Language->findData(code));
    dialog.Font->setCurrentIndex(font == 3 ? TDayLabelDialog::ThreeLetters : TDayLabelDialog::TwoLetters);
    QCOMPARE(Made({"days", "--lang", code, "--font", QString::number(font)}, "days.gdw"), DayFile(dialog.Patterns()));
}

void TestCliMatchesDialogs::ownLabelsMatch_data()
{
    QTest::addColumn<QString>("labels");
    QTest::addColumn<int>("font");
    // The mixed case is deliberate input for both sides: tool and dialog have to treat small
    // letters alike.
    QTest::newRow("accented, small letters") << "sø,må,ti,on,ÇA,fr,lö" << 2;
    QTest::newRow("three letters") << "NIE,PON,WTO,śro,CZW,PIĄ,SOB" << 3;
}

void TestCliMatchesDialogs::ownLabelsMatch()
{
    QFETCH(QString, labels);
    QFETCH(int, font);
    TDayLabelDialog dialog(nullptr);
    dialog.Font->setCurrentIndex(font == 3 ? TDayLabelDialog::ThreeLetters : TDayLabelDialog::TwoLetters);
    dialog.Language->setCurrentIndex(0); // own labels
    const QStringList texts = labels.split(u',');
    for (std::size_t d = 0; d < dialog.Labels.size(); ++d)
        dialog.Labels[d]->setText(texts[static_cast<qsizetype>(d)]);
    // The dialog must accept the labels before its patterns are worth comparing.
    QVERIFY(dialog.Problem().isEmpty());
    QCOMPARE(Made({"days", "--labels", labels, "--font", QString::number(font)}, "days.gdw"), DayFile(dialog.Patterns()));
}

// The row carries the index, not the name, because the dialog's buttons are reached by index. This
// relies on them standing in the order of DigitStyles().
void TestCliMatchesDialogs::digitStylesMatch_data()
{
    QTest::addColumn<int>("style");
    for (std::size_t s = 0; s < kalivo::DigitStyles().size(); ++s)
        QTest::newRow(std::string(kalivo::DigitStyles()[s].Name).c_str()) << static_cast<int>(s);
}

void TestCliMatchesDialogs::digitStylesMatch()
{
    QFETCH(int, style);
    TDigitStyleDialog dialog(nullptr);
    dialog.Styles[static_cast<std::size_t>(style)]->click();
    const std::string_view name = kalivo::DigitStyles()[static_cast<std::size_t>(style)].Name;
    QCOMPARE(Made({"digits", "--style", QString::fromLatin1(name.data(), qsizetype(name.size()))}, "digits.gbd"),
             DigitFile(dialog.Patterns()));
}

// Three families, two kinds and three settings make 18 rows. The sizes differ by kind: 18 and 12
// pixels for digits, 9 and 6 for days.
void TestCliMatchesDialogs::installedFontsMatch_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("digits");
    QTest::addColumn<int>("size"); // 0: fitted to the rows
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("align");
    for (const char* family : {"DejaVu Sans", "Liberation Sans", "Terminus (TTF)"})
        for (const bool digits : {true, false}) {
            const char* kind = digits ? "digits" : "days";
            // No --align is passed here while the dialog is set to centred, so the row also checks
            // that centring is the tool's default.
            QTest::addRow("%s, %s, fitted", family, kind) << family << digits << 0 << int(kalivo::TAlignment::Centred) << "";
            QTest::addRow("%s, %s, larger, right", family, kind)
                << family << digits << (digits ? 18 : 9) << int(kalivo::TAlignment::Right) << "right";
            QTest::addRow("%s, %s, smaller, left", family, kind)
                << family << digits << (digits ? 12 : 6) << int(kalivo::TAlignment::Left) << "left";
        }
}

void TestCliMatchesDialogs::installedFontsMatch()
{
    QFETCH(QString, family);
    QFETCH(bool, digits);
    QFETCH(int, size);
    QFETCH(int, alignment);
    QFETCH(QString, align);
    if (ToolPath(QStringLiteral("a/b")) != QStringLiteral("a/b"))
        QSKIP("The tool built for Windows draws no installed font");
    // Without this check Qt would quietly substitute another font for a missing family.
    if (!QFontDatabase::families().contains(family))
        QSKIP(qPrintable(family + QStringLiteral(" is not installed")));
    QStringList arguments{digits ? "digits" : "days", "--font-family", family};
    // Days need labels as well as a font, whereas digits are complete with the font alone.
    if (!digits)
        arguments << "--lang" << "en";
    if (size)
        arguments << "--size" << QString::number(size);
    if (!align.isEmpty())
        arguments << "--align" << align;
    const auto choose = [&](TFontControls& controls) {
        controls.Family->setCurrentFont(QFont(family));
        // A fresh dialog has to fit the size to the rows, as the tool does when --size is left
        // out.
        QVERIFY(controls.FitToRows->isChecked());
        // FitToRows is not touched: entering a size must by itself be enough to match --size.
        if (size)
            controls.PixelSize->setValue(size);
        // The enum value is used as the index, so the entries of the box have to follow the order
        // of TAlignment.
        controls.Alignment->setCurrentIndex(alignment);
    };
    if (digits) {
        // The order of the texts fixes the order of the patterns, from which DigitFile fills the
        // digits 0 to 9.
        TFontPatternDialog dialog(nullptr, {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, kalivo::kDigitTarget});
        choose(*dialog.Controls);
        QCOMPARE(Made(arguments, "digits.gbd"), DigitFile(dialog.Patterns()));
    } else {
        // No language is chosen here, so the labels the dialog starts with must be the English
        // ones passed to the tool.
        TDayLabelDialog dialog(nullptr);
        dialog.Font->setCurrentIndex(TDayLabelDialog::InstalledFont);
        choose(*dialog.Installed);
        QCOMPARE(Made(arguments, "days.gdw"), DayFile(dialog.Patterns()));
    }
}

// The dialogs are widgets and need a QApplication, which this macro creates.
QTEST_MAIN(TestCliMatchesDialogs)
#include "tst_CliMatchesDialogs.moc"
