// info: every block named, present or missing, and the code database of a file that begins with one.
#include "CliFixture.h"
#include "wristapp/CodeBlocks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Gives the encoded days behind the marker "KV10C", by which info finds them. The QByteArray
// copies the bytes, so the local block may go out of scope.
QByteArray DayBlock(const kalivo::DayPatterns& days)
{
    const auto block = kalivo::EncodeDayBlock(days);
    return Block("KV10C", QByteArray(reinterpret_cast<const char*>(block.data()), block.size()));
}

// The counterpart of DayBlock for the digits, behind "KV10B". The two markers differ in their last
// letter only, and swapping them would make info read one kind as the other.
QByteArray DigitBlock(const kalivo::DigitPatterns& digits)
{
    const auto block = kalivo::EncodeDigitBlock(digits);
    return Block("KV10B", QByteArray(reinterpret_cast<const char*>(block.data()), block.size()));
}

// Every block, the letters "A" and a filler code.
QByteArray FullCodeFile()
{
    // Filler comes first, so the file does not begin with a database, and it also keeps some
    // blocks apart. The blocks stand in another order than info prints them, so each must be found
    // by its marker rather than by its place.
    return Filler(20) + DayBlock(MarkedDays()) + Filler(9, 3) + Block("KV10S", Raw({11, 72})) + VersionBlock(2, 2, 7) +
           DigitBlock(MarkedDigits()) + Filler(5);
}

// Each pattern as the rows of its dots, 1 lit.
template <std::size_t Count> QJsonArray JsonPatterns(const std::array<kalivo::TLcdMatrix, Count>& patterns)
{
    // The result is nested as pattern, row, dot. Rows form the outer loop, while GetDot takes the
    // column first.
    QJsonArray all;
    for (const kalivo::TLcdMatrix& pattern : patterns) {
        QJsonArray rows;
        for (int r = 0; r < pattern.Rows(); ++r) {
            QJsonArray row;
            for (int c = 0; c < pattern.Columns(); ++c)
                row.append(pattern.GetDot(c, r) ? 1 : 0);
            rows.append(row);
        }
        all.append(rows);
    }
    return all;
}

// The code is kept even when no character belongs to it; the character is then null.
QJsonObject JsonLetter(const QJsonValue& character, int code)
{
    return {{"character", character}, {"code", code}};
}

// The members of info's JSON for a file without any block.
QJsonObject JsonOfNothing()
{
    // Missing blocks appear as null members, not as absent ones, since an object without the key
    // would compare unequal. The "file" member is left out because its path differs on each run;
    // jsonHoldsEveryBlock checks it separately.
    return {{"version", QJsonValue::Null}, {"count", QJsonValue::Null}, {"letters", QJsonValue::Null},
            {"days", QJsonValue::Null},    {"digits", QJsonValue::Null}, {"database", QJsonValue::Null}};
}

// Takes the object by value and returns the changed copy, so calls can be nested to set several
// members in one expression.
QJsonObject With(QJsonObject object, const QString& key, const QJsonValue& value)
{
    object.insert(key, value);
    return object;
}

// The one line info --json prints for the file; fails the test when it prints anything else.
QJsonObject InfoJson(const QString& path)
{
    const TCliRun run = RunCli({"info", "--json", path});
    // QVERIFY and QCOMPARE leave a function with a plain return, which one that returns a value
    // cannot use. qFatal ends the whole test program, so later rows do not run either.
    if (run.ExitCode != 0 || !run.Err.isEmpty() || run.Out.size() != 1)
        qFatal("info --json failed: %s", qPrintable(run.Err));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.OutBytes, &error);
    // Valid JSON may also be an array, for which object() would give an empty object, so the kind
    // is checked as well.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("info --json printed no JSON object: %s", qPrintable(error.errorString()));
    return document.object();
}

} // namespace

// Most tests write a code file into a temporary folder, run info on it and compare what it prints.
// The block tests exist twice, once for the text and once for --json, with the same bytes, so a
// change to one table usually belongs in the other. Only the database tests use the sample app, as
// they need a code file that begins with a database.
class TestCliInfo : public QObject {
    Q_OBJECT
private slots:
    void namesEveryBlock_data();
    void namesEveryBlock();
    void drawsPatternsUnderTheirTitles();
    void listsTheRecordTableOfADatabase();
    void anUnreadableFileFails_data();
    void anUnreadableFileFails();
    void jsonHoldsEveryBlock_data();
    void jsonHoldsEveryBlock();
    void jsonHoldsTheDatabase();
    void jsonCharacterIsNullExactlyWhereNoneIsShown_data();
    void jsonCharacterIsNullExactlyWhereNoneIsShown();
};

