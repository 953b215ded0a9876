// The LCD on its picture: geometry, colours, pixel mapping, toggles along links, shifts, copies.
#include "LcdPixels.h"
#include "render/LcdPainter.h"
#include "window/lcd/TLcd.h"
#include "window/lcd/TPicture.h"

#include <QTest>

#include <memory>

namespace {

using ShiftMember = void (TLcd::*)(bool);

// An LCD together with the picture it paints on.
struct TLcdOnPicture {
    // Declared before Lcd, so it is built first and destroyed last: the LCD is never left alive
    // without the picture it was set up on.
    TPicture Picture;
    TLcd Lcd;

    TLcdOnPicture(int cellWidth, int cellHeight, int columns, int rows)
    {
        Lcd.Setup(&Picture, cellWidth, cellHeight, columns, rows);
    }

    // SetMatrix brings the picture up to date as well. The tests look at the pixels straight after
    // Show, without a Redraw.
    void Show(const kalivo::TLcdMatrix& dots) { Lcd.SetMatrix(dots); }
};

// Turns the direction column of a data row into a member pointer, called as (lcd.*shift)(wrap). A
// name other than left, right or up ends in ShiftDown, so a misspelt row would run as a downward
// shift without a warning.
ShiftMember ShiftByName(const QString& name)
{
    if (name == u"left")
        return &TLcd::ShiftLeft;
    if (name == u"right")
        return &TLcd::ShiftRight;
    if (name == u"up")
        return &TLcd::ShiftUp;
    return &TLcd::ShiftDown;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the rows for the slot of the same name without the ending, which then runs once per
// row. Both names have to change together.
class TestLcd : public QObject {
    Q_OBJECT
private slots:
    void setupSizesAndPaintsTheGrid_data();
    void setupSizesAndPaintsTheGrid();
    void pixelToCell_data();
    void pixelToCell();
    void setDotOutsideChangesNothing_data();
    void setDotOutsideChangesNothing();
    void toggleRunsAlongTheLinkChain();
    void toggleTwiceRestores();
    void toggleLeftOfOrAbovePictureStaysInside_data();
    void toggleLeftOfOrAbovePictureStaysInside();
    void rotationsComeBackAround_data();
    void rotationsComeBackAround();
    void shiftsDropTheLeavingLine_data();
    void shiftsDropTheLeavingLine();
    void oneColumnMatrix();
    void shiftRunsOnTheLinkedPatternItself();
    void copyTo();
    void clearLeavesTheLinkedLcd();
    void pictureDrawsItsSourceOnlyWhenNeeded();
};

void TestLcd::setupSizesAndPaintsTheGrid_data()
{
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<QSize>("size");

    // Cells share their grid lines and one more line closes the picture at the right and bottom:
    // 12 * 8 + 1 = 97 and 5 * 14 + 1 = 71. The small matrix gives 12 * 4 + 1 = 49 and 5 * 7 + 1 =
    // 36 in the same way.
    QTest::newRow("editing matrix 8 x 14") << 8 << 14 << QSize(97, 71);
    QTest::newRow("small matrix 4 x 7") << 4 << 7 << QSize(49, 36);
}

void TestLcd::setupSizesAndPaintsTheGrid()
{
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    QFETCH(QSize, size);

    TLcdOnPicture lcd(cellWidth, cellHeight, 12, 5);
    QCOMPARE(lcd.Picture.size(), size);
    QCOMPARE(lcd.Picture.Image().size(), size);
    // The LCD counts one pixel more than the image has in each direction, for example 98 by 72 for
    // an image of 97 by 71.
    QCOMPARE(lcd.Lcd.PixelWidth(), size.width() + 1);
    QCOMPARE(lcd.Lcd.PixelHeight(), size.height() + 1);

    kalivo::TLcdMatrix dots(12, 5);
    // Two opposite corners and a dot in the middle: swapped axes, a mirrored picture or an offset
    // of one cell would put at least one of them in the wrong place.
    dots.SetDot(0, 0, true);
    dots.SetDot(11, 4, true);
    dots.SetDot(5, 2, true);
    lcd.Show(dots);
    const QImage& image = lcd.Picture.Image();
    const QColor background(0xD9, 0xE2, 0xD7);
    const QColor off(0xD3, 0xD8, 0xD2);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // The first pixel column and row of a cell belong to the grid, which leaves 7 by 13
            // coloured pixels in a cell of 8 by 14.
            const bool gridLine = x % cellWidth == 0 || y % cellHeight == 0;
            // The grid test has to come first. The closing line at x = 96 would give column 96 / 8
            // = 12, one past the last, and is settled here before GetDot is asked.
            const QColor expected = gridLine ? background
                                    : dots.GetDot(x / cellWidth, y / cellHeight) ? QColor(Qt::black)
                                                                                 : off;
            // QFAIL returns from the test, so only the first wrong pixel is reported, with its
            // position and colour.
            if (image.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(image.pixelColor(x, y).name())));
        }
}

