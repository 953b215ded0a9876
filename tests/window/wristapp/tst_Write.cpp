// Write through the real window: regenerating the files, then patching the installed wristapp.
#include "MainWindowFixture.h"
#include "PatchLines.h"
#include "window/editors/TPatternEditorArea.h"
#include "lcd/Utils.h"
#include "window/letters/TLetterFields.h"
#include "window/lcd/TPicture.h"
#include "tools/SampleSet.h"
#include "window/watches/TWatchList.h"
#include "window/PathText.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"
#include "wristapp/WristappFile.h"
#include "window/wristapp/TWristappArea.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

namespace {

// The message list from the Write on.
QStringList WriteLines(const TFrmMain& window)
{
    // The heading opens the output of a Write, so lines from start-up are cut off. The first
    // heading counts: if the list holds two Writes, the lines of both are returned.
    const QStringList lines = window.Debug()->toPlainText().split(u'\n');
    return lines.mid(lines.indexOf(QStringLiteral("-- Watch list --")));
}

// For tests that need a Write to go through, since a Write without any checked watch stops before
// it makes files.
void CheckAll(TFrmMain& window)
{
    for (int row = 0; row < window.WatchList().CLBWatchType()->count(); ++row)
        window.WatchList().CLBWatchType()->item(row)->setCheckState(Qt::Checked);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the wristapp in the app folder, whatever location the window has accepted.
kalivo::TWristappContents ReadBack(const TMainWindowFixture& app)
{
    return kalivo::ReadWristapp(ToPath(app.File(QStringLiteral("kalivo_code_018.bin"))));
}

// Gives the offset of the first byte behind the first occurrence of the marker, which is where the
// block's data begin.
qsizetype BlockAt(const QByteArray& code, std::string_view marker)
{
    const qsizetype at = code.indexOf(QByteArray(marker.data(), static_cast<qsizetype>(marker.size())));
    // A missing marker aborts the whole test program, because every offset worked out from it
    // would be wrong.
    if (at < 0)
        qFatal("no marker %s", marker.data());
    return at + static_cast<qsizetype>(marker.size());
}

// Every byte of the block from `at` on turned over, so that its dots all differ.
void Invert(QByteArray& code, qsizetype at, qsizetype size)
{
    // The length stays the same, so the markers and blocks behind this one keep their places.
    for (qsizetype i = at; i < at + size; ++i)
        code[i] = static_cast<char>(~code[i]);
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // Truncate drops the old content, so a shorter array leaves no old bytes at the end.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
}

// The sample set, its wristapp holding the given letter codes.
void InstallWithLetters(const TMainWindowFixture& app, int julianCode, int weekCode)
{
    // To be called before the window starts, because the window reads the codes then. The set has
    // to be installed first, as the codes are put into its wristapp.
    kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    const QString codeFile = app.File(QStringLiteral("kalivo_code_018.bin"));
    QByteArray code = Bytes(codeFile);
    // The first byte of the block is the Julian letter's code, the second the week letter's. A
    // code over 127, such as 255, keeps its bit pattern in the cast to char.
    code[BlockAt(code, kalivo::kMarkerLetters)] = char(julianCode);
    code[BlockAt(code, kalivo::kMarkerLetters) + 1] = char(weekCode);
    WriteBytes(codeFile, code);
}

// Gathers what the editor pictures show into the type that ReadWristapp() gives, so that both can
// be compared directly.
kalivo::DayPatterns ShownDays(const TFrmMain& window)
{
    kalivo::DayPatterns days;
    for (int d = 0; d < kalivo::kDayCount; ++d)
        days[d] = window.DowArea().Patterns()[d].Matrix();
    return days;
}

kalivo::DigitPatterns ShownDigits(const TFrmMain& window)
{
    kalivo::DigitPatterns digits;
    for (int k = 0; k < kalivo::kDigitCount; ++k)
        digits[k] = window.BigArea().Patterns()[k].Matrix();
    return digits;
}

} // namespace

class TestWrite : public QObject {
    Q_OBJECT
private slots:
    void writesAllWatchesAndPatches();
    void writesTheDrawnPatternsAndLetters();
    void visitedLetterFieldsPatchTheCodesRead_data();
    void visitedLetterFieldsPatchTheCodesRead();
    void typedLettersPatchTheirCharactersCode_data();
    void typedLettersPatchTheirCharactersCode();
    void noWatchStopsAtOnce();
    void withoutWristappItBeeps();
    void anUnreadableTemplateReachesTheErrorBox();
    void newFilesLandInTheAppFolderWhateverTheLocation();
    void aRefusedLocationKeepsTheAcceptedWristapp_data();
    void aRefusedLocationKeepsTheAcceptedWristapp();
};

void TestWrite::writesAllWatchesAndPatches()
{
    TMainWindowFixture app;
    kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    app.Start();
    TFrmMain& window = *app.Window;
    QVERIFY(window.State().WristappFound);
    QVERIFY(app.Dialogs->Errors.isEmpty());
    // Row 2 holds watch 3, as rows count from 0 and watches from 1; the list of a Write names it
    // right below the heading.
    window.WatchList().CLBWatchType()->item(2)->setCheckState(Qt::Checked);

    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    const QStringList lines = WriteLines(window);
    QCOMPARE(lines.value(1), QStringLiteral("3 - Big time watch"));
    // The last seven lines are the parameters line, the code file line and the five patch lines.
    // The code file line has an ending that is not fixed here, so it is compared with itself and
    // its beginning is checked separately below.
    QCOMPARE(lines.mid(lines.size() - 7),
             QStringList({QStringLiteral("[i] Parameters file writed")}) + QStringList{lines.value(lines.size() - 6)} + kPatchLines);
    QVERIFY(lines.value(lines.size() - 6).startsWith(QStringLiteral("[i] Code file writed. ")));
    QCOMPARE(app.Dialogs->Beeps, 0);
    QCOMPARE(Bytes(app.File(QStringLiteral("kalivo_par_018.bin"))).size(), 28);
    // Patterns that were written count as saved.
    QVERIFY(!window.PatternsDirty());
}

void TestWrite::writesTheDrawnPatternsAndLetters()
{
    TMainWindowFixture app;
    kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    app.Start();
    TFrmMain& window = *app.Window;
    CheckAll(window);
    // Taken before the click, because the sample's dot may be on or off; the test expects the
    // opposite of it.
    const bool before = window.DowArea().Patterns()[0].GetDot(0, 0);
    // The point (3, 3) falls on the dot in the upper left corner of the first picture, the one at
    // (0, 0).
    QTest::mouseClick(window.DowArea().EditPicture(), Qt::LeftButton, {}, QPoint(3, 3));
    window.LetterFields().EdLetterJD()->setText(QStringLiteral("E"));
    window.LetterFields().EdLetterWN()->clear();

    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    const kalivo::TWristappContents contents = ReadBack(app);
    // Both blocks are optional in what is read back, so they are checked before they are
    // dereferenced.
    QVERIFY(contents.Days && contents.Letters);
    QCOMPARE(contents.Days->at(0).GetDot(0, 0), !before);
    QCOMPARE(contents.Letters->at(0), std::uint8_t{15}); // "E"
    QCOMPARE(contents.Letters->at(1), std::uint8_t{33}); // an empty field counts as "W"
    const QByteArray code = Bytes(app.File(QStringLiteral("kalivo_code_018.bin")));
    // The number of watches stands 7 bytes after the start of the marker: five characters of
    // marker and two version bytes come before it. It is 10 here because every watch was checked.
    QCOMPARE(int(code.at(code.indexOf("KV10D") + 7)), 10);
}

// Codes that do not come back from the character they show: filler codes show a stand-in outside
// the table, code 69 shares "$" with code 40, codes past the table show a blank. Entering and
// leaving each field, or emptying it and leaving, keeps what it showed, and Write patches the
// codes that were read.
void TestWrite::visitedLetterFieldsPatchTheCodesRead_data()
{
    QTest::addColumn<int>("julianCode");
    QTest::addColumn<int>("weekCode");
    // The two fields get different codes here, so exchanged letters would be noticed.
    QTest::newRow("filler codes") << 72 << 81;
    QTest::newRow("a character two codes share") << 69 << 69;
    // 255 is also the largest value a code byte can hold.
    QTest::newRow("codes past the table") << 86 << 255;
}

void TestWrite::visitedLetterFieldsPatchTheCodesRead()
{
    QFETCH(int, julianCode);
    QFETCH(int, weekCode);
    TMainWindowFixture app;
    InstallWithLetters(app, julianCode, weekCode);
    app.Start();
    TFrmMain& window = *app.Window;
    // The letter fields are on this page, and a widget on a hidden page cannot take the focus.
    window.PageControl()->setCurrentIndex(1);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Each change of focus is a visit: the Julian field is entered and left unchanged, while the
    // week field is entered, emptied and then left. That covers both ways a field may be passed
    // without a new letter.
    window.LetterFields().EdLetterJD()->setFocus();
    window.LetterFields().EdLetterWN()->setFocus();
    QTest::keyClick(window.LetterFields().EdLetterWN(), Qt::Key_Backspace);
    window.LetterFields().EdLetterJD()->setFocus();
    // The same path a code takes to the screen: code to Windows-1252 character, then to Unicode.
    const auto shown = [](int read) {
        return QString(QChar(kalivo::Cp1252ToUnicode(kalivo::CodeToChar(static_cast<std::uint8_t>(read)))));
    };
    QCOMPARE(window.LetterFields().EdLetterJD()->text(), shown(julianCode));
    QCOMPARE(window.LetterFields().EdLetterWN()->text(), shown(weekCode));
    CheckAll(window);

    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    const kalivo::TWristappContents contents = ReadBack(app);
    QVERIFY(contents.Letters);
    // The codes must be the very ones read. Working them out from the shown text would fail here,
    // for 69 would come back as 40.
    QCOMPARE(int(contents.Letters->at(0)), julianCode);
    QCOMPARE(int(contents.Letters->at(1)), weekCode);
}

// A letter the user types, even the one the field shows, is patched with the table's code for it,
// until the wristapp is read again.
void TestWrite::typedLettersPatchTheirCharactersCode_data()
{
    // True for the week letter's field, false for the Julian letter's.
    QTest::addColumn<bool>("week");
    QTest::addColumn<int>("codeRead");
    // "select", "Backspace", "leave" and "read" are actions; anything else is typed as a single
    // character.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("patched");
    // The field shows a blank before and after, so its text does not tell that a letter was typed.
    // The typed space must still be patched as 10 and not as the 90 that was read.
    QTest::newRow("a space over a code past the table") << false << 90 << QStringList{"select", " "} << 10;
    QTest::newRow("a space after emptying code 255") << true << 255 << QStringList{"Backspace", " "} << 10;
    // Codes 40 and 69 both show the dollar sign; a typed one gets 40.
    QTest::newRow("the dollar sign over code 69") << false << 69 << QStringList{"select", "$"} << 40;
    // Emptying the field and leaving it falls back to the letter typed last, so 15 for "E" is
    // patched and not the 86 that was read.
    QTest::newRow("a letter typed, emptied, left") << true << 86 << QStringList{"Backspace", "E", "Backspace", "leave"}
                                                   << 15;
    // Reading the wristapp again discards the typed space, and the code 90 from the file counts
    // once more.
    QTest::newRow("a space, then the wristapp read again") << false << 90 << QStringList{"select", " ", "read"} << 90;
}

void TestWrite::typedLettersPatchTheirCharactersCode()
{
    QFETCH(bool, week);
    QFETCH(int, codeRead);
    QFETCH(QStringList, steps);
    QFETCH(int, patched);
    TMainWindowFixture app;
    // The field that is not under test gets a code that its own character leads back to, 14 or 33,
    // and must still have it at the end.
    InstallWithLetters(app, week ? 14 : codeRead, week ? codeRead : 33);
    app.Start();
    TFrmMain& window = *app.Window;
    QLineEdit* field = week ? window.LetterFields().EdLetterWN() : window.LetterFields().EdLetterJD();
    window.PageControl()->setCurrentIndex(1);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    for (const QString& step : steps) {
        if (step == u"select") {
            field->selectAll();
        } else if (step == u"Backspace") {
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (step == u"leave") {
            (week ? window.LetterFields().EdLetterJD() : window.LetterFields().EdLetterWN())->setFocus();
        } else if (step == u"read") {
            // The answer has to be there before the click, which asks for a file. It is the
            // current wristapp itself, so nothing changes but that it is read again.
            app.Dialogs->FileAnswers = {window.State().WristappPath};
            QTest::mouseClick(window.Wristapp().SBSetWristappLoc(), Qt::LeftButton);
        } else {
            QTest::keyClick(field, step.at(0).toLatin1());
            // After a selection or a Backspace the typed character has to be the whole text, which
            // shows that it replaced the old one.
            QCOMPARE(field->text(), step);
        }
    }
    CheckAll(window);

    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    const kalivo::TWristappContents contents = ReadBack(app);
    QVERIFY(contents.Letters);
    QCOMPARE(int(contents.Letters->at(week ? 1 : 0)), patched);
    // The other letter must be untouched by what was done in this field.
    QCOMPARE(int(contents.Letters->at(week ? 0 : 1)), week ? 14 : 33);
}

void TestWrite::noWatchStopsAtOnce()
{
    TMainWindowFixture app;
    kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    // Kept from before the start, so that a change by the start or by the Write would show.
    const QByteArray code = Bytes(app.File(QStringLiteral("kalivo_code_018.bin")));
    app.Start();
    QTest::mouseClick(app.Window->Wristapp().BtWrite(), Qt::LeftButton);
    // The heading and the notice are the whole output: the Write stops before it generates or
    // patches anything.
    QCOMPARE(WriteLines(*app.Window), QStringList({QStringLiteral("-- Watch list --"),
                                                   QStringLiteral("[i] No watch selected! The wristapp generation is stopped")}));
    QCOMPARE(Bytes(app.File(QStringLiteral("kalivo_code_018.bin"))), code);
}

void TestWrite::withoutWristappItBeeps()
{
    TMainWindowFixture app;
    kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    // Removed before the start, so the window comes up without an installed wristapp while the
    // rest of the sample set is there.
    QVERIFY(QFile::remove(app.File(QStringLiteral("kalivo_code_018.bin"))));
    app.Start();
    TFrmMain& window = *app.Window;
    QVERIFY(!window.State().WristappFound);
    CheckAll(window);
    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    QCOMPARE(app.Dialogs->Beeps, 1);
    // The code file line is the last one, so no patch lines follow: the files are made, but there
    // is no accepted wristapp to patch. The single beep goes with that.
    QVERIFY(WriteLines(window).last().startsWith(QStringLiteral("[i] Code file writed. ")));
    QVERIFY(QFile::exists(app.File(QStringLiteral("kalivo_code_018.bin"))));
}

void TestWrite::anUnreadableTemplateReachesTheErrorBox()
{
    TMainWindowFixture app;
    kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    // The template in the Kalivo folder, not the parameters file of the same name in the app
    // folder.
    const QString parameterTemplate = app.File(QStringLiteral("Kalivo/kalivo_par_018.bin"));
    // One byte short of the 28 that a written parameters file has.
    QFile::resize(parameterTemplate, 27);
    const QByteArray code = Bytes(app.File(QStringLiteral("kalivo_code_018.bin")));
    const QByteArray parameters = Bytes(app.File(QStringLiteral("kalivo_par_018.bin")));
    app.Start();
    TFrmMain& window = *app.Window;
    CheckAll(window);

    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    QCOMPARE(app.Dialogs->Errors.size(), 1);
    QVERIFY2(app.Dialogs->Errors.first().contains(QStringLiteral("kalivo_par_018.bin")), qPrintable(app.Dialogs->Errors.first()));
    // Neither of the two lines that report a written file may appear.
    QVERIFY(!WriteLines(window).join(u'\n').contains(QStringLiteral("writed")));
    // The failure leaves both installed files as they were, so a template that cannot be used
    // costs the user nothing that was there.
    QCOMPARE(Bytes(app.File(QStringLiteral("kalivo_code_018.bin"))), code);
    QCOMPARE(Bytes(app.File(QStringLiteral("kalivo_par_018.bin"))), parameters);
    // The window goes on: another Write runs and reports again.
    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    QCOMPARE(app.Dialogs->Errors.size(), 2);
}

void TestWrite::newFilesLandInTheAppFolderWhateverTheLocation()
{
    TMainWindowFixture app;
    kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    QVERIFY(QDir(app.AppDir.path()).mkdir(QStringLiteral("elsewhere")));
    const QString elsewhere = app.File(QStringLiteral("elsewhere/kalivo_code_018.bin"));
    // Renaming moves the wristapp, so the app folder has none at the start and a file found there
    // later was made by the Write.
    QVERIFY(QFile::rename(app.File(QStringLiteral("kalivo_code_018.bin")), elsewhere));
    app.Start();
    TFrmMain& window = *app.Window;
    app.Dialogs->FileAnswers = {elsewhere};
    QTest::mouseClick(window.Wristapp().SBSetWristappLoc(), Qt::LeftButton);
    // The state keeps the path with the separators of the platform, while the test's path has
    // forward slashes.
    QCOMPARE(window.State().WristappPath, QDir::toNativeSeparators(elsewhere));
    const QByteArray before = Bytes(elsewhere);
    // One watch instead of all, so that the count patched below is 1.
    window.WatchList().CLBWatchType()->item(0)->setCheckState(Qt::Checked);

    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    QVERIFY(QFile::exists(app.File(QStringLiteral("kalivo_code_018.bin"))));
    QVERIFY(QFile::exists(app.File(QStringLiteral("kalivo_par_018.bin"))));
    // The wristapp elsewhere only takes the patches: same length, the count now 1.
    const QByteArray after = Bytes(elsewhere);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(int(after.at(after.indexOf("KV10D") + 7)), 1);
    // The patch lines appear as usual, although the patched file is not in the app folder.
    QCOMPARE(WriteLines(window).mid(WriteLines(window).size() - 5), kPatchLines);
}

void TestWrite::aRefusedLocationKeepsTheAcceptedWristapp_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("another version") << "1.7";
    QTest::newRow("a version cut short") << "cut";
}

// The wristapp accepted at start-up, then the location button with a file of other patterns and
// letters that is refused: the editors and the letters are those of the accepted wristapp again,
// and Write patches them back into it.
void TestWrite::aRefusedLocationKeepsTheAcceptedWristapp()
{
    QFETCH(QString, version);
    TMainWindowFixture app;
    kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    const QString accepted = app.File(QStringLiteral("kalivo_code_018.bin"));
    // Starts as a copy of the accepted wristapp, so the two files differ in nothing but the
    // changes made below.
    QByteArray refused = Bytes(accepted);
    // Overturned patterns make sure that anything left over from the refused file would differ
    // from the accepted one.
    Invert(refused, BlockAt(refused, kalivo::kMarkerDays), 84);
    Invert(refused, BlockAt(refused, kalivo::kMarkerDigits), 160);
    refused[BlockAt(refused, kalivo::kMarkerLetters)] = char(26);
    refused[BlockAt(refused, kalivo::kMarkerLetters) + 1] = char(27);
    const qsizetype versionAt = BlockAt(refused, kalivo::kMarkerVersion);
    // The X breaks the last character of the existing marker, so a search finds just the one
    // appended at the end. Of its six bytes five are the marker and one is the first version byte;
    // the second is missing because the file ends there.
    if (version == u"cut") {
        // The file's only version marker ends it, one version byte after it.
        refused[versionAt - 1] = 'X';
        refused += QByteArray("KV10D\x02", 6);
    } else {
        // The two bytes behind the marker are the version, here 1 and 7 for 1.7.
        refused[versionAt] = char(1);
        refused[versionAt + 1] = char(7);
    }
    const QString other = app.File(QStringLiteral("other.bin"));
    WriteBytes(other, refused);
    // What the accepted wristapp holds, read before the window starts; the yardstick for
    // everything below.
    const kalivo::TWristappContents read = ReadBack(app);
    QVERIFY(read.Days && read.Digits && read.Letters);
    app.Start();
    TFrmMain& window = *app.Window;
    QVERIFY(window.State().WristappFound);
    // Leaves an edit in the first day picture. After the refusal the pictures must equal the file
    // again, so this edit has to be gone too.
    QTest::mouseClick(window.DowArea().EditPicture(), Qt::LeftButton, {}, QPoint(3, 3));

    app.Dialogs->FileAnswers = {other};
    QTest::mouseClick(window.Wristapp().SBSetWristappLoc(), Qt::LeftButton);
    QVERIFY(window.State().WristappFound);
    QCOMPARE(window.State().WristappPath, QDir::toNativeSeparators(accepted));
    // The refusal does not go through the error box.
    QCOMPARE(app.Dialogs->Errors, QStringList());
    QVERIFY(ShownDays(window) == *read.Days);
    QVERIFY(ShownDigits(window) == *read.Digits);
    const auto shown = [](std::uint8_t code) { return QString(QChar(kalivo::Cp1252ToUnicode(kalivo::CodeToChar(code)))); };
    QCOMPARE(window.LetterFields().EdLetterJD()->text(), shown(read.Letters->at(0)));
    QCOMPARE(window.LetterFields().EdLetterWN()->text(), shown(read.Letters->at(1)));

    CheckAll(window);
    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    const kalivo::TWristappContents written = ReadBack(app);
    // The optionals are compared whole: with the blocks known to be present in the first reading,
    // a missing block in the second would fail as well.
    QVERIFY(written.Days == read.Days);
    QVERIFY(written.Digits == read.Digits);
    QVERIFY(written.Letters == read.Letters);
    // Neither the refusal nor the later Write may touch the refused file.
    QCOMPARE(Bytes(other), refused);
}

QTEST_MAIN(TestWrite)
#include "tst_Write.moc"