void TestCliInfo::namesEveryBlock_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("all blocks") << FullCodeFile()
                                << QStringList{"Version: 2.2", "Selected watches: 7",
                                               "Letter for the julian date: \"A\" (code 11)",
                                               "Letter for the week number: no character (code 72)", "Day patterns:",
                                               "Big digits:", "Code database: none at the start of the file"};
    // Without a marker each line says what was looked for. The row leaves out the database line,
    // as the test accepts lines that are not listed.
    QTest::newRow("no block") << Filler(300)
                              << QStringList{"Version: missing (no \"KV10D\" marker)",
                                             "Selected watches: missing (no \"KV10D\" marker)",
                                             "Letter for the julian date: missing (no complete letters block after \"KV10S\")",
                                             "Letter for the week number: missing (no complete letters block after \"KV10S\")",
                                             "Day patterns: missing (no complete day-of-week block after \"KV10C\")",
                                             "Big digits: missing (no complete big-digit block after \"KV10B\")"};
    // A version that is not accepted is still printed, and so is the count behind it.
    QTest::newRow("wrong version") << Filler(10) + VersionBlock(1, 7, 3)
                                   << QStringList{"Version: 1.7 (not the accepted version)", "Selected watches: 3"};
    // The major version, the minor version and the count follow the marker as single bytes. With
    // one byte there is no version to show; with two, as in the next row, the version is known and
    // only the count is missing.
    QTest::newRow("cut before the minor version") << Filler(10) + Block("KV10D", Raw({2}))
                                                  << QStringList{"Version: missing (the file ends after \"KV10D\")",
                                                                 "Selected watches: missing (the file ends after \"KV10D\")"};
    QTest::newRow("cut before the count") << Filler(10) + Block("KV10D", Raw({2, 2}))
                                          << QStringList{"Version: 2.2",
                                                         "Selected watches: missing (the file ends after \"KV10D\")"};
    // Seven days of 12 columns take 84 bytes at one byte a column, so 83 is one short of a
    // complete block.
    QTest::newRow("cut day block") << Filler(10) + Block("KV10C", Filler(83))
                                   << QStringList{"Day patterns: missing (no complete day-of-week block after \"KV10C\")"};
    QTest::newRow("letters beyond ASCII") << Block("KV10S", Raw({70, 85}))
                                                  << QStringList{"Letter for the julian date: \"€\" (code 70)",
                                                                 "Letter for the week number: \"°\" (code 85)"};
    // The table ends at code 85, so 86 is the first without an entry. Code 10 is the blank, a real
    // character that is shown in quotes rather than as "no character".
    QTest::newRow("letter code beyond the table") << Block("KV10S", Raw({86, 10}))
                                                  << QStringList{"Letter for the julian date: no character (code 86)",
                                                                 "Letter for the week number: \" \" (code 10)"};
}

void TestCliInfo::namesEveryBlock()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    // Going through UTF-16 keeps the path intact whatever the system's narrow encoding is.
    const QString path = QString::fromStdU16String(WriteCodeFile(dir, bytes).u16string());
    const TCliRun run = RunCli({"info", path});
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));
    QCOMPARE(run.Out.value(0), "Code file: \"" + path + "\"");
    // contains() compares whole lines, so extra words at the end of a line fail, but neither the
    // order of the lines nor further lines matter.
    for (const QString& line : lines)
        QVERIFY2(run.Out.contains(line), qPrintable(line + " not in\n" + run.Out.join(u'\n')));
}