void TestLcd::pixelToCell_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    // ColumnAt and RowAt count from 1, unlike SetDot and GetDot, which count from 0.
    QTest::newRow("top-left pixel") << 0 << 0 << 1 << 1;
    QTest::newRow("last pixel of the first cell") << 7 << 13 << 1 << 1;
    // A grid line belongs to the cell on its right or below it: 8 / 8 + 1 = 2 and 14 / 14 + 1 = 2.
    QTest::newRow("grid line left of the second cell") << 8 << 14 << 2 << 2;
    // The closing lines have no cell of their own. 96 / 8 + 1 would be 13 and 70 / 14 + 1 would be
    // 6, so both are held at the last cell, 12 and 5.
    QTest::newRow("last grid line") << 96 << 70 << 12 << 5;
    QTest::newRow("far outside") << 500 << 500 << 12 << 5;
    QTest::newRow("just left and above") << -3 << -3 << 1 << 1;
}

void TestLcd::pixelToCell()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, column);
    QFETCH(int, row);

    TLcdOnPicture lcd(8, 14, 12, 5);
    QCOMPARE(lcd.Lcd.ColumnAt(x), column);
    QCOMPARE(lcd.Lcd.RowAt(y), row);
}

void TestLcd::setDotOutsideChangesNothing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    QTest::newRow("column = Columns") << 12 << 0;
    QTest::newRow("column -1") << -1 << 0;
    QTest::newRow("row = Rows") << 0 << 5;
    QTest::newRow("row -1") << 0 << -1;
    // Cut down to eight bits, 256 would turn into the valid column 0, so the range has to be
    // checked on the full int.
    QTest::newRow("column 256") << 256 << 0;
    QTest::newRow("both far out") << 1000 << -1000;
}

void TestLcd::setDotOutsideChangesNothing()
{
    QFETCH(int, column);
    QFETCH(int, row);

    TLcdOnPicture lcd(4, 7, 12, 5);
    // QImage shares its pixels until one side is written to, so this copy keeps the old picture
    // even if the LCD paints afterwards.
    const QImage before = lcd.Picture.Image();
    lcd.Lcd.SetDot(column, row, true);
    QCOMPARE(lcd.Lcd.Matrix(), kalivo::TLcdMatrix(12, 5));
    // Reading outside the matrix answers false, just as writing there is ignored.
    QVERIFY(!lcd.Lcd.GetDot(column, row));
    QCOMPARE(lcd.Picture.Image(), before);
}

void TestLcd::toggleRunsAlongTheLinkChain()
{
    TLcdOnPicture a(8, 14, 12, 5), b(4, 7, 12, 5), c(4, 7, 12, 5);
    a.Lcd.SetLinked(&b.Lcd);
    // A chain of three, since two LCDs could not show whether a toggle is passed on beyond the
    // first link.
    b.Lcd.SetLinked(&c.Lcd);

    // The pixel is (26, 33): 26 / 8 = 3 and 33 / 14 = 2. The added 2 and 5 put the press inside
    // the cell, off its grid lines.
    a.Lcd.ToggleAt(8 * 3 + 2, 14 * 2 + 5); // cell (3, 2)
    for (const TLcd* lcd : {&a.Lcd, &b.Lcd, &c.Lcd}) {
        QVERIFY(lcd->GetDot(3, 2));
        QCOMPARE(LitCount(lcd->Matrix()), 1);
    }
    QCOMPARE(ShownDots(b.Lcd), b.Lcd.Matrix());
    QCOMPARE(ShownDots(c.Lcd), c.Lcd.Matrix());
    // The LCD pressed on is repainted by its caller.
    QCOMPARE(ShownDots(a.Lcd), kalivo::TLcdMatrix(12, 5));
    a.Lcd.Redraw();
    QCOMPARE(ShownDots(a.Lcd), a.Lcd.Matrix());
}

