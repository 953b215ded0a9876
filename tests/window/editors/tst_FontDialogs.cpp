// "From font..." and the installed font of "Day labels...": the size fitted to the rows unless one's
// own is chosen, the faults named under the previews and marked in them, and OK all the same.
#include "LcdPixels.h"
#include "window/editors/PreviewPixmap.h"
#include "window/editors/TDayLabelDialog.h"
#include "window/editors/TFontControls.h"
#include "window/editors/TFontPatternDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Opens the font dialogs, sets their controls as a user would, and compares sizes, fault texts,
// patterns and preview pixels with values known for certain installed fonts. A change of family,
// size, alignment or label text has to run through to the patterns, the previews and the line that
// names the faults, without OK being pressed. Tests that depend on a given font skip when it is
// not installed, and those that need the installed-font library skip without it. The last test
// feeds the preview drawing a hand-made pattern and needs no font.
const QStringList kDigitTexts{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const QColor kMark(0xE0, 0x20, 0x20);

// Without an installed-font library the dialogs draw through the toolkit, and show neither
// "Fit to rows" nor the faults.
[[maybe_unused]] constexpr const char* kNoInstalledFonts = "this build draws fonts through the toolkit, without "
                                                           "\"Fit to rows\" or faults (no installed-font library)";

// The name must match a listed family exactly, as in "Terminus (TTF)". If it does not, the test
// skips rather than fails.
bool Installed(const QString& family)
{
    return QFontDatabase::families().contains(family);
}

} // namespace

class TestFontDialogs : public QObject {
    Q_OBJECT
private slots:
    void fitToRowsIsTheFirstChoice_data();
    void fitToRowsIsTheFirstChoice();
    void systemFontAtStartIsDrawn();
    void ownSizeEndsTheFit();
    void faultsNamedUnderThePreviews_data();
    void faultsNamedUnderThePreviews();
    void dayLabelsNameTheirFaults();
    void faultsMarkedInThePreview_data();
    void faultsMarkedInThePreview();
};

void TestFontDialogs::fitToRowsIsTheFirstChoice_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("digitSize");
    QTest::addColumn<int>("labelSize");
    // The expected pixel sizes are larger than the rows they fill because a font's size also
    // covers room that digits and capitals leave empty: DejaVu Sans needs 15 for digits of 11
    // rows.
    QTest::newRow("DejaVu Sans") << "DejaVu Sans" << 15 << 7;
    QTest::newRow("Liberation Sans") << "Liberation Sans" << 15 << 7;
    QTest::newRow("Liberation Mono") << "Liberation Mono" << 16 << 8;
    QTest::newRow("Terminus") << "Terminus (TTF)" << 17 << 8;
}

void TestFontDialogs::fitToRowsIsTheFirstChoice()
{
#ifndef KALIVO_INSTALLED_FONTS
    QSKIP(kNoInstalledFonts);
#endif
    QFETCH(QString, family);
    QFETCH(int, digitSize);
    QFETCH(int, labelSize);
    if (!Installed(family))
        QSKIP(qPrintable(family + QStringLiteral(" is not installed")));
    TFontPatternDialog digits(nullptr, {kDigitTexts, kalivo::kDigitTarget});
    QVERIFY(digits.Controls->FitToRows->isChecked());
    digits.Controls->Family->setCurrentFont(QFont(family));
    QCOMPARE(digits.Controls->PixelSize->value(), digitSize);
    // Fitting sets the size box itself. That change must not pass for the user's own choice, which
    // would end the fit as ownSizeEndsTheFit shows.
    QVERIFY(digits.Controls->FitToRows->isChecked());
    QCOMPARE(digits.Controls->Alignment->currentText(), QStringLiteral("Centred"));
    // Read back from the previews: every digit from the top row to the bottom one.
    for (std::size_t i = 0; i < digits.Previews.size(); ++i) {
        // Comparing the dots read from the pixmap with Patterns() ties what the user sees to what
        // OK would hand over. The two RowBits checks then ask for a lit dot in row 0 and in row
        // 10, the first and last of 11.
        const kalivo::TLcdMatrix shown = ShownDots(digits.Previews[i]->pixmap().toImage(), 8, 11);
        QCOMPARE(shown, digits.Patterns()[i]);
        QVERIFY(shown.RowBits(0, 0, 8) != 0);
        QVERIFY(shown.RowBits(10, 0, 8) != 0);
    }

    TDayLabelDialog labels(nullptr);
    labels.Font->setCurrentIndex(TDayLabelDialog::InstalledFont);
    QVERIFY(labels.Installed->FitToRows->isChecked());
    labels.Installed->Family->setCurrentFont(QFont(family));
    QCOMPARE(labels.Installed->PixelSize->value(), labelSize);
}

