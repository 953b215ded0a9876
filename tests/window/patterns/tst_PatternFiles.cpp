// Saving and loading the two kinds of pattern file through the main window's buttons.
#include "EditorView.h"
#include "LcdPixels.h"
#include "MainWindowFixture.h"
#include "Unwritable.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "window/patterns/TPatternFiles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Label and mask alternate, split by bars. The dialog tests compare the whole string, so a changed
// space or bracket in the window's filter fails them.
const QString kDowFilter = QStringLiteral("Config file (*.gdw)|*.gdw|all file (*.*)|*.*");
const QString kBigFilter = QStringLiteral("Big digit file (*.gbd)|*.gbd|all file (*.*)|*.*");
// The start text has a space before the colon, while the text after loading digits is "File: "
// without one. Both spellings are expected, so neither can be built from the other.
const QString kFileLabelAtStart = QStringLiteral("File : [Wristapp]");

// One kind of pattern file as the main window offers it.
struct TPatternFileView {
    // FileView fills this struct by position, so a new member or a changed order here must be
    // matched in both of its return statements.
    QPushButton* Save;
    QPushButton* Load;
    // A reference into the window's state, not a copy: it shows the name current at the moment of
    // the check, also after later clicks. The view must therefore not outlive the window.
    const QString& File;
    TEditorView Editor;
    QString Extension;
    QString Filter;
    // Counts the whole file in bytes, with the header line and the closing line break included.
    qint64 BlankSize;
    QByteArray Header;
};

TPatternFileView FileView(TFrmMain& w, bool digits)
{
    // Callers pass the opposite flag to reach the other kind on the same window, which is how a
    // test sets one kind against the other.
    if (digits)
        return {w.PatternFiles().BtSaveBig(), w.PatternFiles().BtLoadBig(), w.State().BigPatternFile, DigitEditor(w),
                QStringLiteral("gbd"), kBigFilter, 1126,
                "GBD1\r\n"};
    return {w.PatternFiles().BtSave(), w.PatternFiles().BtLoad(), w.State().DowPatternFile, DayEditor(w),
            QStringLiteral("gdw"), kDowFilter, 196, "GDW2\r\n"};
}

std::vector<kalivo::TLcdMatrix> PatternsOf(const TEditorView& editor)
{
    // The matrices are copied, so the result is a snapshot that later clicks can't change. Tests
    // take one before an action and compare it with a second one afterwards.
    std::vector<kalivo::TLcdMatrix> patterns;
    for (const TLcd* lcd : editor.Patterns)
        patterns.push_back(lcd->Matrix());
    return patterns;
}

// Every pattern different from the others, drawn through the editor so that the flag is set.
void DrawDistinctPatterns(TEditorView& editor)
{
    for (std::size_t i = 0; i < editor.Patterns.size(); ++i) {
        // The label click has to come first, because the clicks on the edit picture go to the
        // selected pattern. When the loop ends the last pattern is still selected.
        QTest::mouseClick(editor.Labels[i], Qt::LeftButton);
        const int index = static_cast<int>(i);
        // The cells depend on the index, wrapped to the grid. On a grid of 12 by 5, pattern 3 gets
        // (3, 3), (11, 4) and (1, 0). A second click on a cell removes its dot: for pattern 0 the
        // first and third cells are both (0, 0), so just the dot in the last column of the top row
        // stays. That still differs from the other patterns.
        for (const QPoint cell : {QPoint(index % editor.Columns(), index % editor.Rows()),
                                  QPoint(editor.Columns() - 1, (index * 3) % editor.Rows()), QPoint(index / 2, 0)})
            QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(cell.x(), cell.y()));
    }
}

// Draws a dot into the first pattern, which sets the dirty flag.
void Touch(TEditorView& editor)
{
    // The dot goes into whichever pattern is selected, which is the first one until a test clicks
    // another label. On a cell that is already set the click would clear the dot instead.
    QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(1, 1));
}

