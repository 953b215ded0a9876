// Patterns read back from pictures that Qt draws and encodes: the preview pictures of the project's
// painter, saved preview windows and one pixel a dot drawn here; and such pictures refused.
#include "OutsidePictures.h"
#include "PatternSets.h"
#include "render/LcdPainter.h"
#include "patterns/PictureImport.h"

#include <QTest>

namespace {

// A view, not a copy: the byte array must outlive the span and stay unchanged while it is read.
[[nodiscard]] std::span<const std::uint8_t> Span(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// Turns both kinds of pattern into one list type, so that one test body serves days and digits. A
// TPictureError from the importer passes through to the caller.
[[nodiscard]] TPatternList Imported(const QByteArray& picture, bool digits)
{
    return digits ? ListOf(kalivo::DigitsFromPicture(Span(picture))) : ListOf(kalivo::DaysFromPicture(Span(picture)));
}

// The refusal's text, or an empty string when the picture was imported. Exceptions of other types
// are not caught here and fail the running test.
[[nodiscard]] QString Message(const QByteArray& picture, bool digits)
{
    try {
        (void)Imported(picture, digits);
    } catch (const kalivo::TPictureError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

const QColor kUnlit{0xD3, 0xD8, 0xD2};
// The grid lines of a preview window's picture, in every saved window whatever its other colours.
const QColor kGrid{0xD9, 0xE2, 0xD7};

} // namespace

class TestPictureImportPainter : public QObject {
    Q_OBJECT
private slots:
    void previewPictureRoundTrip_data();
    void previewPictureRoundTrip();
    void picturesDrawnElsewhere_data();
    void picturesDrawnElsewhere();
    void refusedPictures_data();
    void refusedPictures();
    void cutPicturesAreRefused_data();
    void cutPicturesAreRefused();
};

// Each pattern set gets one row for each file format. The callback captures the format by value
// and adds it to the row's name, so the BMP and PNG rows of a set stay apart.
void TestPictureImportPainter::previewPictureRoundTrip_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<TPatternList>("patterns");
    QTest::addColumn<QByteArray>("format");
    for (const char* format : {"BMP", "PNG"})
        AddPatternSetRows([format](const QByteArray& name, bool digits, const TPatternList& patterns) {
            QTest::newRow(name + ", " + format) << digits << patterns << QByteArray(format);
        });
}

void TestPictureImportPainter::previewPictureRoundTrip()
{
    QFETCH(bool, digits);
    QFETCH(TPatternList, patterns);
    QFETCH(QByteArray, format);

    // A dot takes 4 by 7 pixels including its grid line, the scale the importer has to undo.
    const QImage preview = PaintLcd(PreviewOf(patterns), 4, 7);
    QCOMPARE(Imported(Encoded(preview, format.constData()), digits), patterns);
}

void TestPictureImportPainter::picturesDrawnElsewhere_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QByteArray>("format");

    for (bool digits : {false, true}) {
        const kalivo::TLcdMatrix dots = PreviewOf(Distinct(digits));
        const QByteArray kind = digits ? "digits: " : "days: ";
        // One more line closes the grid at the right and the bottom: 102 by 5 day dots give 4 *
        // 102 + 1 = 409 by 7 * 5 + 1 = 36 pixels, and 89 by 11 digit dots give 357 by 78.
        const QSize sheet(4 * dots.Columns() + 1, 7 * dots.Rows() + 1);
        QTest::newRow(kind + "sheet, white grid, grey dots") << digits
            << DrawnSheet(dots, Qt::white, QColor(0xF0, 0xF0, 0xF0), QColor(0x50, 0x50, 0x50)) << QByteArray("PNG");
        // The grid has the colour of the lit dots here, so dots must be read at their places and
        // not by looking for edges.
        QTest::newRow(kind + "sheet, black grid") << digits << DrawnSheet(dots, Qt::black, kUnlit, Qt::black)
                                                  << QByteArray("BMP");
        QTest::newRow(kind + "sheet, dark blue dots on yellow") << digits
            << DrawnSheet(dots, Qt::gray, QColor(0xFF, 0xF0, 0x80), QColor(0x00, 0x00, 0x80)) << QByteArray("PNG");
        // The window ends exactly where the sheet does: 409 + 4 by 36 + 3 is 413 by 39 pixels for
        // days, and 361 by 81 for digits. The refused table holds windows one column narrower.
        QTest::newRow(kind + "saved window, tight") << digits
            << DrawnSheet(dots, kGrid, kUnlit, Qt::black, sheet + QSize(4, 3), {4, 3}, Qt::darkGray)
            << QByteArray("BMP");
        // The sheet keeps its place at 4, 3 while the window grows to the right and downwards, so
        // the extra black ground must be ignored. White and dark blue dots show that only the grid
        // colour is fixed.
        QTest::newRow(kind + "saved window, enlarged, other dot colours") << digits
            << DrawnSheet(dots, kGrid, Qt::white, Qt::darkBlue, sheet + QSize(60, 40), {4, 3}, Qt::black)
            << QByteArray("PNG");
        QTest::newRow(kind + "one pixel a dot, black on white") << digits
            << DrawnDots(dots, QImage::Format_RGB32, Qt::black, Qt::white) << QByteArray("PNG");
        QTest::newRow(kind + "one pixel a dot, monochrome") << digits
            << DrawnDots(dots, QImage::Format_Mono, Qt::black, Qt::white) << QByteArray("BMP");
        // Neither grey is near black or white, so the lit dots are known only by being darker than
        // the others.
        QTest::newRow(kind + "one pixel a dot, grey scale") << digits
            << DrawnDots(dots, QImage::Format_Grayscale8, QColor(0x60, 0x60, 0x60), QColor(0xB0, 0xB0, 0xB0))
            << QByteArray("PNG");
        // Qt::transparent is black with zero alpha: lit and unlit dots share their red, green and
        // blue and differ in alpha alone. A reader that drops the alpha would see every dot as
        // lit.
        QTest::newRow(kind + "one pixel a dot, transparent unlit") << digits
            << DrawnDots(dots, QImage::Format_ARGB32, Qt::black, Qt::transparent) << QByteArray("PNG");
        QTest::newRow(kind + "one pixel a dot, palette") << digits
            << DrawnDots(dots, QImage::Format_Indexed8, Qt::darkRed, Qt::cyan) << QByteArray("BMP");
    }
}

void TestPictureImportPainter::picturesDrawnElsewhere()
{
    QFETCH(bool, digits);
    QFETCH(QImage, picture);
    QFETCH(QByteArray, format);

    QCOMPARE(Imported(Encoded(picture, format.constData()), digits), Distinct(digits));
}

void TestPictureImportPainter::refusedPictures_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("start");