void TestCliInfo::drawsPatternsUnderTheirTitles()
{
    QTemporaryDir dir;
    const TCliRun run = RunCli({"info", QString::fromStdU16String(WriteCodeFile(dir, FullCodeFile()).u16string())});
    QCOMPARE(run.ExitCode, 0);
    const qsizetype days = run.Out.indexOf("Day patterns:");
    // A missing title gives -1. Position 0 is wrong too, because the first line names the file.
    QVERIFY(days > 0);
    QCOMPARE(run.Out.value(days + 1),
             "Sunday       Monday       Tuesday      Wednesday    Thursday     Friday       Saturday");
    // Each pattern is 12 dots wide with a space behind it, which lines up with the padded titles.
    // Friday, day 5, has a dot in column 5 of this first row; Saturday, day 6, has its dot in
    // column 6 of the next.
    QCOMPARE(run.Out.value(days + 2),
             "#..........# ...........# ...........# ...........# ...........# .....#.....# ...........#");
    QCOMPARE(run.Out.value(days + 3),
             "............ .#.......... ............ ............ ............ ............ ......#.....");
    const qsizetype digits = run.Out.indexOf("Big digits:");
    // One line of titles and the rows of the days lie between the two headings, and nothing else
    // does.
    QCOMPARE(digits, days + 1 + 1 + kalivo::kDayRows);
    QCOMPARE(run.Out.value(digits + 1), "0        1        2        3        4        5        6        7        8        9");
    QCOMPARE(run.Out.value(digits + 2), "#....... ........ ........ ........ ........ ........ ........ ........ ........ ........");
    // Row r of the digits is line digits + 2 + r, so this is row 9 and the line below is row 10,
    // the last of 11.
    QCOMPARE(run.Out.value(digits + 11), "........ ........ ........ ........ ........ ........ ........ ........ ........ .#......");
    QCOMPARE(run.Out.value(digits + 12), "#....... #....... #....... #....... #....... #....... #....... #....... #....... #.......");
}

void TestCliInfo::listsTheRecordTableOfADatabase()
{
    TSampleApp app;
    const TCliRun run = RunCli({"info", app.File("Kalivo/" + kCodeName)});
    QCOMPARE(run.ExitCode, 0);
    const qsizetype database = run.Out.indexOf("Code database:");
    QVERIFY(database > 0);
    const QByteArray code = FileBytes(app.File("Kalivo/" + kCodeName));
    QCOMPARE(run.Out.mid(database + 1, 4),
             QStringList({"Allocation size: " + QString::number(code.size()), "Database size: 1759", "Header size: 2",
                          "Records: 18"}));
    QCOMPARE(run.Out.value(database + 5), "Record  0: Addr=   36 Size=160");
    // Records start five lines after the heading, so record 17 is at 5 + 17 = 22. The size check
    // below makes it the last line of the output.
    QCOMPARE(run.Out.value(database + 22), "Record 17: Addr= 1586 Size=166");
    QCOMPARE(run.Out.size(), database + 23);

    // A header whose database would reach beyond the file is no database.
    QByteArray lying = code;
    // Only bytes 2 and 3 differ from the file accepted above, so the refusal must come from them.
    // Writing to this copy leaves the original bytes alone.
    lying[2] = static_cast<char>(0xFF);
    lying[3] = static_cast<char>(0x7F);
    WriteFileBytes(app.File("lying.bin"), lying);
    QVERIFY(RunCli({"info", app.File("lying.bin")}).Out.contains("Code database: none at the start of the file"));
}

void TestCliInfo::anUnreadableFileFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "absent.bin" << "No such file or directory";
    QTest::newRow("folder") << "folder" << "Is a directory";
}

void TestCliInfo::anUnreadableFileFails()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The folder is made for every row, but only the second names it. It checks that a path which
    // exists but is no file is also reported as unable to open.
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    const TCliRun run = RunCli({"info", dir.filePath(name)});
    QCOMPARE(run.ExitCode, 2);
    QVERIFY(run.Out.isEmpty());
    QCOMPARE(run.Err, "kalivo-cli info: Unable to open \"" + dir.filePath(name) + "\": " + reason + "\n");
}

void TestCliInfo::jsonHoldsEveryBlock_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QJsonObject>("expected");
    // The database member stays null in every row, as none of these files begins with one.
    QJsonObject all = JsonOfNothing();
    all["version"] = "2.2";
    all["count"] = 7;
    all["letters"] = QJsonObject{{"julianDate", JsonLetter("A", 11)}, {"weekNumber", JsonLetter(QJsonValue::Null, 72)}};
    all["days"] = JsonPatterns(MarkedDays());
    all["digits"] = JsonPatterns(MarkedDigits());
    QTest::newRow("all blocks") << FullCodeFile() << all;
    QTest::newRow("no block") << Filler(300) << JsonOfNothing();
    // The JSON gives the version as a string and adds no remark that it is not accepted, unlike
    // the text output.
    QTest::newRow("wrong version") << Filler(10) + VersionBlock(1, 7, 3) << With(With(JsonOfNothing(), "version", "1.7"), "count", 3);
    QTest::newRow("cut before the count") << Filler(10) + Block("KV10D", Raw({2, 2})) << With(JsonOfNothing(), "version", "2.2");
    QTest::newRow("cut before the minor version") << Filler(10) + Block("KV10D", Raw({2})) << JsonOfNothing();
    QTest::newRow("letters beyond ASCII")
        << Block("KV10S", Raw({70, 85}))
        << With(JsonOfNothing(), "letters", QJsonObject{{"julianDate", JsonLetter(QStringLiteral("€"), 70)}, {"weekNumber", JsonLetter(QStringLiteral("°"), 85)}});
    QTest::newRow("letter code beyond the table")
        << Block("KV10S", Raw({86, 10}))
        << With(JsonOfNothing(), "letters", QJsonObject{{"julianDate", JsonLetter(QJsonValue::Null, 86)}, {"weekNumber", JsonLetter(" ", 10)}});
    QTest::newRow("cut day block") << Filler(10) + Block("KV10C", Filler(83)) << JsonOfNothing();
}