void TestLcd::toggleTwiceRestores()
{
    TLcdOnPicture edit(8, 14, 12, 5), day(4, 7, 12, 5);
    const kalivo::TLcdMatrix start = Asymmetric(12, 5);
    edit.Show(start);
    day.Show(start);
    edit.Lcd.SetLinked(&day.Lcd);

    // 40 / 8 = 5 and 30 / 14 = 2, so the press falls in cell (5, 2), on its left grid line. Both
    // presses use the same pixel and so hit the same dot.
    edit.Lcd.ToggleAt(40, 30);
    // Without this check, a toggle that did nothing at all would pass as one that restores.
    QVERIFY(edit.Lcd.Matrix() != start);
    edit.Lcd.ToggleAt(40, 30);
    QCOMPARE(edit.Lcd.Matrix(), start);
    QCOMPARE(day.Lcd.Matrix(), start);
    QCOMPARE(ShownDots(day.Lcd), start);
}

void TestLcd::toggleLeftOfOrAbovePictureStaysInside_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");

    QTest::newRow("just left") << -3 << 20;
    QTest::newRow("just above") << 20 << -3;
    // In C++ -3 / 8 is 0 but -8 / 8 is -1, so a plain division would already yield a valid column
    // for the first row of this table and a negative one here.
    QTest::newRow("a cell left") << -8 << 20;
    QTest::newRow("far left and above") << -1000 << -1000;
}

void TestLcd::toggleLeftOfOrAbovePictureStaysInside()
{
    QFETCH(int, x);
    QFETCH(int, y);

    TLcdOnPicture edit(8, 14, 12, 5), day(4, 7, 12, 5);
    edit.Lcd.SetLinked(&day.Lcd);
    edit.Lcd.ToggleAt(x, y);
    // Ignoring the press and taking the first column or row are both fine; nothing else is.
    for (const TLcd* lcd : {&edit.Lcd, &day.Lcd}) {
        QCOMPARE(lcd->Matrix().Columns(), 12);
        QCOMPARE(lcd->Matrix().Rows(), 5);
        QVERIFY(LitCount(lcd->Matrix()) <= 1);
        // Starts at 1 in both directions, because a dot in column 0 or row 0 is an accepted
        // outcome of a press beyond the edge.
        for (int c = 1; c < 12; ++c)
            for (int r = 1; r < 5; ++r)
                QVERIFY(!lcd->GetDot(c, r));
    }
    // Whichever outcome is chosen, the linked LCD must have made the same choice.
    QCOMPARE(day.Lcd.Matrix(), edit.Lcd.Matrix());
}

void TestLcd::rotationsComeBackAround_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("times");

    // The count is the length of a full turn: 12 steps for the columns, 5 for the rows.
    QTest::newRow("left 12") << "left" << 12;
    QTest::newRow("right 12") << "right" << 12;
    QTest::newRow("up 5") << "up" << 5;
    QTest::newRow("down 5") << "down" << 5;
}

void TestLcd::rotationsComeBackAround()
{
    QFETCH(QString, direction);
    QFETCH(int, times);

    TLcdOnPicture lcd(4, 7, 12, 5);
    const kalivo::TLcdMatrix start = Asymmetric(12, 5);
    lcd.Show(start);
    const ShiftMember shift = ShiftByName(direction);
    for (int i = 0; i < times; ++i) {
        (lcd.Lcd.*shift)(true);
        // A rotation moves dots and never loses or adds one, so the count has to hold after each
        // single step.
        QCOMPARE(LitCount(lcd.Lcd.Matrix()), LitCount(start));
        // Before the last step the pattern must differ from the start, otherwise a shift that does
        // nothing would pass. This needs a pattern that does not repeat itself within a turn,
        // hence Asymmetric.
        if (i + 1 < times)
            QVERIFY(lcd.Lcd.Matrix() != start);
    }
    QCOMPARE(lcd.Lcd.Matrix(), start);
    QCOMPARE(ShownDots(lcd.Lcd), start);
}