QByteArray ReadAll(const QString& path)
{
    // A file that can't be opened gives the same empty array as an empty file. Comparing with
    // expected content that isn't empty therefore fails in both cases.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Opening for writing creates the file or empties an existing one, but creates no folders. A
    // failure here means the test can't be set up at all, so qFatal ends the whole run instead of
    // failing one row.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString Quoted(const QString& text, const QString& path)
{
    // Messages show paths with the platform's own separators, while the tests build them with
    // forward slashes, so the path is converted before it is compared.
    return text + u'"' + QDir::toNativeSeparators(path) + u'"';
}

void AddKindColumn()
{
    // Kept apart from the rows so that tests with further columns can begin with this one. Qt Test
    // wants the columns declared before the first row, and each row's values in the same order.
    QTest::addColumn<bool>("digits");
}

void AddKindRows()
{
    AddKindColumn();
    QTest::newRow("day-of-week file") << false;
    QTest::newRow("big-digit file") << true;
}

} // namespace

// Each test builds its own fixture, queues the answers for the file dialogs in FileAnswers, clicks
// the real buttons and then reads what the fake dialogs recorded. An answer of std::nullopt, or an
// empty queue, acts as Cancel. The recorded lists keep growing for the life of the fixture, so
// counts and indexes include earlier dialogs of the same test. Qt Test calls the slot ending in
// _data first and then the test once for each row.
class TestPatternFiles : public QObject {
    Q_OBJECT
private slots:
    void saveDialogIsPrepared_data() { AddKindRows(); }
    void saveDialogIsPrepared();
    void loadDialogIsPrepared_data() { AddKindRows(); }
    void loadDialogIsPrepared();
    void blankPatternsSaveToTheirSize_data() { AddKindRows(); }
    void blankPatternsSaveToTheirSize();
    void saveThenLoadReproducesEveryDot_data() { AddKindRows(); }
    void saveThenLoadReproducesEveryDot();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void loadOfMissingFile_data() { AddKindRows(); }
    void loadOfMissingFile();
    void saveThatCannotCreateTheFile_data();
    void saveThatCannotCreateTheFile();
    void failedSaveLeavesTheExistingFileWhole_data() { AddKindRows(); }
    void failedSaveLeavesTheExistingFileWhole();
    void fileLabelNamesTheFileChosenForLoading();
    void eachKindClearsOnlyItsOwnFlag_data();
    void eachKindClearsOnlyItsOwnFlag();
    void loadRefusesOnlyAFileOfTheOtherKind_data();
    void loadRefusesOnlyAFileOfTheOtherKind();
};

void TestPatternFiles::saveDialogIsPrepared()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TPatternFileView view = FileView(window, digits);
    // The save dialog is shared: the other kind's save must not leak its settings into this one.
    QTest::mouseClick(FileView(window, !digits).Save, Qt::LeftButton);
    const QString first = app.File(QStringLiteral("first.") + view.Extension);
    // The first save is given a name and the second is cancelled. The second dialog is needed just
    // to see which name it offers.
    app.Dialogs->FileAnswers = {first, std::nullopt};
    QTest::mouseClick(view.Save, Qt::LeftButton);
    QTest::mouseClick(view.Save, Qt::LeftButton);

    // One dialog from the other kind's save and two from this kind's. Index 0 is the other kind's,
    // so the loop looks at 1 and 2.
    QCOMPARE(app.Dialogs->FileDialogs.size(), 3);
    for (int shown : {1, 2}) {
        const auto& dialog = app.Dialogs->FileDialogs[shown];
        QCOMPARE(dialog.Title, QStringLiteral("Save the current patterns"));
        QCOMPARE(dialog.DefaultExt, view.Extension);
        QCOMPARE(dialog.Filter, view.Filter);
        QVERIFY(dialog.OverwritePrompt);
    }
    // Before a file of this kind has been chosen the name is empty, even though the shared dialog
    // has been shown before. After that the chosen name is offered, and cancelling the second
    // dialog leaves it remembered.
    QCOMPARE(app.Dialogs->FileDialogs[1].FileName, QString());
    QCOMPARE(app.Dialogs->FileDialogs[2].FileName, QDir::toNativeSeparators(first));
    QCOMPARE(view.File, QDir::toNativeSeparators(first));
}

