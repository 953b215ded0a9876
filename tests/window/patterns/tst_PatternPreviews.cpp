// The day and digit preview windows: what they copy, when, and the BMP picture saved on S.
#include "EditorView.h"
#include "LcdPixels.h"
#include "MainWindowFixture.h"
#include "window/patterns/ShowDOW.h"
#include "window/patterns/ShowDigit.h"
#include "window/patterns/TPatternFiles.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

namespace {

// One preview window with the main window's button that fills it.
struct TPreviewView {
    // Filled by position in PreviewView, so the order of the members has to match both return
    // statements there.
    TFrmPreview* Window;
    QPushButton* Show;
    TEditorView Editor;
    QString Caption;
    QSize PictureSize;
    // Columns from the start of one pattern to the start of the next in the preview. Column c of
    // pattern i lands in column i * Stride + c.
    int Stride;
};

TPreviewView PreviewView(TFrmMain& w, bool digits)
{
    // The two captions differ by one word, "as BMP file" and "as a BMP file". Both are compared
    // literally with the window title.
    if (digits)
        return {w.PatternFiles().FrmShowDigit(), w.PatternFiles().BtShowPattern(), DigitEditor(w),
                QStringLiteral("'S' to save the display as BMP file"),
                QSize(357, 78), 9};
    return {w.PatternFiles().FrmShowDOW(), w.PatternFiles().BtShowDOWPattern(), DayEditor(w),
            QStringLiteral("'S' to save the display as a BMP file"),
            QSize(409, 36), 15};
}

void AddKindRows()
{
    QTest::addColumn<bool>("digits");
    QTest::newRow("day preview") << false;
    QTest::newRow("digit preview") << true;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <class T> T LittleEndianAt(const QByteArray& bytes, int offset)
{
    // The address may be unaligned, which qFromLittleEndian allows for a plain pointer. Nothing
    // checks the range, so the caller has to make sure that offset plus the size of T lies within
    // the array.
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

// Each test drives a preview through the main window: change patterns in an editor, click the show
// button, then look at the preview's matrix and picture. The preview takes its dots at that click,
// so an edit without a new click isn't visible there. Saving starts with a key press in the
// preview window, and with no queued answer the file dialog counts as cancelled.
class TestPatternPreviews : public QObject {
    Q_OBJECT
private slots:
    void emptyGridBeforeAnyShow_data() { AddKindRows(); }
    void emptyGridBeforeAnyShow();
    void patternsLandInTheirColumns_data();
    void patternsLandInTheirColumns();
    void showMakesTheWindowVisible_data() { AddKindRows(); }
    void showMakesTheWindowVisible();
    void previewIsACopyTakenAtTheClick_data() { AddKindRows(); }
    void previewIsACopyTakenAtTheClick();
    void showLeavesTheDirtyFlags_data();
    void showLeavesTheDirtyFlags();
    void onlySOpensTheSaveDialog_data();
    void onlySOpensTheSaveDialog();
    void savedBmpIsTheWindowsDrawing_data() { AddKindRows(); }
    void savedBmpIsTheWindowsDrawing();
    void bmpReplacesAnExistingFile();
    void bmpThatCannotBeCreated();
};

void TestPatternPreviews::emptyGridBeforeAnyShow()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    const TPreviewView view = PreviewView(*app.Window, digits);
    const TLcd& preview = view.Window->LcdPreview;
    QVERIFY(!view.Window->isVisible());
    QCOMPARE(view.Window->ImMain->size(), view.PictureSize);
    QCOMPARE(preview.Picture()->Image().size(), view.PictureSize);
    // A newly built matrix has no dots set, so this expects an empty preview of the same
    // dimensions.
    QCOMPARE(preview.Matrix(), kalivo::TLcdMatrix(preview.Matrix().Columns(), preview.Matrix().Rows()));
    QCOMPARE(ShownDots(preview), preview.Matrix());
    // Looks at the colour of one unset cell, because an empty matrix alone doesn't show that the
    // grid was painted.
    QCOMPARE(CellColor(preview.Picture()->Image(), 4, 7, 0, 0), QColor(0xD3, 0xD8, 0xD2));
}

void TestPatternPreviews::patternsLandInTheirColumns_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    // Worked out by hand instead of in the test: index times stride plus column. Wednesday is 3 *
    // 15 + 5 = 50, and digit 9 in column 7 is 9 * 9 + 7 = 88.
    QTest::addColumn<int>("previewColumn");

    QTest::newRow("Sunday column 11") << false << 0 << 11 << 0 << 11;
    QTest::newRow("Monday column 0") << false << 1 << 0 << 4 << 15;
    QTest::newRow("Wednesday column 5") << false << 3 << 5 << 2 << 50;
    QTest::newRow("Saturday column 11") << false << 6 << 11 << 3 << 101;
    QTest::newRow("digit 0 column 0") << true << 0 << 0 << 5 << 0;
    QTest::newRow("digit 1 column 0") << true << 1 << 0 << 0 << 9;
    QTest::newRow("digit 8 column 7") << true << 8 << 7 << 6 << 79;
    QTest::newRow("digit 9 column 7, top row") << true << 9 << 7 << 0 << 88;
    QTest::newRow("digit 9 column 7, bottom row") << true << 9 << 7 << 10 << 88;
}

void TestPatternPreviews::patternsLandInTheirColumns()
{
    QFETCH(bool, digits);
    QFETCH(int, index);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, previewColumn);

