// export-days, export-digits and preview: the files saving and the preview windows would make.
#include "CliFixture.h"
#include "render/LcdPainter.h"
#include "patterns/BigPatternFile.h"
#include "patterns/PatternAsText.h"
#include "patterns/DowPatternFile.h"
#include "patterns/PreviewLayout.h"
#include "watches/WatchDisplay.h"

#include <QImage>
#include <QTest>

// The moment column of watchPreviewShowsTheMomentGiven_data carries this type through QVariant,
// which needs it known to Qt's meta-type system. The macro has to stand outside any namespace,
// with the type's full name, and before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(kalivo::TWatchMoment)

class TestCliFiles : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row, so
    // the two names must change together. Each run builds its own TSources, so a file written for
    // one row is not seen by the next.
    void exportsWhatSavingWrites_data();
    void exportsWhatSavingWrites();
    void previewIsThePreviewLcdsPicture_data();
    void previewIsThePreviewLcdsPicture();
    void watchPreviewTakesThePatternsGiven_data();
    void watchPreviewTakesThePatternsGiven();
    void watchPreviewShowsTheMomentGiven_data();
    void watchPreviewShowsTheMomentGiven();
    void failuresWriteNoFile_data();
    void failuresWriteNoFile();
    void patternsAsTextGoOutAndComeBack_data();
    void patternsAsTextGoOutAndComeBack();
    void textOfOtherPatternsIsRefused_data();
    void textOfOtherPatternsIsRefused();
};

// The word is used twice by the test: as the end of the command name ("export-days") and as the
// kind given to preview. It must therefore be spelled just as the command line spells it.
void TestCliFiles::patternsAsTextGoOutAndComeBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("days") << "days";
    QTest::newRow("digits") << "digits";
}

// export to ".txt" gives the patterns as text, and a preview of that text shows the same patterns.
void TestCliFiles::patternsAsTextGoOutAndComeBack()
{
    QFETCH(QString, kind);
    const TSources sources;
    const bool days = kind == "days";
    // The ending is in capitals to check that it selects the text form whatever its case. The same
    // file is read again below by the parser and by both previews.
    const TCliRun exported = sources.Run({"export-" + kind, "code.bin", "patterns.TXT"});
    QCOMPARE(exported.ExitCode, 0);
    const std::string text = FileBytes(sources.File("patterns.TXT")).toStdString();
    const std::vector<kalivo::TLcdMatrix> read =
        days ? kalivo::ParsePatternText(text, kalivo::kDayColumns, kalivo::kDayRows)
             : kalivo::ParsePatternText(text, kalivo::kDigitColumns, kalivo::kDigitRows);
    // The expected patterns are kept in locals so that begin() and end() below come from one
    // array. Two separate calls of MarkedDays() need not give iterators into the same one.
    const kalivo::DayPatterns markedDays = MarkedDays();
    const kalivo::DigitPatterns markedDigits = MarkedDigits();
    // std::equal with four iterators also compares the lengths. A parse that gives too few or too
    // many patterns fails here instead of reading past an end.
    if (days)
        QVERIFY(std::equal(read.begin(), read.end(), markedDays.begin(), markedDays.end()));
    else
        QVERIFY(std::equal(read.begin(), read.end(), markedDigits.begin(), markedDigits.end()));
    // A result of 0 means the text starts with the first title. A title further down gives a
    // larger position and a missing one gives npos, so both fail.
    QVERIFY(text.find(days ? "Sunday\n" : "Digit 0\n") == 0);
    const TCliRun preview = sources.Run({"preview", kind, "patterns.TXT", "p.png"});
    QCOMPARE(preview.ExitCode, 0);
    const kalivo::TLcdMatrix expected = days ? kalivo::DayPreview(MarkedDays()) : kalivo::DigitPreview(MarkedDigits());
    // The loaded picture may come in another pixel format than the painted one, and QImage finds
    // pictures of different formats unequal. Converting to RGB32 leaves only size and colours to
    // compare.
    QCOMPARE(QImage(sources.File("p.png")).convertToFormat(QImage::Format_RGB32), PaintLcd(expected, 4, 7));
    // The text holds only one kind of pattern, so the other kind is expected blank. Watch 3 is the
    // big time watch, the one that shows digits as well, so it can tell both cases apart.
    const TCliRun watch = sources.Run({"preview", "watch", "3", "patterns.TXT", "w.png"});
    QCOMPARE(watch.ExitCode, 0);
    const QImage watchExpected = ToQImage(kalivo::DrawWatchPreview(3, days ? MarkedDays() : kalivo::BlankDays(),
                                                                   days ? kalivo::BlankDigits() : MarkedDigits()));
    QCOMPARE(QImage(sources.File("w.png")).convertToFormat(QImage::Format_RGB32), watchExpected);
}