void TestCliInfo::jsonHoldsEveryBlock()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QJsonObject, expected);
    QTemporaryDir dir;
    const QString path = QString::fromStdU16String(WriteCodeFile(dir, bytes).u16string());
    QJsonObject json = InfoJson(path);
    // take() removes the path while checking it. What is left is compared as a whole, so an
    // unexpected extra member fails as well as a missing one.
    QCOMPARE(json.take("file"), QJsonValue(path));
    QCOMPARE(json, expected);
}

void TestCliInfo::jsonHoldsTheDatabase()
{
    TSampleApp app;
    const QString path = app.File("Kalivo/" + kCodeName);
    const QJsonObject database = InfoJson(path).value("database").toObject();
    // The allocation size is taken from the file itself; the other three numbers are those of the
    // sample's code database.
    const QJsonObject header{{"allocationSize", FileBytes(path).size()}, {"databaseSize", 1759}, {"headerSize", 2},
                             {"recordCount", 18}};
    QCOMPARE(database.value("header").toObject(), header);
    const QJsonArray records = database.value("records").toArray();
    QCOMPARE(records.size(), 18);
    // The outer parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    QCOMPARE(records.first().toObject(), (QJsonObject{{"address", 36}, {"size", 160}}));
    QCOMPARE(records.last().toObject(), (QJsonObject{{"address", 1586}, {"size", 166}}));
}

void TestCliInfo::jsonCharacterIsNullExactlyWhereNoneIsShown_data()
{
    QTest::addColumn<int>("code");
    // The column holds a QJsonValue so that one type covers both a character and null.
    QTest::addColumn<QJsonValue>("character");
    QTest::newRow("first code") << 0 << QJsonValue("0");
    QTest::newRow("blank") << 10 << QJsonValue(" ");
    QTest::newRow("pound") << 71 << QJsonValue(QStringLiteral("£"));
    QTest::newRow("first filler") << 72 << QJsonValue(QJsonValue::Null);
    QTest::newRow("between fillers") << 73 << QJsonValue(QStringLiteral("Ä"));
    QTest::newRow("filler 74") << 74 << QJsonValue(QJsonValue::Null);
    QTest::newRow("filler 75") << 75 << QJsonValue(QJsonValue::Null);
    QTest::newRow("after fillers") << 76 << QJsonValue(QStringLiteral("ç"));
    QTest::newRow("before the last fillers") << 78 << QJsonValue(QStringLiteral("ö"));
    QTest::newRow("filler 79") << 79 << QJsonValue(QJsonValue::Null);
    QTest::newRow("filler 84") << 84 << QJsonValue(QJsonValue::Null);
    QTest::newRow("last code") << 85 << QJsonValue(QStringLiteral("°"));
    QTest::newRow("first past the table") << 86 << QJsonValue(QJsonValue::Null);
    // 0xB2 is 178, which lies past the last code, 85, so no character is expected.
    QTest::newRow("the filler byte as a code") << 0xB2 << QJsonValue(QJsonValue::Null);
    QTest::newRow("last byte") << 255 << QJsonValue(QJsonValue::Null);
}

// What the help and README say: the filler codes and the codes past the table show no character.
void TestCliInfo::jsonCharacterIsNullExactlyWhereNoneIsShown()
{
    QFETCH(int, code);
    QFETCH(QJsonValue, character);
    QTemporaryDir dir;
    const QString path = QString::fromStdU16String(
        WriteCodeFile(dir, Block("KV10S", Raw({code, 11}))).u16string());
    const QJsonObject letters = InfoJson(path).value("letters").toObject();
    QCOMPARE(letters.value("julianDate").toObject(), JsonLetter(character, code));
    QCOMPARE(letters.value("weekNumber").toObject(), JsonLetter("A", 11));
}

QTEST_GUILESS_MAIN(TestCliInfo)
#include "tst_CliInfo.moc"