    TMainWindowFixture app;
    app.Start();
    TPreviewView view = PreviewView(*app.Window, digits);
    // Starts from a copy of the model's pattern and puts it back whole, so the test doesn't depend
    // on mouse positions in the editor.
    kalivo::TLcdMatrix dots = view.Editor.Model.Pattern(index);
    dots.SetDot(column, row, true);
    SetPattern(view.Editor, static_cast<std::size_t>(index), dots);
    QTest::mouseClick(view.Show, Qt::LeftButton);

    const TLcd& preview = view.Window->LcdPreview;
    // The rest of the expected matrix is blank, so a stray dot in another pattern or in the gap
    // between two patterns fails the comparison as well.
    kalivo::TLcdMatrix expected(preview.Matrix().Columns(), preview.Matrix().Rows());
    expected.SetDot(previewColumn, row, true);
    QCOMPARE(preview.Matrix(), expected);
    QCOMPARE(ShownDots(preview), expected);
}

void TestPatternPreviews::showMakesTheWindowVisible()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TPreviewView view = PreviewView(*app.Window, digits);
    QTest::mouseClick(view.Show, Qt::LeftButton);
    QVERIFY(view.Window->isVisible());
    QCOMPARE(view.Window->windowTitle(), view.Caption);
    QCOMPARE(view.Window->ImMain->pos(), QPoint(4, 3));
    if (digits) {
        // The picture of 357 by 78 plus its offset of 4 and 3 gives 361 by 81, so there is a
        // margin on the left and at the top but none on the other sides.
        QCOMPARE(view.Window->size(), QSize(361, 81));
        // Equal minimum and maximum sizes mean that the digit window can't be resized. The day
        // window can, as the other branch expects.
        QCOMPARE(view.Window->minimumSize(), view.Window->maximumSize());
    } else {
        QVERIFY(view.Window->minimumSize() != view.Window->maximumSize());
    }
    // Both previews can be open at once.
    QTest::mouseClick(PreviewView(*app.Window, !digits).Show, Qt::LeftButton);
    QVERIFY(view.Window->isVisible());
    QVERIFY(PreviewView(*app.Window, !digits).Window->isVisible());
    // Closing only hides the window; the next click shows it again.
    view.Window->close();
    QVERIFY(!view.Window->isVisible());
    // Closing a preview must not take the main window with it, and the preview object has to
    // survive for the next click.
    QVERIFY(app.Window->isVisible());
    QTest::mouseClick(view.Show, Qt::LeftButton);
    QVERIFY(view.Window->isVisible());
}

void TestPatternPreviews::previewIsACopyTakenAtTheClick()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TPreviewView view = PreviewView(*app.Window, digits);
    // The first click copies blank patterns. The edit after it must leave this copy alone until
    // the button is clicked again.
    QTest::mouseClick(view.Show, Qt::LeftButton);
    const TLcd& preview = view.Window->LcdPreview;
    const kalivo::TLcdMatrix blank(preview.Matrix().Columns(), preview.Matrix().Rows());
    QTest::mouseClick(view.Editor.Labels[2], Qt::LeftButton);
    QTest::mouseClick(view.Editor.EditPicture, Qt::LeftButton, {}, view.Editor.CellPoint(1, 1));
    QCOMPARE(preview.Matrix(), blank);
    QCOMPARE(ShownDots(preview), blank);

    QTest::mouseClick(view.Show, Qt::LeftButton);
    kalivo::TLcdMatrix expected = blank;
    // The dot was drawn at (1, 1) of pattern 2, so it is expected in column 2 * 9 + 1 = 19 for
    // digits and 2 * 15 + 1 = 31 for days.
    expected.SetDot(2 * view.Stride + 1, 1, true);
    QCOMPARE(preview.Matrix(), expected);
    QCOMPARE(ShownDots(preview), expected);

    // Every click rewrites all pattern columns, so an undone dot goes away.
    QTest::mouseClick(view.Editor.EditPicture, Qt::LeftButton, {}, view.Editor.CellPoint(1, 1));
    QTest::mouseClick(view.Show, Qt::LeftButton);
    QCOMPARE(preview.Matrix(), blank);
}