void TestCliFiles::textOfOtherPatternsIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // The text is well formed, so only the number of patterns is at fault. The five rows light the
    // first dot of each row, and the twelve bytes say the same, one per column: 1F has its five
    // low bits set for the first column and the other eleven are 00.
    QTest::newRow("one day") << "days" << "Sunday\n" + QStringLiteral("#...........\n").repeated(5) + "bytes: 1F" + QStringLiteral(" 00").repeated(11)
                             << "holds 1 patterns of 12 x 5 dots, not the 7 days";
    // The count comes from the bytes, not from the titles. A digit of 8 columns and 11 rows needs
    // two bytes per column, 16 in all, so 48 bytes make three digits under a single title.
    QTest::newRow("three digits") << "digits" << "Digit 0\nbytes:" + QStringLiteral(" 00").repeated(48)
                                  << "holds 3 patterns of 8 x 11 dots, not the 10 digits";
}

void TestCliFiles::textOfOtherPatternsIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, error);
    const TSources sources;
    WriteFileBytes(sources.File("other.txt"), text.toUtf8());
    const TCliRun run = sources.Run({"preview", kind, "other.txt", "p.png"});
    QVERIFY(run.ExitCode != 0);
    // Only the part about the count is looked for, so the words around it may change without
    // breaking this test. failuresWriteNoFile is the one that compares whole messages.
    QVERIFY2(run.Err.contains(error), qPrintable(run.Err));
    QVERIFY(!QFile::exists(sources.File("p.png")));
}

void TestCliFiles::exportsWhatSavingWrites_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("expected");
    // The expected bytes come from the formatter itself. The test thus holds the command to the
    // formatter's output, but a change to the format alters both sides and is not noticed here.
    QTest::newRow("days") << "export-days" << Bytes(kalivo::FormatDowPatternFile(MarkedDays()));
    QTest::newRow("digits") << "export-digits" << Bytes(kalivo::FormatBigPatternFile(MarkedDigits()));
}

void TestCliFiles::exportsWhatSavingWrites()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, expected);
    const TSources sources;
    // The first name does not exist yet, while the second is a file with old content that TSources
    // provides. Comparing all bytes shows that an export replaces such a file rather than adding
    // to it or leaving a tail of it.
    for (const QString& out : {QStringLiteral("new.out"), QStringLiteral("existing.out")}) {
        const TCliRun run = sources.Run({command, "code.bin", out});
        QCOMPARE(run.ExitCode, 0);
        // A successful export is silent on both streams, so scripts can take any output as a sign
        // of trouble.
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
    // The code file and the pattern files hold the same marked patterns, so one expected picture
    // serves both sources. The heights agree with the 7 given to PaintLcd below: 5 rows give 5 x 7
    // + 1 = 36, and 11 rows give 11 x 7 + 1 = 78.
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
    // The size is checked against fixed numbers before the pixels are compared with PaintLcd. A
    // change of scale in the painter would alter both pictures alike and pass the second check,
    // but not this one. A file that cannot be loaded gives an empty size and also stops here.
    QCOMPARE(image.size(), size);
    const kalivo::TLcdMatrix preview =
        kind == "days" ? kalivo::DayPreview(MarkedDays()) : kalivo::DigitPreview(MarkedDigits());
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), PaintLcd(preview, 4, 7));
}

