// export-days, export-digits and preview: the files saving and the preview windows would make.
#include "CliFixture.h"
#include "lcd/LcdPainter.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/PreviewLayout.h"
#include "wristapp/CodeBlocks.h"

#include <QImage>
#include <QTest>

namespace {

template <std::size_t Size> QByteArray AsBytes(const std::array<std::uint8_t, Size>& block)
{
    return {reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(Size)};
}

const QByteArray kOldContent = "old content\r\n";

// A code file with the marked patterns, a code file without pattern blocks, and a pattern file
// of each kind, all in one folder.
struct TSources {
    QTemporaryDir Dir;

    TSources()
    {
        WriteFileBytes(Dir.filePath("code.bin"), Filler(12) + Block("KV10C", AsBytes(kalivo::EncodeDayBlock(MarkedDays()))) +
                                                     VersionBlock(2, 2, 3) +
                                                     Block("KV10B", AsBytes(kalivo::EncodeDigitBlock(MarkedDigits()))));
        WriteFileBytes(Dir.filePath("bare.bin"), Filler(12) + VersionBlock(2, 2, 3));
        WriteFileBytes(Dir.filePath("days.GDW"), Bytes(kalivo::FormatDowPatternFile(MarkedDays())));
        WriteFileBytes(Dir.filePath("digits.gbd"), Bytes(kalivo::FormatBigPatternFile(MarkedDigits())));
        WriteFileBytes(Dir.filePath("existing.out"), kOldContent);
    }
    [[nodiscard]] TCliRun Run(const QStringList& arguments) const { return RunCli(arguments, Dir.path()); }
    [[nodiscard]] QString File(const QString& name) const { return Dir.filePath(name); }
};

} // namespace

class TestCliFiles : public QObject {
    Q_OBJECT
private slots:
    void exportsWhatSavingWrites_data();
    void exportsWhatSavingWrites();
    void previewIsThePreviewLcdsPicture_data();
    void previewIsThePreviewLcdsPicture();
    void failuresWriteNoFile_data();
    void failuresWriteNoFile();
};

void TestCliFiles::exportsWhatSavingWrites_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("days") << "export-days" << Bytes(kalivo::FormatDowPatternFile(MarkedDays()));
    QTest::newRow("digits") << "export-digits" << Bytes(kalivo::FormatBigPatternFile(MarkedDigits()));
}

void TestCliFiles::exportsWhatSavingWrites()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, expected);
    const TSources sources;
    for (const QString& out : {QStringLiteral("new.out"), QStringLiteral("existing.out")}) {
        const TCliRun run = sources.Run({command, "code.bin", out});
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(run.Out.isEmpty() && run.Err.isEmpty());
        QCOMPARE(FileBytes(sources.File(out)), expected);
    }
}

void TestCliFiles::previewIsThePreviewLcdsPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QSize>("size");
    QTest::newRow("days of a code file, BMP") << "days" << "code.bin" << "p.bmp" << QSize(409, 36);
    QTest::newRow("days of a pattern file, PNG") << "days" << "days.GDW" << "p.PNG" << QSize(409, 36);
    QTest::newRow("digits of a code file, PNG") << "digits" << "code.bin" << "p.png" << QSize(357, 78);
    QTest::newRow("digits of a pattern file, BMP") << "digits" << "digits.gbd" << "digits.bmp" << QSize(357, 78);
}

void TestCliFiles::previewIsThePreviewLcdsPicture()
{
    QFETCH(QString, kind);
    QFETCH(QString, source);
    QFETCH(QString, out);
    QFETCH(QSize, size);
    const TSources sources;
    const TCliRun run = sources.Run({"preview", kind, source, out});
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Out.isEmpty() && run.Err.isEmpty(), qPrintable(run.Err));
    const QImage image(sources.File(out));
    QCOMPARE(image.size(), size);
    const kalivo::TLcdMatrix preview =
        kind == "days" ? kalivo::DayPreview(MarkedDays()) : kalivo::DigitPreview(MarkedDigits());
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), PaintLcd(preview, 4, 7));
}

void TestCliFiles::failuresWriteNoFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("export of a missing day block") << QStringList{"export-days", "bare.bin", "existing.out"}
                                                   << "kalivo-cli export-days: \"bare.bin\" holds no complete day-of-week block after \"KV10C\"";
    QTest::newRow("export of a missing digit block") << QStringList{"export-digits", "bare.bin", "existing.out"}
                                                     << "kalivo-cli export-digits: \"bare.bin\" holds no complete big-digit block after \"KV10B\"";
    QTest::newRow("export of a missing file") << QStringList{"export-days", "absent.bin", "existing.out"}
                                              << "kalivo-cli export-days: Unable to open \"absent.bin\"";
    QTest::newRow("export into a missing folder") << QStringList{"export-days", "code.bin", "no/such/folder.gdw"}
                                                  << "kalivo-cli export-days: Unable to create \"no/such/folder.gdw\"";
    QTest::newRow("preview of days from digits") << QStringList{"preview", "days", "digits.gbd", "existing.out.bmp"}
                                                 << "kalivo-cli preview: \"digits.gbd\" is a big-digit pattern file and holds no day patterns";
    QTest::newRow("preview of digits from days") << QStringList{"preview", "digits", "days.GDW", "existing.out.bmp"}
                                                 << "kalivo-cli preview: \"days.GDW\" is a day-of-week pattern file and holds no big digits";
    QTest::newRow("preview of a code file without digits") << QStringList{"preview", "digits", "bare.bin", "existing.out.bmp"}
                                                           << "kalivo-cli preview: \"bare.bin\" holds no complete big-digit block after \"KV10B\"";
    QTest::newRow("preview in another format") << QStringList{"preview", "days", "code.bin", "existing.out"}
                                               << "kalivo-cli preview: the picture \"existing.out\" must end in .bmp or .png; see kalivo-cli preview --help";
    QTest::newRow("preview of another kind") << QStringList{"preview", "weeks", "code.bin", "existing.out.bmp"}
                                             << "kalivo-cli preview: preview takes days or digits, not \"weeks\"; see kalivo-cli preview --help";
}

void TestCliFiles::failuresWriteNoFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const TSources sources;
    WriteFileBytes(sources.File("existing.out.bmp"), kOldContent);
    const QStringList before = QDir(sources.Dir.path()).entryList(QDir::Files);
    const TCliRun run = sources.Run(arguments);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(run.Err, message + u'\n');
    QCOMPARE(QDir(sources.Dir.path()).entryList(QDir::Files), before);
    QCOMPARE(FileBytes(sources.File("existing.out")), kOldContent);
    QCOMPARE(FileBytes(sources.File("existing.out.bmp")), kOldContent);
}

QTEST_GUILESS_MAIN(TestCliFiles)
#include "tst_CliFiles.moc"