void TestPatternPreviews::showLeavesTheDirtyFlags_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<bool>("changed");
    QTest::newRow("days, unchanged") << false << false;
    QTest::newRow("days, changed") << false << true;
    QTest::newRow("digits, unchanged") << true << false;
    QTest::newRow("digits, changed") << true << true;
}

void TestPatternPreviews::showLeavesTheDirtyFlags()
{
    QFETCH(bool, digits);
    QFETCH(bool, changed);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    TPreviewView view = PreviewView(window, digits);
    if (changed)
        QTest::mouseClick(view.Editor.EditPicture, Qt::LeftButton, {}, view.Editor.CellPoint(0, 0));
    QTest::mouseClick(view.Show, Qt::LeftButton);
    QTest::keyClick(view.Window, 'S'); // cancelled
    // Comparing with the row's value tests both directions: showing and a cancelled save must
    // neither set the flag nor clear it.
    QCOMPARE(view.Editor.Dirty(), changed);
    QCOMPARE(window.PatternsDirty(), changed);
}

void TestPatternPreviews::onlySOpensTheSaveDialog_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    struct TCase {
        const char* Name;
        char Key;
        Qt::KeyboardModifiers Modifiers;
        bool Opens;
    };
    // S and s alone; Alt+S and Ctrl+S are shortcuts, not the character.
    const TCase cases[] = {{"S", 'S', Qt::ShiftModifier, true},       {"s", 's', {}, true},
                           {"a", 'a', {}, false},                      {"x", 'x', {}, false},
                           {"5", '5', {}, false},                      {"Alt+S", 's', Qt::AltModifier, false},
                           {"Ctrl+S", 's', Qt::ControlModifier, false}, {"Ctrl+Shift+S", 'S', Qt::ControlModifier | Qt::ShiftModifier, false}};
    // Two kinds with eight cases each give 16 rows. The modifiers travel as an int and are turned
    // back into keyboard modifiers in the test.
    for (bool digits : {false, true}) {
        const char* kind = digits ? "digits" : "days";
        for (const TCase& c : cases)
            QTest::addRow("%s, %s", kind, c.Name) << digits << QString(QChar::fromLatin1(c.Key)) << int(c.Modifiers) << c.Opens;
    }
}

void TestPatternPreviews::onlySOpensTheSaveDialog()
{
    QFETCH(bool, digits);
    QFETCH(QString, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);

    TMainWindowFixture app;
    app.Start();
    TPreviewView view = PreviewView(*app.Window, digits);
    QTest::mouseClick(view.Show, Qt::LeftButton);
    QTest::keyClick(view.Window, key[0].toLatin1(), Qt::KeyboardModifiers(modifiers));
    // Escape must do nothing in a preview. The dialog count below would reveal a second dialog,
    // and the visibility check a closed window.
    QTest::keyClick(view.Window, Qt::Key_Escape);

    QCOMPARE(app.Dialogs->FileDialogs.size(), opens ? 1 : 0);
    if (opens) {
        const auto& dialog = app.Dialogs->FileDialogs.first();
        QCOMPARE(dialog.Title, QStringLiteral("Save the display as a BMP file"));
        QCOMPARE(dialog.DefaultExt, QStringLiteral("bmp"));
        QCOMPARE(dialog.Filter, QStringLiteral("Bitmap file (*.bmp)|*.bmp"));
        // This dialog doesn't ask before overwriting, unlike the one for saving patterns.
        QVERIFY(!dialog.OverwritePrompt);
    }
    QVERIFY(view.Window->isVisible());
    // The dialog was cancelled or never opened, so no file may appear in either case.
    QVERIFY(QDir(app.AppDir.path()).entryList(QDir::Files).isEmpty());
}