void TestPatternFiles::loadDialogIsPrepared()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TPatternFileView view = FileView(*app.Window, digits);
    const QString saved = app.File(QStringLiteral("saved.") + view.Extension);
    // The save uses up the single answer, so the load dialog is cancelled. Its settings are
    // recorded all the same, and no file is read.
    app.Dialogs->FileAnswers = {saved};
    QTest::mouseClick(view.Save, Qt::LeftButton);
    QTest::mouseClick(view.Load, Qt::LeftButton);

    QCOMPARE(app.Dialogs->FileDialogs.size(), 2);
    const auto& dialog = app.Dialogs->FileDialogs[1];
    // Save and load of one kind share the remembered name, so the file just saved is the one
    // offered for loading.
    QCOMPARE(dialog.FileName, QDir::toNativeSeparators(saved));
    QCOMPARE(dialog.DefaultExt, view.Extension);
    QCOMPARE(dialog.Filter, view.Filter);
}

void TestPatternFiles::blankPatternsSaveToTheirSize()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TPatternFileView view = FileView(*app.Window, digits);
    const QString path = app.File(QStringLiteral("blank.") + view.Extension);
    app.Dialogs->FileAnswers = {path};
    QTest::mouseClick(view.Save, Qt::LeftButton);

    const QByteArray bytes = ReadAll(path);
    // The exact size catches a missing or extra line that the checks of the beginning and the end
    // would let pass.
    QCOMPARE(bytes.size(), view.BlankSize);
    QVERIFY(bytes.startsWith(view.Header));
    QVERIFY(bytes.endsWith("\r\n"));
    // Success is silent: a message here would mean that the save reported a problem.
    QVERIFY(app.Dialogs->Informations.isEmpty());
}

void TestPatternFiles::saveThenLoadReproducesEveryDot()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TPatternFileView view = FileView(*app.Window, digits);
    DrawDistinctPatterns(view.Editor);
    const auto drawn = PatternsOf(view.Editor);
    // Makes sure that the flag was set, as otherwise finding it clear after the save would prove
    // nothing.
    QVERIFY(view.Editor.Dirty());
    const QString path = app.File(QStringLiteral("round.") + view.Extension);
    // One answer for the save and one for the load, both naming the same file.
    app.Dialogs->FileAnswers = {path, path};
    QTest::mouseClick(view.Save, Qt::LeftButton);
    QVERIFY(!view.Editor.Dirty());

    // Spoil every pattern and leave another one selected.
    SetPatterns(view.Editor, std::vector(view.Editor.Patterns.size(),
                                         Asymmetric(view.Editor.Columns(), view.Editor.Rows())));
    // Selecting pattern 4 and drawing in it sets the selection and the flag away from the values
    // expected after the load, so the load itself has to put them back.
    QTest::mouseClick(view.Editor.Labels[4], Qt::LeftButton);
    Touch(view.Editor);
    QTest::mouseClick(view.Load, Qt::LeftButton);

    QCOMPARE(PatternsOf(view.Editor), drawn);
    // The stored dots and the dots on the picture are compared separately, since a load could
    // replace the matrix without repainting it.
    for (const TLcd* lcd : view.Editor.Patterns)
        QCOMPARE(ShownDots(*lcd), lcd->Matrix());
    // Green marks the selected pattern and black the others. Label 4 was selected before the load,
    // so it must have turned black again.
    QCOMPARE(view.Editor.Labels[0]->Color(), QColor(0, 128, 0));
    QCOMPARE(view.Editor.Labels[4]->Color(), QColor(Qt::black));
    QCOMPARE(view.Editor.Model.Selected(), 0);
    // The edit area has to follow the load too, in its matrix and in its picture, or the next
    // click would start from old dots.
    QCOMPARE(view.Editor.Edit.Matrix(), drawn[0]);
    QCOMPARE(ShownDots(view.Editor.Edit), drawn[0]);
    QVERIFY(!view.Editor.Dirty());
    QVERIFY(app.Dialogs->Informations.isEmpty());
}