void TestLcd::shiftsDropTheLeavingLine_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QPoint>("litBefore");
    QTest::addColumn<QPoint>("litAfter"); // (-1, -1): the dot is gone

    QTest::newRow("left drops column 0") << "left" << false << QPoint(0, 2) << QPoint(-1, -1);
    QTest::newRow("left moves column 1 to 0") << "left" << false << QPoint(1, 2) << QPoint(0, 2);
    // With wrap the leaving column enters at the other side, so column 0 comes back as column 12 -
    // 1 = 11. The rows behave alike: row 0 comes back as 5 - 1 = 4.
    QTest::newRow("left rotate: column 0 to the last") << "left" << true << QPoint(0, 2) << QPoint(11, 2);
    QTest::newRow("right drops the last column") << "right" << false << QPoint(11, 3) << QPoint(-1, -1);
    QTest::newRow("right rotate: last column to 0") << "right" << true << QPoint(11, 3) << QPoint(0, 3);
    QTest::newRow("up drops row 0") << "up" << false << QPoint(4, 0) << QPoint(-1, -1);
    QTest::newRow("up rotate: row 0 to the last") << "up" << true << QPoint(4, 0) << QPoint(4, 4);
    QTest::newRow("down drops the last row") << "down" << false << QPoint(6, 4) << QPoint(-1, -1);
    QTest::newRow("down moves row 3 to 4") << "down" << false << QPoint(6, 3) << QPoint(6, 4);
    QTest::newRow("down rotate: last row to 0") << "down" << true << QPoint(6, 4) << QPoint(6, 0);
}

void TestLcd::shiftsDropTheLeavingLine()
{
    QFETCH(QString, direction);
    QFETCH(bool, wrap);
    QFETCH(QPoint, litBefore);
    QFETCH(QPoint, litAfter);

    TLcdOnPicture lcd(4, 7, 12, 5);
    lcd.Lcd.SetDot(litBefore.x(), litBefore.y(), true);
    // The picture shows the dot before the shift, so the pixel check at the end also proves that
    // its old cell was wiped.
    lcd.Lcd.Redraw();
    (lcd.Lcd.*ShiftByName(direction))(wrap);

    kalivo::TLcdMatrix expected(12, 5);
    // For (-1, -1) this relies on SetDot ignoring a position outside the matrix: expected stays
    // blank, which is what a dropped dot has to leave.
    expected.SetDot(litAfter.x(), litAfter.y(), true);
    QCOMPARE(lcd.Lcd.Matrix(), expected);
    QCOMPARE(ShownDots(lcd.Lcd), expected);
}

void TestLcd::oneColumnMatrix()
{
    TLcdOnPicture lcd(4, 7, 1, 5);
    kalivo::TLcdMatrix start(1, 5);
    start.SetDot(0, 1, true);
    start.SetDot(0, 3, true);
    lcd.Show(start);

    // With a single column the one that leaves is also the one that enters, so a rotation changes
    // nothing. Without wrap there is no column left to move in, and the matrix ends up blank.
    lcd.Lcd.ShiftLeft(true);
    QCOMPARE(lcd.Lcd.Matrix(), start);
    lcd.Lcd.ShiftRight(true);
    QCOMPARE(lcd.Lcd.Matrix(), start);
    lcd.Lcd.ShiftLeft(false);
    QCOMPARE(lcd.Lcd.Matrix(), kalivo::TLcdMatrix(1, 5));
    QCOMPARE(ShownDots(lcd.Lcd), kalivo::TLcdMatrix(1, 5));
}

