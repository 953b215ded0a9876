// The core's pictures as image files against Qt's own reading and writing of the same pixels.
#include "lcd/ImageFiles.h"
#include "render/LcdPainter.h"

#include <QBuffer>
#include <QTest>

namespace {

// Every pixel different from its neighbours, so that a swapped channel, a flipped row or a
// shifted line shows.
kalivo::TPixels Gradient(int width, int height)
{
    kalivo::TPixels pixels(width, height, {});
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            pixels.FillRect(x, y, 1, 1,
                            {static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 13 + 1),
                             static_cast<std::uint8_t>(x * y + 100)});
    return pixels;
}

QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// What the program saved before the core encoded its pictures: Qt's BMP of the image at 96 dpi.
QByteArray QtBmp(const kalivo::TPixels& pixels)
{
    QImage image = ToQImage(pixels);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP"))
        qFatal("Qt cannot write the reference BMP");
    return bytes;
}

} // namespace

class TestPicturesAgainstQt : public QObject {
    Q_OBJECT
private slots:
    void filesHoldThePixels_data();
    void bmpIsTheBytesQtWrote_data() { filesHoldThePixels_data(); }
    void bmpIsTheBytesQtWrote();
    void pngDecodesToThePixels_data() { filesHoldThePixels_data(); }
    void pngDecodesToThePixels();
};

void TestPicturesAgainstQt::filesHoldThePixels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // BMP lines are padded to four bytes: widths of each remainder.
    QTest::newRow("one pixel") << 1 << 1;
    QTest::newRow("two wide") << 2 << 3;
    QTest::newRow("three wide") << 3 << 2;
    QTest::newRow("four wide") << 4 << 5;
    QTest::newRow("day preview window") << 409 << 42;
    QTest::newRow("digit preview window") << 361 << 81;
}

void TestPicturesAgainstQt::bmpIsTheBytesQtWrote()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const kalivo::TPixels pixels = Gradient(width, height);
    QCOMPARE(AsBytes(kalivo::EncodeBmp(pixels)), QtBmp(pixels));
}

void TestPicturesAgainstQt::pngDecodesToThePixels()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const kalivo::TPixels pixels = Gradient(width, height);
    const QImage decoded = QImage::fromData(AsBytes(kalivo::EncodePng(pixels)), "PNG");
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), ToQImage(pixels));
}

QTEST_GUILESS_MAIN(TestPicturesAgainstQt)
#include "tst_PicturesAgainstQt.moc"