void TestPatternFiles::cancelChangesNothing_data()
{
    AddKindColumn();
    QTest::addColumn<bool>("load");
    QTest::newRow("day-of-week save") << false << false;
    QTest::newRow("day-of-week load") << false << true;
    QTest::newRow("big-digit save") << true << false;
    QTest::newRow("big-digit load") << true << true;
}

void TestPatternFiles::cancelChangesNothing()
{
    QFETCH(bool, digits);
    QFETCH(bool, load);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TPatternFileView view = FileView(window, digits);
    const QString earlier = app.File(QStringLiteral("earlier.") + view.Extension);
    // A real save first, so that there is a remembered name which the cancelled dialog could
    // wrongly change.
    app.Dialogs->FileAnswers = {earlier};
    QTest::mouseClick(view.Save, Qt::LeftButton);
    // With the file gone, a cancelled save that wrote to the remembered name anyway would bring it
    // back, and the last check would see it.
    QFile::remove(earlier);
    Touch(view.Editor);
    const auto before = PatternsOf(view.Editor);

    // No answer is left in the queue, so this dialog is cancelled. The count of two below shows
    // that it did open.
    QTest::mouseClick(load ? view.Load : view.Save, Qt::LeftButton);
    QCOMPARE(app.Dialogs->FileDialogs.size(), 2);
    QCOMPARE(view.File, QDir::toNativeSeparators(earlier));
    QCOMPARE(PatternsOf(view.Editor), before);
    QVERIFY(view.Editor.Dirty());
    QCOMPARE(window.PatternFiles().LbFile()->text(), kFileLabelAtStart);
    QVERIFY(app.Dialogs->Informations.isEmpty());
    QVERIFY(!QFile::exists(earlier));
}

void TestPatternFiles::loadOfMissingFile()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TPatternFileView view = FileView(window, digits);
    DrawDistinctPatterns(view.Editor);
    // A successful load selects pattern 0. With pattern 2 selected, a failed load that reset the
    // selection would be noticed.
    QTest::mouseClick(view.Editor.Labels[2], Qt::LeftButton);
    const auto before = PatternsOf(view.Editor);
    const QString missing = app.File(QStringLiteral("missing.") + view.Extension);
    app.Dialogs->FileAnswers = {missing};
    QTest::mouseClick(view.Load, Qt::LeftButton);

    QCOMPARE(app.Dialogs->Informations, QStringList{Quoted(QStringLiteral("Unable to open "), missing)});
    QCOMPARE(PatternsOf(view.Editor), before);
    QCOMPARE(view.Editor.Model.Selected(), 2);
    QVERIFY(view.Editor.Dirty());
    // The chosen name is remembered although the file couldn't be opened.
    QCOMPARE(view.File, QDir::toNativeSeparators(missing));
    // The label names the chosen file before it is opened.
    QCOMPARE(window.PatternFiles().LbFile()->text(),
             digits ? QStringLiteral("File: ") + QDir::toNativeSeparators(missing) : kFileLabelAtStart);
    QCOMPARE(app.Dialogs->Errors.size(), 3); // only the three of reading the absent wristapp
}

void TestPatternFiles::saveThatCannotCreateTheFile_data()
{
    // Two ways to make creation fail that don't depend on permissions: the folder doesn't exist,
    // or the path leads through an ordinary file.
    AddKindColumn();
    QTest::addColumn<QString>("place");
    QTest::newRow("day-of-week, missing folder") << false << "nowhere/days.gdw";
    QTest::newRow("day-of-week, parent is a file") << false << "plain.txt/days.gdw";
    QTest::newRow("big-digit, missing folder") << true << "nowhere/digits.gbd";
    QTest::newRow("big-digit, parent is a file") << true << "plain.txt/digits.gbd";
}

