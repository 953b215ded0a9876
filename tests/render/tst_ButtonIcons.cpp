/*
 * Draws the four button icons into images and judges them by their pixels alone. A data table
 * feeds each icon's factory function, expected size and colour to one test, while a second test
 * draws the two arrows and compares them. The helpers count a pixel as painted when its alpha is
 * above zero, so the transparent ground affects neither the mean colour nor the weight of the
 * thirds.
 */
#include "render/ButtonIcons.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QTest>

using namespace kalivo;

using TIconFactory = QIcon (*)();
// Lets a factory function travel as a test data column, since addColumn and QFETCH find the type
// through Qt's meta types.
Q_DECLARE_METATYPE(TIconFactory)

namespace {

// The mean colour of the painted pixels, to tell a green picture from a red one.
[[nodiscard]] QColor MeanPaintedColour(const QImage& image)
{
    qint64 red = 0;
    qint64 green = 0;
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.alpha() == 0)
                continue;
            red += colour.red();
            green += colour.green();
            ++count;
        }
    // Blue stays 0 because the test weighs only green against red. A wholly clear image gives an
    // invalid colour instead of a division by zero, and the caller checks for that.
    return count == 0 ? QColor() : QColor(int(red / count), int(green / count), 0);
}

[[nodiscard]] int PaintedPixels(const QImage& image, int firstRow, int rowCount)
{
    int count = 0;
    for (int y = firstRow; y < firstRow + rowCount; ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    return count;
}

// True when the top third holds more paint than the bottom third: where an arrow's wide head is.
[[nodiscard]] bool HeavierAtTop(const QImage& image)
{
    // A height of 24 compares rows 0 to 7 with rows 16 to 23. Equal paint in both counts as not
    // heavier.
    const int third = image.height() / 3;
    return PaintedPixels(image, 0, third) > PaintedPixels(image, image.height() - third, third);
}

} // namespace

class TestButtonIcons : public QObject {
    Q_OBJECT

private slots:
    void IconsArePaintedInTheirColour_data();
    void IconsArePaintedInTheirColour();
    void ArrowsPointOppositeWays();
};

void TestButtonIcons::IconsArePaintedInTheirColour_data()
{
    QTest::addColumn<TIconFactory>("factory");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("green");
    QTest::newRow("tick") << &TickIcon << QSize(16, 16) << true;
    QTest::newRow("cross") << &CrossIcon << QSize(16, 16) << false;
    QTest::newRow("up arrow") << &UpArrowIcon << QSize(16, 24) << true;
    QTest::newRow("down arrow") << &DownArrowIcon << QSize(16, 24) << true;
}

void TestButtonIcons::IconsArePaintedInTheirColour()
{
    QFETCH(TIconFactory, factory);
    QFETCH(QSize, size);
    QFETCH(bool, green);
    const QIcon icon = factory();
    QVERIFY(!icon.isNull());
    // pixmap() may answer with a picture of another size when the icon lacks the one asked for, so
    // the size is checked first.
    QVERIFY(icon.availableSizes().contains(size));

    const QImage image = icon.pixmap(size).toImage();
    // Painted on a transparent ground: some pixels must stay clear so the button face shows.
    QVERIFY(image.hasAlphaChannel());
    // An alpha channel only says that the format can be transparent; the corner pixel shows that
    // the ground really is.
    QVERIFY(image.pixelColor(0, 0).alpha() == 0);
    const QColor mean = MeanPaintedColour(image);
    QVERIFY(mean.isValid());
    QCOMPARE(mean.green() > mean.red(), green);
}

void TestButtonIcons::ArrowsPointOppositeWays()
{
    const QSize size(16, 24);
    const QImage up = UpArrowIcon().pixmap(size).toImage();
    const QImage down = DownArrowIcon().pixmap(size).toImage();
    QVERIFY(HeavierAtTop(up));
    QVERIFY(!HeavierAtTop(down));
}

QTEST_MAIN(TestButtonIcons)
#include "tst_ButtonIcons.moc"
