// The day and digit labels: white text on their own colour, whatever the style.
#include "window/TPanel.h"

#include <QImage>
#include <QTest>

class TestPanels : public QObject {
    Q_OBJECT
private slots:
    void showsWhiteTextOnItsColour_data();
    void showsWhiteTextOnItsColour();
};

void TestPanels::showsWhiteTextOnItsColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("not selected") << QColor(Qt::black);
    QTest::newRow("selected") << QColor(0, 128, 0);
}

void TestPanels::showsWhiteTextOnItsColour()
{
    QFETCH(QColor, colour);
    QWidget parent;
    auto* panel = new TPanel(QStringLiteral("Tuesday (TU)"), &parent);
    panel->setGeometry(0, 0, 124, 20);
    // Set from another colour, so that a panel that keeps showing its first one fails.
    panel->SetColor(Qt::red);
    (void)panel->grab();
    panel->SetColor(colour);
    const QImage shown = panel->grab().toImage();
    bool hasText = false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            hasText = hasText || pixel == Qt::white;
        }
    QVERIFY(hasText);
    // Its corners and edges are the colour itself: no frame, no bevel.
    for (const QPoint corner : {QPoint(0, 0), QPoint(123, 0), QPoint(0, 19), QPoint(123, 19), QPoint(61, 0), QPoint(0, 10)})
        QCOMPARE(shown.pixelColor(corner), colour);
}

QTEST_MAIN(TestPanels)
#include "tst_Panels.moc"
