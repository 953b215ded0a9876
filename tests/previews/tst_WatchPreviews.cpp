#include "app/WatchNames.h"
#include "app/WatchPreviews.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <string>

using namespace kalivo;

class TestWatchPreviews : public QObject {
    Q_OBJECT

private slots:
    void EveryWatchHasADisplayPicture_data();
    void EveryWatchHasADisplayPicture();
    void NoTwoWatchesLookAlike();
    void NumbersOutsideTheListGiveNoPicture_data();
    void NumbersOutsideTheListGiveNoPicture();
};

void TestWatchPreviews::EveryWatchHasADisplayPicture_data()
{
    QTest::addColumn<int>("watchNumber");
    for (int number = 1; number <= kWatchCount; ++number)
        QTest::newRow(std::string(WatchNames[static_cast<std::size_t>(number - 1)]).c_str()) << number;
}

void TestWatchPreviews::EveryWatchHasADisplayPicture()
{
    QFETCH(int, watchNumber);
    const QImage preview = WatchPreview(watchNumber);
    QCOMPARE(preview.size(), QSize(kWatchPreviewWidth, kWatchPreviewHeight));

    // Lit dots are dark, the glass and the unlit dots light: a picture needs both.
    bool hasDark = false;
    bool hasLight = false;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x) {
            const int lightness = preview.pixelColor(x, y).lightness();
            hasDark = hasDark || lightness < 96;
            hasLight = hasLight || lightness > 160;
        }
    QVERIFY(hasDark);
    QVERIFY(hasLight);

    QCOMPARE(WatchPreview(watchNumber), preview);
}

void TestWatchPreviews::NoTwoWatchesLookAlike()
{
    for (int first = 1; first <= kWatchCount; ++first)
        for (int second = first + 1; second <= kWatchCount; ++second)
            QVERIFY2(WatchPreview(first) != WatchPreview(second),
                     qPrintable(QStringLiteral("watches %1 and %2").arg(first).arg(second)));
}

void TestWatchPreviews::NumbersOutsideTheListGiveNoPicture_data()
{
    QTest::addColumn<int>("watchNumber");
    QTest::newRow("zero") << 0;
    QTest::newRow("one past the last") << kWatchCount + 1;
    QTest::newRow("negative") << -1;
}

void TestWatchPreviews::NumbersOutsideTheListGiveNoPicture()
{
    QFETCH(int, watchNumber);
    QVERIFY(WatchPreview(watchNumber).isNull());
}

QTEST_MAIN(TestWatchPreviews)
#include "tst_WatchPreviews.moc"