void TestFontDialogs::systemFontAtStartIsDrawn()
{
    // The combo box starts with the system font, whose family is an alias such as "Sans Serif".
    TFontPatternDialog dialog(nullptr, {kDigitTexts, kalivo::kDigitTarget});
    QCOMPARE(dialog.Controls->FontProblem(), QString());
    // The fault line may name faults of the system font, which differs between machines. It just
    // may not say that the font cannot be drawn, and the loop below asks that each digit reaches
    // the bottom row.
    QVERIFY2(!dialog.Faults->text().startsWith(QStringLiteral("The font cannot")), qPrintable(dialog.Faults->text()));
    for (const kalivo::TLcdMatrix& pattern : dialog.Patterns())
        QVERIFY(pattern.RowBits(kalivo::kDigitRows - 1, 0, kalivo::kDigitColumns) != 0);
}

void TestFontDialogs::ownSizeEndsTheFit()
{
#ifndef KALIVO_INSTALLED_FONTS
    QSKIP(kNoInstalledFonts);
#endif
    if (!Installed(QStringLiteral("DejaVu Sans")) || !Installed(QStringLiteral("Liberation Mono")))
        QSKIP("DejaVu Sans and Liberation Mono are needed");
    TFontPatternDialog dialog(nullptr, {kDigitTexts, kalivo::kDigitTarget});
    dialog.Controls->Family->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
    // Kept from the fitted state to compare twice: an own size of 12 must give other patterns, and
    // fitting the same family again at the end must give exactly these.
    const std::vector<kalivo::TLcdMatrix> fitted = dialog.Patterns();
    dialog.Controls->PixelSize->setValue(12);
    QVERIFY(!dialog.Controls->FitToRows->isChecked());
    QVERIFY(dialog.Patterns() != fitted);
    // Another family keeps one's own size.
    dialog.Controls->Family->setCurrentFont(QFont(QStringLiteral("Liberation Mono")));
    QCOMPARE(dialog.Controls->PixelSize->value(), 12);
    // Fitting again (Alt+W) takes the family's size.
    dialog.show();
    // The mnemonic goes through the shortcut system, which needs an active window, so the dialog
    // has to be shown and active before Alt+W is sent.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);
    // A mnemonic clicks as animated, a moment later.
    QTRY_VERIFY(dialog.Controls->FitToRows->isChecked());
    // Fitting takes the place of the size 12 at once, giving 16 for Liberation Mono, and the next
    // change of family fits anew, giving 15 for DejaVu Sans.
    QCOMPARE(dialog.Controls->PixelSize->value(), 16);
    dialog.Controls->Family->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
    QCOMPARE(dialog.Controls->PixelSize->value(), 15);
    QCOMPARE(dialog.Patterns(), fitted);
}

void TestFontDialogs::faultsNamedUnderThePreviews_data()
{
    QTest::addColumn<QString>("family");
    // A size of 0 stands for leaving the fit on; the test sets the size box only for other values.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("faults");
    QTest::newRow("Liberation Sans, fitted") << "Liberation Sans" << 0 << int(kalivo::TAlignment::Centred)
        << "Faults: \"4\": touches the left edge, touches the right edge.";
    // Digits with the same faults share one entry, and the entries follow their first digit: 0,
    // then 2, then 5. The digit 1 has no fault and is not named.
    QTest::newRow("DejaVu Sans, fitted") << "DejaVu Sans" << 0 << int(kalivo::TAlignment::Centred)
        << "Faults: \"0\", \"4\", \"6\", \"8\", \"9\": touches the left edge, touches the right edge; "
           "\"2\", \"3\", \"7\": touches the left edge; \"5\": touches the right edge.";
    QTest::newRow("Liberation Sans, smaller") << "Liberation Sans" << 12 << int(kalivo::TAlignment::Centred)
        << "Faults: \"0\", \"4\": touches the left edge.";
    // Its digits' advance is one column wider than the grid: centred they lose the left column's
    // gap, left aligned they keep it.
    QTest::newRow("Terminus, centred") << "Terminus (TTF)" << 0 << int(kalivo::TAlignment::Centred)
        << "Faults: \"0\", \"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\", \"9\": touches the left edge.";
    QTest::newRow("Terminus, left") << "Terminus (TTF)" << 0 << int(kalivo::TAlignment::Left) << "No faults.";
}

