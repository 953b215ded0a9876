// import: pictures back to pattern files, after preview and from pictures made elsewhere.
#include "CliFixture.h"
#include "OutsidePictures.h"
#include "PatternSets.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/PictureImport.h"

#include <QTest>

namespace {

// The number of patterns tells the kind: kDayCount of them are days, any other number means
// digits. The patterns pass through their preview and back before they are formatted, so the text
// holds what can be read from a picture.
[[nodiscard]] std::string PatternFileText(const TPatternList& patterns)
{
    if (patterns.size() == kalivo::kDayCount)
        return kalivo::FormatDowPatternFile(kalivo::DaysOfPreview(PreviewOf(patterns)));
    return kalivo::FormatBigPatternFile(kalivo::DigitsOfPreview(PreviewOf(patterns)));
}

[[nodiscard]] QString Kind(bool digits) { return digits ? QStringLiteral("digits") : QStringLiteral("days"); }
[[nodiscard]] QString PatternFileName(bool digits) { return digits ? QStringLiteral("in.gbd") : QStringLiteral("in.gdw"); }

} // namespace

// The first test closes the circle from pattern file to picture and back, the second starts from
// pictures that the tool did not make, and the third checks that a failed import leaves the
// directory as it was.
class TestCliImport : public QObject {
    Q_OBJECT
private slots:
    void previewThenImportGivesThePatterns_data();
    void previewThenImportGivesThePatterns();
    void importsPicturesMadeElsewhere_data();
    void importsPicturesMadeElsewhere();
    void failuresWriteNothing_data();
    void failuresWriteNothing();
};

void TestCliImport::previewThenImportGivesThePatterns_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<TPatternList>("patterns");
    QTest::addColumn<QString>("picture");
    // Each pattern set is tried with each picture name. The name is part of the row's title,
    // because the same sets come round twice.
    for (const char* picture : {"preview.bmp", "preview.PNG"})
        AddPatternSetRows([picture](const QByteArray& name, bool digits, const TPatternList& patterns) {
            QTest::newRow(name + ", " + picture) << digits << patterns << QString::fromLatin1(picture);
        });
}

void TestCliImport::previewThenImportGivesThePatterns()
{
    QFETCH(bool, digits);
    QFETCH(TPatternList, patterns);
    QFETCH(QString, picture);

    QTemporaryDir dir;
    // These bytes serve twice, as the input of preview and as the expected output of import.
    const QByteArray original = Bytes(PatternFileText(patterns));
    WriteFileBytes(dir.filePath(PatternFileName(digits)), original);
    QCOMPARE(RunCli({"preview", Kind(digits), PatternFileName(digits), picture}, dir.path()).ExitCode, 0);
    // "back" has no ending, so the kind of pattern file has to follow from the word days or
    // digits.
    const TCliRun run = RunCli({"import", Kind(digits), picture, "back"}, dir.path());
    // Compared before the exit code, so that a failing row shows the tool's message and not merely
    // a number.
    QCOMPARE(run.Err, QString());
    QCOMPARE(run.ExitCode, 0);
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(FileBytes(dir.filePath("back")), original);
}

void TestCliImport::importsPicturesMadeElsewhere_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<bool>("byImageMagick");
    QTest::addColumn<bool>("onePixel");
    // Two kinds, two makers and two ways to draw give eight rows. "onePixel" selects the pictures
    // of bare dots, as opposed to the drawn sheets.
    for (bool digits : {false, true}) {
        const QByteArray kind = digits ? "digits, " : "days, ";
        QTest::newRow(kind + "sheet drawn with QPainter") << digits << false << false;
        QTest::newRow(kind + "dots drawn with QPainter") << digits << false << true;
        QTest::newRow(kind + "sheet by ImageMagick") << digits << true << false;
        QTest::newRow(kind + "dots by ImageMagick") << digits << true << true;
    }
}

void TestCliImport::importsPicturesMadeElsewhere()
{
    QFETCH(bool, digits);
    QFETCH(bool, byImageMagick);
    QFETCH(bool, onePixel);
    // The check stands before any work, so a machine without ImageMagick skips these rows and
    // still runs the ones drawn with QPainter.
    if (byImageMagick && !HaveConvert())
        QSKIP("ImageMagick's convert is not installed");

    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    // Both makers start from this one matrix, so the expected pattern file is the same whichever
    // of them drew the picture.
    const kalivo::TLcdMatrix dots = PreviewOf(Distinct(digits));
    if (byImageMagick)
        ConvertDots(dots, onePixel, picture);
    else
        WriteFileBytes(picture, Encoded(onePixel ? DrawnDots(dots, QImage::Format_RGB32, Qt::black, Qt::white)
                                                 : DrawnSheet(dots, Qt::white, Qt::lightGray, QColor(0x40, 0x40, 0x40)),
                                        "PNG"));
    const QString out = digits ? QStringLiteral("out.gbd") : QStringLiteral("out.gdw");
    QCOMPARE(RunCli({"import", Kind(digits), picture, out}, dir.path()).ExitCode, 0);
    QCOMPARE(FileBytes(dir.filePath(out)), Bytes(PatternFileText(Distinct(digits))));
}