void TestLcd::shiftRunsOnTheLinkedPatternItself()
{
    TLcdOnPicture edit(8, 14, 12, 5), day(4, 7, 12, 5);
    edit.Lcd.SetDot(2, 1, true);
    day.Lcd.SetDot(7, 3, true);
    // Linked only after the dots are set, so the two patterns differ when the shift starts. If the
    // shift copied the first pattern to the linked LCD, the dot expected at (8, 3) would be
    // missing.
    edit.Lcd.SetLinked(&day.Lcd);

    edit.Lcd.ShiftRight(false);
    kalivo::TLcdMatrix editExpected(12, 5), dayExpected(12, 5);
    editExpected.SetDot(3, 1, true);
    dayExpected.SetDot(8, 3, true);
    QCOMPARE(edit.Lcd.Matrix(), editExpected);
    QCOMPARE(day.Lcd.Matrix(), dayExpected);
    // Both repaint themselves.
    QCOMPARE(ShownDots(edit.Lcd), editExpected);
    QCOMPARE(ShownDots(day.Lcd), dayExpected);
}

void TestLcd::copyTo()
{
    TLcdOnPicture source(4, 7, 12, 5), large(4, 7, 20, 8);
    const kalivo::TLcdMatrix pattern = Asymmetric(12, 5);
    source.Show(pattern);
    kalivo::TLcdMatrix beyond(20, 8);
    // These dots lie outside the 12 by 5 corner that is copied, to the right of it, below it and
    // in the far corner, and have to survive.
    beyond.SetDot(15, 2, true);
    beyond.SetDot(3, 7, true);
    beyond.SetDot(19, 7, true);
    beyond.SetDot(4, 4, true); // inside the copied part: overwritten
    large.Show(beyond);

    // A missing target is allowed and leaves the source as it was.
    source.Lcd.CopyTo(nullptr);
    QCOMPARE(source.Lcd.Matrix(), pattern);

    source.Lcd.CopyTo(&large.Lcd);
    kalivo::TLcdMatrix expected = beyond;
    // Lays the pattern over the old contents dot by dot, unlit ones included, since CopyTo clears
    // dots in the target as well as setting them.
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 5; ++r)
            expected.SetDot(c, r, pattern.GetDot(c, r));
    QCOMPARE(large.Lcd.Matrix(), expected);
    QCOMPARE(ShownDots(large.Lcd), expected);
    QCOMPARE(source.Lcd.Matrix(), pattern);
}

void TestLcd::clearLeavesTheLinkedLcd()
{
    TLcdOnPicture edit(8, 14, 12, 5), day(4, 7, 12, 5);
    const kalivo::TLcdMatrix pattern = Asymmetric(12, 5);
    edit.Show(pattern);
    day.Show(pattern);
    edit.Lcd.SetLinked(&day.Lcd);

    // Unlike a toggle or a shift, Clear does not follow the link: it blanks and repaints this LCD
    // alone.
    edit.Lcd.Clear();
    QCOMPARE(edit.Lcd.Matrix(), kalivo::TLcdMatrix(12, 5));
    QCOMPARE(ShownDots(edit.Lcd), kalivo::TLcdMatrix(12, 5));
    QCOMPARE(day.Lcd.Matrix(), pattern);
}

void TestLcd::pictureDrawsItsSourceOnlyWhenNeeded()
{
    const auto filled = [](QColor colour) {
        QImage image(5, 3, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    TPicture picture;
    bool drawn = false;
    // The size is given along with the function, so the widget can take it at once while the
    // drawing waits until Image() asks for it.
    picture.SetImageSource({5, 3}, [&] {
        drawn = true;
        return filled(Qt::red);
    });
    QCOMPARE(picture.size(), QSize(5, 3));
    QVERIFY(!drawn);
    QCOMPARE(picture.Image(), filled(Qt::red));
    QVERIFY(drawn);

    // The latest of sources and images is the one shown.
    picture.SetImageSource({5, 3}, [&] { return filled(Qt::green); });
    picture.SetImageSource({5, 3}, [&] { return filled(Qt::blue); });
    QCOMPARE(picture.Image(), filled(Qt::blue));
    picture.SetImageSource({5, 3}, [&] { return filled(Qt::green); });
    // A finished image also beats a waiting source. If the green source stayed pending, the next
    // Image() would draw it over the yellow.
    picture.SetImage(filled(Qt::yellow));
    QCOMPARE(picture.Image(), filled(Qt::yellow));
}

QTEST_MAIN(TestLcd)
#include "tst_Lcd.moc"
