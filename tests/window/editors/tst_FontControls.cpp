// The installed font's controls on a family that the font database lists with no styles, as the
// windows platform lists its dialog font "MS Shell Dlg 2".
#include "window/editors/TFontControls.h"
#include "fonts/FontTarget.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QSpinBox>
#include <QTest>
#include <qpa/qplatformfontdatabase.h>

class TestFontControls : public QObject {
    Q_OBJECT
private slots:
    void familyWithoutStylesGivesItsFont_data();
    void familyWithoutStylesGivesItsFont();
};

void TestFontControls::familyWithoutStylesGivesItsFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("registered"); // made here, known to the database by name alone

    QTest::newRow("a family known by name alone") << QStringLiteral("Kalivo Test Family Without Styles") << true;
    QTest::newRow("the Windows dialog font") << QStringLiteral("MS Shell Dlg 2") << false;
}

void TestFontControls::familyWithoutStylesGivesItsFont()
{
    QFETCH(QString, family);
    QFETCH(bool, registered);
    if (registered)
        QPlatformFontDatabase::registerFontFamily(family);
    else if (!QFontDatabase::families().contains(family))
        QSKIP(qPrintable(family + QStringLiteral(" is not listed on this platform")));
    if (!QFontDatabase::styles(family).isEmpty())
        QSKIP(qPrintable(family + QStringLiteral(" has styles on this platform")));

    TFontControls controls(nullptr, kalivo::kDigitTarget);
    controls.Family->setCurrentFont(QFont(family));
    QCOMPARE(controls.Family->currentFont().family(), family);
    QCOMPARE(controls.Style->count(), 0);
    const QFont font = controls.ChosenFont();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), controls.PixelSize->value());
    // The text is drawn in whatever face the system gives for the family (some dot is lit), or the
    // controls say why the family cannot be drawn.
    const kalivo::TFontPattern drawn = controls.Pattern(QStringLiteral("8"));
    QVERIFY(!controls.FontProblem().isEmpty() || !(drawn.Dots == kalivo::TLcdMatrix(8, 11)));
}

QTEST_MAIN(TestFontControls)
#include "tst_FontControls.moc"