void TestPatternFiles::saveThatCannotCreateTheFile()
{
    QFETCH(bool, digits);
    QFETCH(QString, place);

    TMainWindowFixture app;
    // Has to exist as an ordinary file before the save, for the rows whose path treats it as a
    // folder. The other rows don't use it.
    WriteAll(app.File(QStringLiteral("plain.txt")), "plain");
    app.Start();
    TPatternFileView view = FileView(*app.Window, digits);
    Touch(view.Editor);
    const QString path = app.File(place);
    app.Dialogs->FileAnswers = {path};
    QTest::mouseClick(view.Save, Qt::LeftButton);

    QCOMPARE(app.Dialogs->Informations, QStringList{Quoted(QStringLiteral("Unable to create "), path)});
    // After a failed save the drawing is still unsaved, so the flag has to stay set. Clearing it
    // would let the user quit without being asked.
    QVERIFY(view.Editor.Dirty());
    QCOMPARE(view.File, QDir::toNativeSeparators(path));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(ReadAll(app.File(QStringLiteral("plain.txt"))), QByteArray("plain"));

    // The next attempt reports only its own outcome.
    const QString good = app.File(QStringLiteral("good.") + view.Extension);
    app.Dialogs->FileAnswers = {good};
    QTest::mouseClick(view.Save, Qt::LeftButton);
    // Still the one message of the failed attempt: the list isn't emptied between saves, so a
    // second entry would come from the successful one.
    QCOMPARE(app.Dialogs->Informations.size(), 1);
    QVERIFY(!view.Editor.Dirty());
}