    // A white picture without any dots, encoded as PNG. The rows that use it have sizes the
    // importer does not take for that kind, so the size alone must cause the refusal.
    const auto blank = [](int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        return Encoded(image, "PNG");
    };
    QTest::newRow("days: one column short") << false << blank(408, 36) << "is 408 x 36 pixels; day patterns";
    QTest::newRow("days: one column more") << false << blank(410, 36) << "is 410 x 36 pixels; day patterns";
    QTest::newRow("days: a row short") << false << blank(409, 35) << "is 409 x 35 pixels; day patterns";
    // One column narrower than the smallest day window of 413 by 39, though high enough for it.
    QTest::newRow("days: window margin too small") << false << blank(412, 39) << "is 412 x 39 pixels; day patterns";
    QTest::newRow("days: dots, one short") << false << blank(101, 5) << "is 101 x 5 pixels; day patterns";
    QTest::newRow("days: the digit preview") << false << blank(357, 78) << "is 357 x 78 pixels; day patterns";
    QTest::newRow("days: the digit dots") << false << blank(89, 11) << "is 89 x 11 pixels; day patterns";
    QTest::newRow("digits: the day preview") << true << blank(409, 36) << "is 409 x 36 pixels; big digits";
    QTest::newRow("digits: the day window") << true << blank(414, 42) << "is 414 x 42 pixels; big digits";
    QTest::newRow("digits: the day dots") << true << blank(102, 5) << "is 102 x 5 pixels; big digits";
    QTest::newRow("digits: window margin too small") << true << blank(360, 81) << "is 360 x 81 pixels; big digits";
    // The digit dots are 89 by 11; the same numbers the other way round must not be accepted.
    QTest::newRow("digits: dots rotated") << true << blank(11, 89) << "is 11 x 89 pixels; big digits";
    // Larger than a window's client area, but no preview picture at its place.
    QTest::newRow("days: a screenshot") << false << Encoded(Screenshot(530, 560), "PNG")
                                        << "is 530 x 560 pixels with no day preview at x 4, y 3; day patterns";
    QTest::newRow("digits: a screenshot") << true << Encoded(Screenshot(530, 560), "BMP")
                                          << "is 530 x 560 pixels with no digit preview at x 4, y 3; big digits";
    const kalivo::TLcdMatrix dayDots = PreviewOf(Distinct(false));
    // At 600 by 120 pixels the window has room for the day preview and for the digit preview, so a
    // refusal comes from what is drawn at 4, 3 and not from the size.
    const auto dayWindow = [&dayDots](QColor grid, QPoint at) {
        return Encoded(DrawnSheet(dayDots, grid, kUnlit, Qt::black, QSize(600, 120), at, Qt::lightGray), "BMP");
    };
    QTest::newRow("days: a window with a grey grid") << false << dayWindow(Qt::gray, {4, 3})
        << "is 600 x 120 pixels with no day preview at x 4, y 3; day patterns";
    // The preview is looked for at one fixed place, not searched for, so a shift of a single pixel
    // is enough for a refusal.
    QTest::newRow("days: the preview a pixel to the right") << false << dayWindow(kGrid, {5, 3})
        << "is 600 x 120 pixels with no day preview at x 4, y 3; day patterns";
    QTest::newRow("days: the preview a pixel lower") << false << dayWindow(kGrid, {4, 4})
        << "is 600 x 120 pixels with no day preview at x 4, y 3; day patterns";
    QTest::newRow("digits: a day window") << true << dayWindow(kGrid, {4, 3})
        << "is 600 x 120 pixels with no digit preview at x 4, y 3; big digits";
    QImage brokenLine = DrawnSheet(dayDots, kGrid, kUnlit, Qt::black, QSize(420, 50), {4, 3}, Qt::lightGray);
    // The sheet covers x 4 to 412 and y 3 to 38, so this is its bottom-right corner, 412, 38. One
    // wrong pixel at the very end of the grid must be noticed.
    brokenLine.setPixelColor(4 + 408, 3 + 35, Qt::white);
    QTest::newRow("days: the last grid line broken") << false << Encoded(brokenLine, "PNG")
        << "is 420 x 50 pixels with no day preview at x 4, y 3; day patterns";
    const QString notPicture = QStringLiteral("is not a BMP or PNG picture that can be read; ");
    QTest::newRow("empty file") << false << QByteArray() << notPicture + "day patterns";
    QTest::newRow("a pattern file") << true << QByteArray("GBD\r\n00000000\r\n") << notPicture + "big digits";
    QImage jpeg(409, 36, QImage::Format_RGB32);
    jpeg.fill(Qt::white);
    QTest::newRow("a JPEG picture") << false << Encoded(jpeg, "JPG") << notPicture + "day patterns";
    // The file header of 14 bytes and the info header of 40 remain, and no pixel follows.
    QTest::newRow("a BMP header alone") << false << Encoded(jpeg, "BMP").left(54) << notPicture + "day patterns";
    // Headers that claim more than the file holds: refused before the decoder allocates or fills it.
    QByteArray longChunk = blank(409, 36);
    // A PNG chunk starts with its length in four bytes, followed by its type. The name found here
    // therefore has the length just before it, and the check keeps the replacement below from
    // starting at a negative index.
    const qsizetype dataChunk = longChunk.indexOf("IDAT");
    QVERIFY(dataChunk >= 4);
    // The length is stored with its high byte first: 0x7FFFFFF0 is 2147483632 bytes, far more than
    // follow.
    longChunk.replace(dataChunk - 4, 4, QByteArray("\x7F\xFF\xFF\xF0", 4));
    QTest::newRow("a PNG chunk of 2 GB") << false << longChunk << notPicture + "day patterns";
    QByteArray tallBmp = Encoded(jpeg, "BMP");
    // The height stands at byte 22, low byte first, so 00 10 makes 0x1000 = 4096 rows while the
    // pixels of 36 stay as they were. The explicit length of 2 is needed because the first byte is
    // zero and would end a plain string.
    tallBmp.replace(22, 2, QByteArray("\x00\x10", 2));
    QTest::newRow("a BMP of 4096 rows holding 36") << false << tallBmp << notPicture + "day patterns";
}

