// A font's coverage turned into dots: threshold, centring in the grid, offset and cutting.
#include "patterns/CoverageDots.h"

#include <QStringList>
#include <QTest>

namespace {

// '#' full coverage, '+' 100, '-' 99, '.' none.
[[nodiscard]] kalivo::TCoverage CoverageOf(const QStringList& art)
{
    kalivo::TCoverage coverage{static_cast<int>(art.first().size()), static_cast<int>(art.size()), {}};
    for (const QString& line : art)
        for (QChar pixel : line)
            coverage.Values.push_back(pixel == u'#' ? 255 : pixel == u'+' ? 100 : pixel == u'-' ? 99 : 0);
    return coverage;
}

[[nodiscard]] QStringList ArtOf(const kalivo::TLcdMatrix& dots)
{
    QStringList art;
    for (int r = 0; r < dots.Rows(); ++r) {
        QString line;
        for (int c = 0; c < dots.Columns(); ++c)
            line += dots.GetDot(c, r) ? u'#' : u'.';
        art << line;
    }
    return art;
}

} // namespace

class TestCoverageDots : public QObject {
    Q_OBJECT
private slots:
    void centredDots_data();
    void centredDots();
};

void TestCoverageDots::centredDots_data()
{
    QTest::addColumn<QStringList>("coverage");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("down");
    QTest::addColumn<QStringList>("dots"); // its size is the grid's

    const QStringList blank{"........", "........", "........", "........"};
    QTest::newRow("one pixel, anywhere, to the middle")
        << QStringList{"......", "......", "....#."} << 128 << 0 << 0
        << QStringList{"........", "...#....", "........", "........"};
    QTest::newRow("even spare on both sides")
        << QStringList{"..##", "..##"} << 128 << 0 << 0 << QStringList{"........", "...##...", "...##...", "........"};
    QTest::newRow("odd spare goes right and down")
        << QStringList{"###", "#.#", "###"} << 128 << 0 << 0
        << QStringList{"..###...", "..#.#...", "..###...", "........"};
    QTest::newRow("the threshold itself is lit")
        << QStringList{"+-", "--"} << 100 << 0 << 0 << QStringList{"........", "...#....", "........", "........"};
    QTest::newRow("below the threshold is not") << QStringList{"--", "--"} << 100 << 0 << 0 << blank;
    QTest::newRow("nothing covered") << QStringList{"...", "..."} << 1 << 3 << 1 << blank;
    QTest::newRow("offset right and up")
        << QStringList{"#.", "##"} << 128 << 2 << -1 << QStringList{".....#..", ".....##.", "........", "........"};
    QTest::newRow("offset left to the edge")
        << QStringList{"#.", "##"} << 128 << -3 << 0 << QStringList{"........", "#.......", "##......", "........"};
    QTest::newRow("offset out of the grid") << QStringList{"#"} << 128 << 8 << 0 << blank;
    QTest::newRow("too wide: cut on both sides")
        << QStringList{"#.#.#.#.##"} << 128 << 0 << 0 << QStringList{"........", ".#.#.#.#", "........", "........"};
    QTest::newRow("too high: cut at the top and bottom")
        << QStringList{"#", "#", ".", "#", "#", "#"} << 128 << 0 << 0
        << QStringList{"...#....", "........", "...#....", "...#...."};
}

void TestCoverageDots::centredDots()
{
    QFETCH(QStringList, coverage);
    QFETCH(int, threshold);
    QFETCH(int, right);
    QFETCH(int, down);
    QFETCH(QStringList, dots);

    const auto result = kalivo::CentredDots(CoverageOf(coverage), threshold, static_cast<int>(dots.first().size()),
                                            static_cast<int>(dots.size()), right, down);
    QCOMPARE(ArtOf(result), dots);
}

QTEST_APPLESS_MAIN(TestCoverageDots)
#include "tst_CoverageDots.moc"