void TestPatternFiles::failedSaveLeavesTheExistingFileWhole()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TPatternFileView view = FileView(*app.Window, digits);
    // A folder that takes no new file beside the old one, by its permissions or, for root, the
    // immutable flag.
    const QString name = QStringLiteral("patterns.") + view.Extension;
    const QString folder = app.File(QStringLiteral("closed"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + u'/' + name;
    // Written while the folder still accepts files. The text is no pattern file, so a partial
    // overwrite can't be mistaken for the old content.
    WriteAll(path, "the user's old file");
    Touch(view.Editor);
    app.Dialogs->FileAnswers = {path};
    {
        // Lives in a block of its own, so it is gone before the checks below read the folder.
        // Where the restriction doesn't take hold, the save would simply succeed, so the row is
        // skipped rather than failed.
        const TUnwritable closed(folder);
        if (!closed.Holds())
            QSKIP("this file system lets the test's user write into any folder");
        QTest::mouseClick(view.Save, Qt::LeftButton);
    }

    QCOMPARE(app.Dialogs->Informations, QStringList{Quoted(QStringLiteral("Unable to create "), path)});
    QCOMPARE(ReadAll(path), QByteArray("the user's old file"));
    // The old file must be the sole entry, so a temporary file left beside it fails the test as
    // well.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{name});
    QVERIFY(view.Editor.Dirty());
}

void TestPatternFiles::fileLabelNamesTheFileChosenForLoading()
{
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    QCOMPARE(window.PatternFiles().LbFile()->text(), kFileLabelAtStart);
    const QString first = app.File(QStringLiteral("first.gbd"));
    const QString second = app.File(QStringLiteral("second.gbd"));
    // Answers for save, load and save again. The first save creates the file that the load then
    // reads, and the last one uses another name to show that saving leaves the label alone.
    app.Dialogs->FileAnswers = {first, first, second};
    QTest::mouseClick(window.PatternFiles().BtSaveBig(), Qt::LeftButton);
    QCOMPARE(window.PatternFiles().LbFile()->text(), kFileLabelAtStart);
    QTest::mouseClick(window.PatternFiles().BtLoadBig(), Qt::LeftButton);
    QCOMPARE(window.PatternFiles().LbFile()->text(), QStringLiteral("File: ") + QDir::toNativeSeparators(first));
    QTest::mouseClick(window.PatternFiles().BtSaveBig(), Qt::LeftButton);
    QCOMPARE(window.PatternFiles().LbFile()->text(), QStringLiteral("File: ") + QDir::toNativeSeparators(first));
    // Loading the day patterns does not touch it either.
    app.Dialogs->FileAnswers = {app.File(QStringLiteral("days.gdw")), app.File(QStringLiteral("days.gdw"))};
    QTest::mouseClick(window.PatternFiles().BtSave(), Qt::LeftButton);
    QTest::mouseClick(window.PatternFiles().BtLoad(), Qt::LeftButton);
    QCOMPARE(window.PatternFiles().LbFile()->text(), QStringLiteral("File: ") + QDir::toNativeSeparators(first));
    QVERIFY(app.Dialogs->Informations.isEmpty());
}

void TestPatternFiles::eachKindClearsOnlyItsOwnFlag_data()
{
    AddKindColumn();
    QTest::addColumn<bool>("load");
    QTest::newRow("save days first") << false << false;
    QTest::newRow("load days first") << false << true;
    QTest::newRow("save digits first") << true << false;
    QTest::newRow("load digits first") << true << true;
}

void TestPatternFiles::eachKindClearsOnlyItsOwnFlag()
{
    QFETCH(bool, digits);
    QFETCH(bool, load);

    TMainWindowFixture app;
    // Both files exist before the first click, so the rows that load have a valid file to read.
    // The rows that save overwrite it.
    WriteAll(app.File(QStringLiteral("days.gdw")), QByteArray::fromStdString(kalivo::FormatDowPatternFile(kalivo::BlankDays())));
    WriteAll(app.File(QStringLiteral("digits.gbd")),
             QByteArray::fromStdString(kalivo::FormatBigPatternFile(kalivo::BlankDigits())));
    app.Start();
    TFrmMain& window = *app.Window;
    TPatternFileView first = FileView(window, digits);
    TPatternFileView second = FileView(window, !digits);
    Touch(first.Editor);
    Touch(second.Editor);

    app.Dialogs->FileAnswers = {app.File(digits ? QStringLiteral("digits.gbd") : QStringLiteral("days.gdw"))};
    QTest::mouseClick(load ? first.Load : first.Save, Qt::LeftButton);
    QVERIFY(!first.Editor.Dirty());
    QVERIFY(second.Editor.Dirty());
    // The window counts as dirty while either kind is. One kind is clean by now, so this rests on
    // the other alone.
    QVERIFY(window.PatternsDirty());
    // Declining the question must keep the window open, which the rest of the test needs.
    app.Dialogs->ConfirmAnswers = {false};
    QTest::mouseClick(window.BtQuit(), Qt::LeftButton);
    QCOMPARE(app.Dialogs->Questions, QStringList{QStringLiteral("Patterns not saved !\r\nContinue ?")});
    QVERIFY(window.isVisible());

    app.Dialogs->FileAnswers = {app.File(digits ? QStringLiteral("days.gdw") : QStringLiteral("digits.gbd"))};
    QTest::mouseClick(second.Save, Qt::LeftButton);
    QVERIFY(!window.PatternsDirty());
    QTest::mouseClick(window.BtQuit(), Qt::LeftButton);
    // Still the single question from the first attempt: with both kinds saved, quitting asks
    // nothing and closes the window.
    QCOMPARE(app.Dialogs->Questions.size(), 1);
    QVERIFY(!window.isVisible());
}

void TestPatternFiles::loadRefusesOnlyAFileOfTheOtherKind_data()
{
    AddKindColumn();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("refusal"); // empty: loaded leniently; PATH stands for the file
    kalivo::DayPatterns days = kalivo::BlankDays();
    // One dot in each set makes the files differ from blank ones, so content that was dropped on
    // loading would show.
    days[1].SetDot(3, 2, true);
    kalivo::DigitPatterns digits = kalivo::BlankDigits();
    digits[0].SetDot(5, 7, true);
    const QByteArray dayFile = QByteArray::fromStdString(kalivo::FormatDowPatternFile(days));
    const QByteArray digitFile = QByteArray::fromStdString(kalivo::FormatBigPatternFile(digits));
    // Cuts off the header line. In "GDW2\r\n" the line feed is at index 5, so the rest starts at
    // byte 6. What remains is the day format without a header, and the next line does the same for
    // digits.
    const QByteArray daysOfVersion1 = dayFile.mid(dayFile.indexOf('\n') + 1);
    const QByteArray dotArt = digitFile.mid(digitFile.indexOf('\n') + 1);
    const QString digitsNotDays = QStringLiteral("\"PATH\" is a big-digit pattern file, not a day-of-week pattern file");
    const QString daysNotDigits = QStringLiteral("\"PATH\" is a day-of-week pattern file, not a big-digit pattern file");
    QTest::newRow("digits as days, under the days' name") << false << "d.gdw" << digitFile << digitsNotDays;
    QTest::newRow("dot art as days") << false << "art.txt" << dotArt << digitsNotDays;
    QTest::newRow("days as digits, under the digits' name") << true << "d.gbd" << dayFile << daysNotDigits;
    QTest::newRow("days of version 1 as digits") << true << "d.gbd" << daysOfVersion1 << daysNotDigits;
    QTest::newRow("days of version 1") << false << "d.gdw" << daysOfVersion1 << QString();
    // The kind is judged by content, not by extension: day patterns named .gbd still load as days.
    QTest::newRow("days under the digits' name") << false << "d.gbd" << dayFile << QString();
    QTest::newRow("days of neither kind") << false << "notes.txt" << QByteArray("Monday\r\n") << QString();
    // An unknown first line doesn't lead to a refusal when dot art follows it. The row after this
    // one shows that an empty file isn't refused either.
    QTest::newRow("digits under any first line") << true << "d.gbd" << "GDW3\r\n" + dotArt << QString();
    QTest::newRow("digits of neither kind") << true << "empty.gbd" << QByteArray() << QString();
}

void TestPatternFiles::loadRefusesOnlyAFileOfTheOtherKind()
{
    QFETCH(bool, digits);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, refusal);

    TMainWindowFixture app;
    app.Start();
    TPatternFileView view = FileView(*app.Window, digits);
    DrawDistinctPatterns(view.Editor);
    const auto before = PatternsOf(view.Editor);
    const QString path = app.File(name);
    WriteAll(path, content);
    app.Dialogs->FileAnswers = {path};
    QTest::mouseClick(view.Load, Qt::LeftButton);

    if (!refusal.isEmpty()) {
        QCOMPARE(app.Dialogs->Informations,
                 QStringList{QString(refusal).replace(QStringLiteral("PATH"), QDir::toNativeSeparators(path))});
        QCOMPARE(PatternsOf(view.Editor), before);
        QVERIFY(view.Editor.Dirty());
        // A refused file has no loaded patterns to compare, so the row ends here.
        return;
    }
    QVERIFY(app.Dialogs->Informations.isEmpty());
    const std::string text = content.toStdString();
    std::vector<kalivo::TLcdMatrix> read;
    // The expected patterns come from running the parser directly on the same bytes. This test
    // thus checks that the window shows what the parser returns, not that the parser is right.
    // Both results go into a vector because PatternsOf returns one for either kind.
    if (digits) {
        const kalivo::DigitPatterns loaded = kalivo::ParseBigPatternFile(text);
        read.assign(loaded.begin(), loaded.end());
    } else {
        const kalivo::DayPatterns loaded = kalivo::ParseDowPatternFile(text);
        read.assign(loaded.begin(), loaded.end());
    }
    QCOMPARE(PatternsOf(view.Editor), read);
    QVERIFY(!view.Editor.Dirty());
}

// The class with Q_OBJECT is defined in this .cpp, so moc's output has to be included below it.
// Without that the program wouldn't link.
QTEST_MAIN(TestPatternFiles)
#include "tst_PatternFiles.moc"