void TestCliFiles::watchPreviewTakesThePatternsGiven_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("watch");
    // In this column and the next, true means the marked patterns are expected on the watch and
    // false means blank ones. They describe the result, not which options were given.
    QTest::addColumn<bool>("days");
    QTest::addColumn<bool>("digits");
    QTest::newRow("both from a code file") << QStringList{"3", "code.bin"} << 3 << true << true;
    QTest::newRow("a watch by its name") << QStringList{"Big time watch", "code.bin"} << 3 << true << true;
    // A start must fit one name only. "BIG T" leaves the Big time watch, while "big" alone also
    // fits the Big binary and Big analog watches and is refused in failuresWriteNoFile.
    QTest::newRow("a watch by the start of its name in another case") << QStringList{"BIG T", "code.bin"} << 3 << true << true;
    QTest::newRow("a watch by a start that only it has") << QStringList{"dice", "code.bin"} << 9 << true << true;
    // The numbers end at 10, so "100" is not taken as one and is tried as the start of a name
    // instead. The row expects that to find watch 10.
    QTest::newRow("a number beyond the watches as a start") << QStringList{"100", "code.bin"} << 10 << true << true;
    QTest::newRow("the last watch") << QStringList{"10", "code.bin"} << 10 << true << true;
    QTest::newRow("days from a pattern file") << QStringList{"3", "days.GDW"} << 3 << true << false;
    QTest::newRow("digits from a pattern file") << QStringList{"3", "digits.gbd"} << 3 << false << true;
    QTest::newRow("days as an option") << QStringList{"3", "--days", "days.GDW"} << 3 << true << false;
    // Both spellings of an option are used in one call: the value joined by "=" and the value as
    // the next word.
    QTest::newRow("both as options") << QStringList{"3", "--days=days.GDW", "--digits", "digits.gbd"} << 3 << true << true;
    // The options take the place of the code file's blocks, which then need not be there.
    QTest::newRow("options over a code file without blocks")
        << QStringList{"3", "bare.bin", "--days", "days.GDW", "--digits", "digits.gbd"} << 3 << true << true;
    // Only the big time watch shows digits: the others need none from a code file.
    QTest::newRow("a watch without digits from a code file without them") << QStringList{"1", "days only.bin"} << 1 << true << false;
    QTest::newRow("the last watch from a code file without digits") << QStringList{"10", "days only.bin"} << 10 << true << false;
    // A blank pattern file still counts as given: it must replace the marked days of code.bin.
    // Falling back to the code file when the option's patterns are empty would fail this row.
    QTest::newRow("blank days over a code file") << QStringList{"3", "code.bin", "--days", "blank.gdw"} << 3 << false << true;
}

void TestCliFiles::watchPreviewTakesThePatternsGiven()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, watch);
    QFETCH(bool, days);
    QFETCH(bool, digits);
    const TSources sources;
    // This must be written before the command runs. It is made for every row, though only the last
    // one names it.
    WriteFileBytes(sources.File("blank.gdw"), Bytes(kalivo::FormatDowPatternFile(kalivo::BlankDays())));
    for (const QString& out : {QStringLiteral("watch.png"), QStringLiteral("watch.BMP")}) {
        // OUT is added behind the row's arguments, so options can stand between SOURCE and OUT. In
        // "--digits digits.gbd watch.png" the parser must take digits.gbd as the option's value
        // and still see watch.png as OUT.
        const TCliRun run = sources.Run(QStringList{"preview", "watch"} + arguments + QStringList{out});
        QCOMPARE(run.ExitCode, 0);
        QVERIFY2(run.Out.isEmpty() && run.Err.isEmpty(), qPrintable(run.Err));
        // No moment is passed here and no --day or --time above, so the command must use the same
        // default moment as DrawWatchPreview.
        const QImage expected = ToQImage(kalivo::DrawWatchPreview(watch, days ? MarkedDays() : kalivo::BlankDays(),
                                                                  digits ? MarkedDigits() : kalivo::BlankDigits()));
        QCOMPARE(QImage(sources.File(out)).convertToFormat(QImage::Format_RGB32), expected);
    }
}