void TestPatternPreviews::savedBmpIsTheWindowsDrawing()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TPreviewView view = PreviewView(*app.Window, digits);
    // Asymmetric patterns make a mirrored or upside-down picture differ from the right one, which
    // a symmetric drawing would hide. This matters for BMP, whose rows may be stored in either
    // direction.
    for (std::size_t i = 0; i < view.Editor.Patterns.size(); ++i)
        SetPattern(view.Editor, i, Asymmetric(view.Editor.Columns(), view.Editor.Rows()));
    QTest::mouseClick(view.Show, Qt::LeftButton);
    const QSize clientSize = view.Window->size();
    if (digits)
        QCOMPARE(clientSize, QSize(361, 81));
    const QString path = app.File(QStringLiteral("preview.bmp"));
    // The second answer cancels the dialog opened at the end, where just the offered file name
    // matters.
    app.Dialogs->FileAnswers = {path, std::nullopt};
    QTest::keyClick(view.Window, 's');

    const QByteArray bytes = ReadAll(path);
    // A BMP begins with a file header of 14 bytes and usually an info header of 40, so a file with
    // pixels is longer than 54. The check also covers the offsets read below.
    QVERIFY(bytes.size() > 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(LittleEndianAt<qint32>(bytes, 18), clientSize.width());
    // The height field is negative when the rows are stored from the top down, so its sign is
    // dropped. Offset 18 holds the width and offset 28 the bits per pixel.
    QCOMPARE(qAbs(LittleEndianAt<qint32>(bytes, 22)), clientSize.height());
    QCOMPARE(LittleEndianAt<quint16>(bytes, 28), quint16(24));

    // Both images are brought to the same format, because images of different formats need not
    // compare equal even when they look the same.
    const QImage saved = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), clientSize);
    const QImage picture = view.Window->LcdPreview.Picture()->Image().convertToFormat(QImage::Format_RGB32);
    // The picture sits at (4, 3) in the window, so the same rectangle is cut from the file and has
    // to match pixel by pixel.
    QCOMPARE(saved.copy(QRect(QPoint(4, 3), picture.size())), picture);
    const QColor buttonFace = view.Window->palette().color(QPalette::Button);
    // Checks each pixel outside the picture. For digits these are 361 * 81 - 357 * 78 = 1395, the
    // strips on the left and at the top. The first wrong one ends the test with its position and
    // colour.
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            if (!QRect(QPoint(4, 3), picture.size()).contains(x, y) && saved.pixelColor(x, y) != buttonFace)
                QFAIL(qPrintable(QStringLiteral("margin pixel %1,%2 is %3").arg(x).arg(y).arg(saved.pixelColor(x, y).name())));

    // The dialog offers the file last chosen in it again.
    QTest::keyClick(view.Window, 'S');
    QCOMPARE(app.Dialogs->FileDialogs.last().FileName, QDir::toNativeSeparators(path));
}

void TestPatternPreviews::bmpReplacesAnExistingFile()
{
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    const QString path = app.File(QStringLiteral("old.bmp"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("not a picture") > 0);
    // Closing writes the buffered bytes to disk, so the old content is really there when the
    // preview replaces it.
    old.close();
    QTest::mouseClick(window.PatternFiles().BtShowPattern(), Qt::LeftButton);
    app.Dialogs->FileAnswers = {path};
    QTest::keyClick(window.PatternFiles().FrmShowDigit(), 'S');

    QVERIFY(app.Dialogs->Questions.isEmpty());
    QCOMPARE(app.Dialogs->Errors.size(), 3); // only those of reading the absent wristapp
    // Decoding the file shows that the old bytes were replaced by a complete picture. The listing
    // after it shows that nothing else was left in the folder.
    QCOMPARE(QImage(path).size(), QSize(361, 81));
    QCOMPARE(QDir(app.AppDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.bmp")});
}

void TestPatternPreviews::bmpThatCannotBeCreated()
{
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    QTest::mouseClick(window.PatternFiles().BtShowDOWPattern(), Qt::LeftButton);
    const QString path = app.File(QStringLiteral("nowhere/days.bmp"));
    // Starting without a wristapp has already recorded errors, so the test counts from here
    // instead of from zero.
    const int errorsBefore = app.Dialogs->Errors.size();
    app.Dialogs->FileAnswers = {path};
    QTest::keyClick(window.PatternFiles().FrmShowDOW(), 'S');

    QCOMPARE(app.Dialogs->Errors.size(), errorsBefore + 1);
    // Looks just for the path within the message, so the rest of the wording can change without
    // breaking the test.
    QVERIFY2(app.Dialogs->Errors.last().contains(QDir::toNativeSeparators(path)), qPrintable(app.Dialogs->Errors.last()));
    QVERIFY(!QFile::exists(path));
    // Folders are listed too, so creating the missing folder would also count as a failure.
    QVERIFY(QDir(app.AppDir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(window.PatternFiles().FrmShowDOW()->isVisible());
}

QTEST_MAIN(TestPatternPreviews)
#include "tst_PatternPreviews.moc"
