// Pictures on a screen of twice the density: each image pixel becomes a block of two by two
// device pixels of exactly its colour, never a blend of its neighbours.
#include "document/TPatternDocument.h"
#include "render/LcdPainter.h"
#include "window/editors/TMarkedPicture.h"
#include "window/lcd/TPicture.h"

#include <QImage>
#include <QTest>

#include <memory>

class TestPictureScale : public QObject {
    Q_OBJECT
private slots:
    void picturesAreDrawnCrispAtTwiceTheDensity_data();
    void picturesAreDrawnCrispAtTwiceTheDensity();
};

void TestPictureScale::picturesAreDrawnCrispAtTwiceTheDensity_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<bool>("marked");
    QTest::newRow("day editing matrix") << false << QSize(8, 14) << false;
    QTest::newRow("digit small picture") << true << QSize(4, 7) << false;
    // Odd cell sizes give picture sizes and grid positions that are not round numbers, and
    // TMarkedPicture goes through the same check as TPicture.
    QTest::newRow("large editor, odd cells") << true << QSize(37, 61) << true;
}

void TestPictureScale::picturesAreDrawnCrispAtTwiceTheDensity()
{
    QFETCH(bool, digits);
    QFETCH(QSize, cell);
    QFETCH(bool, marked);
    kalivo::TLcdMatrix dots(digits ? 8 : 12, digits ? 11 : 5);
    // Lights (0, 0), (3, 0), (1, 1), (2, 2) and so on. No two lit cells share an edge, so blending
    // would show around each of them.
    for (int c = 0; c < dots.Columns(); ++c)
        for (int r = 0; r < dots.Rows(); ++r)
            dots.SetDot(c, r, (c + 2 * r) % 3 == 0);
    std::unique_ptr<TPicture> picture = marked ? std::make_unique<TMarkedPicture>() : std::make_unique<TPicture>();
    picture->SetImage(PaintLcd(dots, cell.width(), cell.height()));
    QImage device(picture->size() * 2, QImage::Format_RGB32);
    // With a ratio of 2 the widget paints in its own coordinates and still fills the image, which
    // has twice its width and height.
    device.setDevicePixelRatio(2);
    picture->render(&device);
    // Back to the ratio of the expected image, so that the comparison is about pixels alone.
    device.setDevicePixelRatio(1);
    // FastTransformation takes the nearest pixel, which at exactly twice the size repeats each one
    // as a block of two by two.
    const QImage expected = picture->Image()
                                .convertToFormat(QImage::Format_RGB32)
                                .scaled(picture->size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(device, expected);
}

QTEST_MAIN(TestPictureScale)
#include "tst_PictureScale.moc"