void TestPictureImportPainter::refusedPictures()
{
    QFETCH(bool, digits);
    QFETCH(QByteArray, picture);
    QFETCH(QString, start);

    const QString message = Message(picture, digits);
    // An imported picture gives an empty message, which fails here too. The start names what is
    // wrong with the picture and the end lists the sizes that this kind accepts, so the two
    // together tie the message to the right kind.
    QVERIFY2(message.startsWith(start), qPrintable(message));
    QVERIFY(message.endsWith(QString::fromStdString(
        kalivo::PictureSizesText(digits ? kalivo::TPictureKind::Digits : kalivo::TPictureKind::Days))));
}

void TestPictureImportPainter::cutPicturesAreRefused_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QByteArray>("picture");

    for (bool digits : {false, true})
        for (const char* format : {"BMP", "PNG"}) {
            const QByteArray whole = Encoded(PaintLcd(PreviewOf(Distinct(digits)), 4, 7), format);
            // The whole picture must import first; otherwise the refusal of its cut versions would
            // prove nothing about the cut.
            QVERIFY(Message(whole, digits).isEmpty());
            // The cuts run from one lost byte to a file of which one byte is left. A PNG ends in a
            // 12-byte IEND chunk, so losing one byte leaves all its pixel data in place and must
            // still be refused, while losing 30 reaches back past that chunk.
            for (qsizetype cut : {qsizetype(1), qsizetype(30), whole.size() / 2, whole.size() - 16, whole.size() - 1})
                QTest::addRow("%s, %s without its last %lld bytes", digits ? "digits" : "days", format,
                              static_cast<long long>(cut))
                    << digits << whole.left(whole.size() - cut);
        }
}

void TestPictureImportPainter::cutPicturesAreRefused()
{
    QFETCH(bool, digits);
    QFETCH(QByteArray, picture);

    // Only the shared start is compared, so the check holds for days and digits alike. A cut file
    // must be refused as unreadable and not for its size.
    QVERIFY(Message(picture, digits).startsWith(QStringLiteral("is not a BMP or PNG picture")));
}

QTEST_MAIN(TestPictureImportPainter)
#include "tst_PictureImportPainter.moc"