void TestCliFiles::watchPreviewShowsTheMomentGiven_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("watch");
    QTest::addColumn<kalivo::TWatchMoment>("moment");
    // Only the named field is set; the others keep the defaults of TWatchMoment. The row therefore
    // also checks that giving a day leaves the time as it was.
    QTest::newRow("a day by its name") << QStringList{"--day", "Friday"} << 3 << kalivo::TWatchMoment{.Day = 5};
    QTest::newRow("a day's name in capitals") << QStringList{"--day=SATURDAY"} << 1 << kalivo::TWatchMoment{.Day = 6};
    // Days count from Sunday as 0, so Friday is 5 and Saturday 6. Zero is a real day here and must
    // not be read as "no day given".
    QTest::newRow("Sunday as 0") << QStringList{"--day", "0"} << 7 << kalivo::TWatchMoment{.Day = 0};
    QTest::newRow("a time without seconds") << QStringList{"--time", "09:05"} << 3
                                            << kalivo::TWatchMoment{.Hour = 9, .Minute = 5};
    QTest::newRow("a time with seconds") << QStringList{"--time=23:59:07"} << 3
                                         << kalivo::TWatchMoment{.Hour = 23, .Minute = 59, .Second = 7};
    // The zeros are written out because a field left out would take the default of TWatchMoment
    // instead. Midnight has to come from the option.
    QTest::newRow("both on another watch") << QStringList{"--time", "00:00:00", "--day", "4"} << 10
                                           << kalivo::TWatchMoment{.Day = 4, .Hour = 0, .Minute = 0, .Second = 0};
}

void TestCliFiles::watchPreviewShowsTheMomentGiven()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, watch);
    QFETCH(kalivo::TWatchMoment, moment);
    const TSources sources;
    const TCliRun run = sources.Run(QStringList{"preview", "watch", QString::number(watch), "code.bin"} + arguments +
                                    QStringList{"watch.png"});
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Out.isEmpty() && run.Err.isEmpty(), qPrintable(run.Err));
    const QImage expected = ToQImage(kalivo::DrawWatchPreview(watch, MarkedDays(), MarkedDigits(), moment));
    QCOMPARE(QImage(sources.File("watch.png")).convertToFormat(QImage::Format_RGB32), expected);
}