void TestCliImport::failuresWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The sentence on accepted sizes comes from the import code itself, so rewording it there does
    // not break the rows. The rest of each message is fixed here.
    const QString days = QString::fromStdString(kalivo::PictureSizesText(kalivo::TPictureKind::Days));
    const QString digits = QString::fromStdString(kalivo::PictureSizesText(kalivo::TPictureKind::Digits));
    // The digit preview is a good picture of the wrong kind: its 357 x 78 pixels do not fit days,
    // and the next row tries the reverse.
    QTest::newRow("days from the digit preview") << QStringList{"import", "days", "digits.png", "existing.out"}
        << "kalivo-cli import: \"digits.png\" is 357 x 78 pixels; " + days;
    QTest::newRow("digits from the day preview") << QStringList{"import", "digits", "days.bmp", "existing.out"}
        << "kalivo-cli import: \"days.bmp\" is 409 x 36 pixels; " + digits;
    // The size alone is not refused here: the message shows that a preview was looked for at a
    // fixed place within the picture.
    QTest::newRow("days from a screenshot") << QStringList{"import", "days", "screenshot.png", "existing.out"}
        << "kalivo-cli import: \"screenshot.png\" is 530 x 560 pixels with no day preview at x 4, y 3; " + days;
    QTest::newRow("digits from a screenshot") << QStringList{"import", "digits", "screenshot.png", "new.gbd"}
        << "kalivo-cli import: \"screenshot.png\" is 530 x 560 pixels with no digit preview at x 4, y 3; " + digits;
    QTest::newRow("a cut picture") << QStringList{"import", "days", "cut.bmp", "new.gdw"}
        << "kalivo-cli import: \"cut.bmp\" is not a BMP or PNG picture that can be read; " + days;
    QTest::newRow("a pattern file") << QStringList{"import", "digits", "existing.out", "new.gbd"}
        << "kalivo-cli import: \"existing.out\" is not a BMP or PNG picture that can be read; " + digits;
    QTest::newRow("a missing picture") << QStringList{"import", "days", "absent.png", "new.gdw"}
        << "kalivo-cli import: Unable to open \"absent.png\": No such file or directory";
    QTest::newRow("another kind") << QStringList{"import", "weeks", "days.bmp", "new.gdw"}
        << "kalivo-cli import: import takes days or digits, not \"weeks\"; see kalivo-cli import --help";
    // With only two of the three words given, the message names all three and does not guess which
    // one is missing.
    QTest::newRow("no OUT") << QStringList{"import", "days", "days.bmp"}
        << "kalivo-cli import: missing days|digits, PICTURE and OUT; see kalivo-cli import --help";
    QTest::newRow("into a missing folder") << QStringList{"import", "days", "days.bmp", "no/such/folder.gdw"}
        << "kalivo-cli import: Unable to create \"no/such/folder.gdw\": No such file or directory";
}

void TestCliImport::failuresWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir dir;
    WriteFileBytes(dir.filePath("existing.out"), kOldContent);
    // Distinct(false) gives days and Distinct(true) digits. The encoded bytes are kept because the
    // cut picture is made from them too.
    const QByteArray days = Encoded(DrawnSheet(PreviewOf(Distinct(false)), Qt::white, Qt::white, Qt::black), "BMP");
    WriteFileBytes(dir.filePath("days.bmp"), days);
    // The start of the file stays intact and only the last 100 bytes are gone, so it still looks
    // like a BMP until its pixels are read.
    WriteFileBytes(dir.filePath("cut.bmp"), days.left(days.size() - 100));
    WriteFileBytes(dir.filePath("screenshot.png"), Encoded(Screenshot(530, 560), "PNG"));
    WriteFileBytes(dir.filePath("digits.png"), Encoded(DrawnSheet(PreviewOf(Distinct(true)), Qt::white, Qt::white, Qt::black), "PNG"));
    // Listed once the input files are in place, so they do not count as a change. Rows with a new
    // OUT, such as "new.gdw", would show up here if that file were left behind.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);

    const TCliRun run = RunCli(arguments, dir.path());
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(run.Err, message + u'\n');
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    // Checked for every row, whether the file is OUT, the picture to read or not named at all.
    QCOMPARE(FileBytes(dir.filePath("existing.out")), kOldContent);
}

// Makes an application with GUI support where the build has it, so unlike the other two tests this
// one may need a Qt platform plugin.
QTEST_MAIN(TestCliImport)
#include "tst_CliImport.moc"