void TestFontDialogs::faultsNamedUnderThePreviews()
{
#ifndef KALIVO_INSTALLED_FONTS
    QSKIP(kNoInstalledFonts);
#endif
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(int, alignment);
    QFETCH(QString, faults);
    if (!Installed(family))
        QSKIP(qPrintable(family + QStringLiteral(" is not installed")));
    TFontPatternDialog dialog(nullptr, {kDigitTexts, kalivo::kDigitTarget});
    dialog.Controls->Family->setCurrentFont(QFont(family));
    if (size)
        dialog.Controls->PixelSize->setValue(size);
    // The enum value is used as the index of the combo box, so the order of the entries must stay
    // that of TAlignment.
    dialog.Controls->Alignment->setCurrentIndex(alignment);
    QCOMPARE(dialog.Faults->text(), faults);
    // The dialog is never shown here, so isVisible() would be false whatever the label's state;
    // isHidden() tells whether the label itself was hidden. Likewise accept() is called directly
    // and sets the result without an event loop.
    QVERIFY(!dialog.Faults->isHidden());
    // Faults or none, the patterns can be taken.
    QVERIFY(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestFontDialogs::dayLabelsNameTheirFaults()
{
#ifndef KALIVO_INSTALLED_FONTS
    QSKIP(kNoInstalledFonts);
#endif
    if (!Installed(QStringLiteral("DejaVu Sans")))
        QSKIP("DejaVu Sans is not installed");
    TDayLabelDialog dialog(nullptr);
    // The dialog starts with another choice of font, for which the fault line is hidden. It
    // appears with the installed font and goes again when two letters are chosen at the end.
    QVERIFY(dialog.InstalledFaults->isHidden());
    dialog.Font->setCurrentIndex(TDayLabelDialog::InstalledFont);
    QVERIFY(!dialog.InstalledFaults->isHidden());
    dialog.Installed->Family->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
    QCOMPARE(dialog.InstalledFaults->text(), QStringLiteral("Faults: \"WE\": touches the left edge."));
    // Typing alone must renew the faults. The word is too wide for the grid and loses dots on both
    // sides, and it is named first because it is label 0.
    dialog.Labels[0]->setText(QStringLiteral("SUNDAY"));
    QCOMPARE(dialog.InstalledFaults->text(),
             QStringLiteral("Faults: \"SUNDAY\": is cut at the left, is cut at the right; \"WE\": touches the left edge."));
    QVERIFY(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    dialog.Font->setCurrentIndex(TDayLabelDialog::TwoLetters);
    QVERIFY(dialog.InstalledFaults->isHidden());
}

void TestFontDialogs::faultsMarkedInThePreview_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("marked");  // a pixel of the picture, counted from the right or bottom when negative
    QTest::addColumn<QPoint>("unmarked");
    // The unmarked point lies on the opposite side of the picture, so a frame drawn all round
    // would not pass for a mark on one edge.
    QTest::newRow("left edge") << int(kalivo::TFontFault::TouchesLeft) << QPoint(0, 20) << QPoint(-1, 20);
    QTest::newRow("cut left") << int(kalivo::TFontFault::CutLeft) << QPoint(1, 40) << QPoint(16, 0);
    QTest::newRow("right edge") << int(kalivo::TFontFault::TouchesRight) << QPoint(-1, 20) << QPoint(0, 20);
    QTest::newRow("cut right") << int(kalivo::TFontFault::CutRight) << QPoint(-2, 3) << QPoint(16, -1);
    QTest::newRow("cut top") << int(kalivo::TFontFault::CutTop) << QPoint(16, 0) << QPoint(16, -1);
    QTest::newRow("cut bottom") << int(kalivo::TFontFault::CutBottom) << QPoint(16, -1) << QPoint(16, 0);
}

void TestFontDialogs::faultsMarkedInThePreview()
{
    QFETCH(int, kind);
    QFETCH(QPoint, marked);
    QFETCH(QPoint, unmarked);
    kalivo::TFontPattern pattern{kalivo::TLcdMatrix(8, 11), kalivo::TLcdMatrix(8, 11), {}};
    pattern.Dots.SetDot(0, 5, true);
    pattern.Dots.SetDot(3, 0, true);
    pattern.Lost.SetDot(5, 2, true);
    // The fault under test stands second, after a vanished column, so the drawing has to go
    // through the list and cannot stop at the first entry.
    pattern.Faults = {{kalivo::TFontFault::VanishedColumn, 5}, {static_cast<kalivo::TFontFault::TKind>(kind), 0}};
    const QImage image = PreviewPixmap(pattern).toImage();
    // A negative coordinate is added to the width or height, so -1 is the last pixel and -2 the
    // one before it. The table can then name the right and bottom edges without knowing the
    // picture's size.
    const auto at = [&image](QPoint point) {
        return image.pixelColor(point.x() < 0 ? image.width() + point.x() : point.x(),
                                point.y() < 0 ? image.height() + point.y() : point.y());
    };
    QCOMPARE(at(marked), kMark);
    QVERIFY(at(unmarked) != kMark);
    // The lost cell shows red, and the dots read as they are.
    const QColor lost = CellColor(image, 4, 7, 5, 2);
    QVERIFY(lost.red() > lost.green() + 60);
    // The marks and the red of the lost cell must not read as lit dots. The next line draws the
    // bare matrix, without faults or lost cells, and expects the same dots.
    QCOMPARE(ShownDots(image, 8, 11), pattern.Dots);
    QCOMPARE(ShownDots(PreviewPixmap(pattern.Dots).toImage(), 8, 11), pattern.Dots);
}

QTEST_MAIN(TestFontDialogs)
#include "tst_FontDialogs.moc"