void TestCliFiles::failuresWriteNoFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The message is all of the error output except its final newline. Mistakes in the arguments
    // end with a pointer to --help, while files that cannot be used do not.
    QTest::addColumn<QString>("message");
    QTest::newRow("export of a missing day block") << QStringList{"export-days", "bare.bin", "existing.out"}
                                                   << "kalivo-cli export-days: \"bare.bin\" holds no complete day-of-week block after \"KV10C\"";
    QTest::newRow("export of a missing digit block") << QStringList{"export-digits", "bare.bin", "existing.out"}
                                                     << "kalivo-cli export-digits: \"bare.bin\" holds no complete big-digit block after \"KV10B\"";
    QTest::newRow("export of a missing file") << QStringList{"export-days", "absent.bin", "existing.out"}
                                              << "kalivo-cli export-days: Unable to open \"absent.bin\": No such file or directory";
    QTest::newRow("export into a missing folder") << QStringList{"export-days", "code.bin", "no/such/folder.gdw"}
                                                  << "kalivo-cli export-days: Unable to create \"no/such/folder.gdw\": No such file or directory";
    QTest::newRow("preview of days from digits") << QStringList{"preview", "days", "digits.gbd", "existing.out.bmp"}
                                                 << "kalivo-cli preview: \"digits.gbd\" is a big-digit pattern file, not a day-of-week pattern file";
    QTest::newRow("preview of digits from days") << QStringList{"preview", "digits", "days.GDW", "existing.out.bmp"}
                                                 << "kalivo-cli preview: \"days.GDW\" is a day-of-week pattern file, not a big-digit pattern file";
    QTest::newRow("preview of a code file without digits") << QStringList{"preview", "digits", "bare.bin", "existing.out.bmp"}
                                                           << "kalivo-cli preview: \"bare.bin\" holds no complete big-digit block after \"KV10B\"";
    // The picture format follows the ending of OUT, and ".out" is neither of the two. The other
    // preview rows write to existing.out.bmp so that they pass this check and reach the failure
    // they are about.
    QTest::newRow("preview in another format") << QStringList{"preview", "days", "code.bin", "existing.out"}
                                               << "kalivo-cli preview: the picture \"existing.out\" must end in .bmp or .png; see kalivo-cli preview --help";
    QTest::newRow("preview of another kind") << QStringList{"preview", "weeks", "code.bin", "existing.out.bmp"}
                                             << "kalivo-cli preview: preview takes days, digits or watch, not \"weeks\"; see kalivo-cli preview --help";
    QTest::newRow("preview of no watch") << QStringList{"preview", "watch", "11", "code.bin", "existing.out.bmp"}
                                         << "kalivo-cli preview: \"11\" is no watch: give a number from 1 to 10 or the start of a watch's name; see kalivo-cli preview --help";
    QTest::newRow("preview of a watch by the start of several names") << QStringList{"preview", "watch", "d", "code.bin", "existing.out.bmp"}
                                                                      << "kalivo-cli preview: \"d\" names more than one watch: Dual time zone watch, Dice watch; see kalivo-cli preview --help";
    // With two words after "watch", the command takes them as N and OUT, so SOURCE is what is
    // missing. That would be allowed if --days or --digits gave the patterns.
    QTest::newRow("preview of a watch without patterns") << QStringList{"preview", "watch", "3", "existing.out.bmp"}
                                                         << "kalivo-cli preview: missing SOURCE: give a code file, --days or --digits; see kalivo-cli preview --help";
    QTest::newRow("preview of a watch from a code file without blocks") << QStringList{"preview", "watch", "1", "bare.bin", "existing.out.bmp"}
                                                                        << "kalivo-cli preview: \"bare.bin\" holds no complete day-of-week block after \"KV10C\"";
    // bare.bin lacks both blocks, but --days stands in for the day block, so the digit block is
    // the one reported. Without the option, the row above gets the day block named.
    QTest::newRow("preview of a watch from a code file without digits") << QStringList{"preview", "watch", "3", "bare.bin", "existing.out.bmp", "--days", "days.GDW"}
                                                                        << "kalivo-cli preview: \"bare.bin\" holds no complete big-digit block after \"KV10B\"";
    QTest::newRow("preview of the big time watch from a code file without digits") << QStringList{"preview", "watch", "Big time watch", "days only.bin", "existing.out.bmp"}
                                                                                   << "kalivo-cli preview: \"days only.bin\" holds no complete big-digit block after \"KV10B\"";
    // This differs from the "absent.bin" row below only in the first word. code.bin is among the
    // sources, so the message supposes that N was forgotten; absent.bin is not, so it is treated
    // as a wrong N.
    QTest::newRow("preview of a watch without N") << QStringList{"preview", "watch", "code.bin", "existing.out.bmp"}
                                                  << "kalivo-cli preview: missing N before \"code.bin\": give a number from 1 to 10 or the start of a watch's name; see kalivo-cli preview --help";
    QTest::newRow("preview of a watch without N, with an option") << QStringList{"preview", "watch", "code.bin", "--digits", "digits.gbd", "existing.out.bmp"}
                                                                  << "kalivo-cli preview: missing N before \"code.bin\": give a number from 1 to 10 or the start of a watch's name; see kalivo-cli preview --help";
    QTest::newRow("preview of no watch without SOURCE") << QStringList{"preview", "watch", "absent.bin", "existing.out.bmp"}
                                                        << "kalivo-cli preview: \"absent.bin\" is no watch: give a number from 1 to 10 or the start of a watch's name; see kalivo-cli preview --help";
    QTest::newRow("preview of several watches without SOURCE") << QStringList{"preview", "watch", "big", "existing.out.bmp"}
                                                               << "kalivo-cli preview: \"big\" names more than one watch: Big time watch, Big binary watch, Big analog watch; see kalivo-cli preview --help";
    QTest::newRow("preview of a watch without N or SOURCE") << QStringList{"preview", "watch", "--days", "days.GDW", "existing.out.bmp"}
                                                            << "kalivo-cli preview: missing N, SOURCE and OUT; see kalivo-cli preview --help";
    // The file of an option is opened even when the watch chosen shows no digits, as watch 1 does
    // not. A wrong path is reported rather than passed over.
    QTest::newRow("preview of a watch from a missing file") << QStringList{"preview", "watch", "1", "--digits", "absent.gbd", "existing.out.bmp"}
                                                            << "kalivo-cli preview: Unable to open \"absent.gbd\": No such file or directory";
    QTest::newRow("preview of a watch with days from a big-digit file") << QStringList{"preview", "watch", "3", "code.bin", "existing.out.bmp", "--days", "digits.gbd"}
                                                                        << "kalivo-cli preview: \"digits.gbd\" is a big-digit pattern file, not a day-of-week pattern file";
    QTest::newRow("preview of a watch with digits from a day file") << QStringList{"preview", "watch", "3", "--digits=days.GDW", "existing.out.bmp"}
                                                                    << "kalivo-cli preview: \"days.GDW\" is a day-of-week pattern file, not a big-digit pattern file";
    QTest::newRow("preview of days with an option") << QStringList{"preview", "days", "code.bin", "existing.out.bmp", "--days", "days.GDW"}
                                                     << "kalivo-cli preview: the options --days and --digits are for preview watch; see kalivo-cli preview --help";
    QTest::newRow("preview of digits at a time") << QStringList{"preview", "digits", "code.bin", "existing.out.bmp", "--time", "10:08"}
                                                 << "kalivo-cli preview: the options --day and --time are for preview watch; see kalivo-cli preview --help";
    // Everything but the option and its value is valid, so a failure can come only from the value.
    // The value is a word of its own, which matters for "-1": it must reach the day check and not
    // be read as another option.
    const auto watchAt = [](const QString& option, const QString& value) {
        return QStringList{"preview", "watch", "3", "code.bin", option, value, "existing.out.bmp"};
    };
    const QString noDay = QStringLiteral("kalivo-cli preview: \"%1\" is no day: give a day's name or a number from 0 (Sunday) to 6; see kalivo-cli preview --help");
    QTest::newRow("day 7") << watchAt("--day", "7") << noDay.arg("7");
    // A watch may be named by the start of its name, but a day needs its full name or number.
    QTest::newRow("a day's short name") << watchAt("--day", "Tue") << noDay.arg("Tue");
    QTest::newRow("day -1") << watchAt("--day", "-1") << noDay.arg("-1");
    const QString noTime = QStringLiteral("kalivo-cli preview: \"%1\" is no time: give HH:MM or HH:MM:SS, from 00:00 to 23:59:59; see kalivo-cli preview --help");
    // Each value breaks one rule: hours end at 23, minutes and seconds at 59, the hour needs two
    // digits, and a colon must be followed by digits. The value is part of the row's name to keep
    // the rows apart in the report.
    for (const char* time : {"24:00", "12:60", "12:30:60", "9:05", "12-30", "12:30:", "12:3a", ""})
        QTest::newRow(qPrintable(QStringLiteral("time \"%1\"").arg(time))) << watchAt("--time", time) << noTime.arg(time);
}

void TestCliFiles::failuresWriteNoFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const TSources sources;
    // This has to come before the listing below, or the file would count as one the command had
    // made.
    WriteFileBytes(sources.File("existing.out.bmp"), kOldContent);
    const QStringList before = QDir(sources.Dir.path()).entryList(QDir::Files);
    const TCliRun run = sources.Run(arguments);
    // Wrong arguments and unusable files share exit code 2.
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(run.Err, message + u'\n');
    // The listing holds names only, so it finds files added or removed, such as a leftover partial
    // output. The two comparisons below find a target that was emptied or overwritten before the
    // failure.
    QCOMPARE(QDir(sources.Dir.path()).entryList(QDir::Files), before);
    QCOMPARE(FileBytes(sources.File("existing.out")), kOldContent);
    QCOMPARE(FileBytes(sources.File("existing.out.bmp")), kOldContent);
}

// A QCoreApplication is enough, because the pictures are compared as QImage, which needs no window
// system.
QTEST_GUILESS_MAIN(TestCliFiles)
#include "tst_CliFiles.moc"
