// The editors' starts: "From font...", "Import picture...", "Day labels..." and "Digit styles..."
// in their places, and the font and the picture driven through the real main window.
#include "EditorView.h"
#include "LcdPixels.h"
#include "MainWindowFixture.h"
#include "OutsidePictures.h"
#include "PatternSets.h"
#include "window/editors/TFontControls.h"
#include "window/editors/TFontPatternDialog.h"
#include "window/editors/TPatternEditorArea.h"
#include "patterns/PictureImport.h"
#include "window/patterns/ShowDOW.h"
#include "window/patterns/ShowDigit.h"
#include "window/patterns/TPatternFiles.h"

#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <set>

namespace {

constexpr int kClickDelay = 300; // ms, more than a button's animated click takes
// Where this file is missing, LoadDejaVuSans gives false and the tests that need the font's real
// shapes skip themselves.
const QString kDejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// One editor's start buttons and the free space they were given; on the day editor's tab
// "Day labels..." has the place of "From font...".
struct TStartView {
    TEditorView Editor;
    // Null in the day editor's view, so only a test whose rows are all digits may click it.
    QPushButton* FromFont; // the digits' only
    QPushButton* Picture;
    // In the coordinates of the buttons' parent, as a widget's geometry() is, so the two can be
    // compared directly.
    QRect Area;
    // The order counts: the placement test takes front() for the button with the Ctrl+Shift+F or
    // Ctrl+Shift+L shortcut, and on the digits' tab back() for the one with Ctrl+Shift+D.
    std::vector<std::pair<QPushButton*, QString>> Captions;
};

// The view holds pointers into the live window, so it is taken after the fixture has started and
// must not be used once the window is gone.
TStartView StartView(TFrmMain& w, bool digits)
{
    if (digits)
        return {DigitEditor(w), w.BigArea().BtFromFont(), w.BigArea().BtPicture(), {380, 26, 110, 74},
                {{w.BigArea().BtFromFont(), QStringLiteral("From font...")}, {w.BigArea().BtPicture(),
                                                                              QStringLiteral("Import picture...")},
                 {w.BigArea().BtStyles(), QStringLiteral("Digit styles...")}}};
    return {DayEditor(w), nullptr, w.DowArea().BtPicture(), {351, 250, 145, 55},
            {{w.DowArea().BtStyles(), QStringLiteral("Day labels...")}, {w.DowArea().BtPicture(),
                                                                         QStringLiteral("Import picture...")}}};
}

void AddKindRows()
{
    QTest::addColumn<bool>("digits");
    QTest::newRow("days") << false;
    QTest::newRow("digits") << true;
}

// Reads the matrices from the small LCDs, not from the document, so a comparison with it also
// shows that a change has reached the widgets.
TPatternList Shown(const TEditorView& editor)
{
    TPatternList patterns;
    for (const TLcd* lcd : editor.Patterns)
        patterns.push_back(lcd->Matrix());
    return patterns;
}

// Every pattern as the model holds it and as its picture shows it, and the edit LCD showing the selected one.
void VerifyPatterns(const TEditorView& editor, const TPatternList& expected, int selected)
{
    // The whole lists are compared first: if their sizes differ the function ends here, and the
    // indexing below stays in range. A failing QCOMPARE returns only from this helper; the test
    // that called it is marked failed but runs on.
    QCOMPARE(Shown(editor), expected);
    // The matrix an LCD holds and the dots it paints are checked apart, so a widget that took the
    // new matrix without repainting still fails.
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(ShownDots(*editor.Patterns[i]), expected[i]);
    QCOMPARE(editor.Model.Selected(), selected);
    // The selected number is used as an index, so callers must pass one that lies within the
    // expected list.
    QCOMPARE(editor.Edit.Matrix(), expected[static_cast<std::size_t>(selected)]);
    QCOMPARE(ShownDots(editor.Edit), expected[static_cast<std::size_t>(selected)]);
}

// Shows the editor's tab with Distinct patterns and the third pattern selected; they count as saved.
void Prepare(TMainWindowFixture& app, TStartView& view, bool digits)
{
    // The tab comes to the front first, because the label clicked below, and later the start
    // buttons, belong to that tab.
    app.Window->PageControl()->setCurrentIndex(view.Editor.Tab);
    // The tests that import or take a font must end with other patterns than these, while the
    // refused and cancelled ones expect exactly these back.
    const TPatternList patterns = Corners(digits);
    for (std::size_t i = 0; i < patterns.size(); ++i)
        SetPattern(view.Editor, i, patterns[i]);
    // Index 2 is the third pattern. The tests expect 2 to be selected at their end as well, which
    // shows that replacing the set leaves the selection where it was.
    QTest::mouseClick(view.Editor.Labels[2], Qt::LeftButton);
    // Marked only after the patterns are set, since setting them changes the document. Both
    // documents are marked, because the import test also checks that the other editor is not
    // dirty.
    app.Window->DowDocument().MarkSaved();
    app.Window->BigDocument().MarkSaved();
    app.Dialogs->Errors.clear(); // those of reading the wristapp that the empty folder lacks
}

void WritePicture(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The write runs only if the file opened, and a short write fails as well. The QFile closes as
    // it goes out of scope, so the bytes are on disk before the test clicks the button that reads
    // them.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

// Qt returns -1 for a font it cannot load and an id from 0 up otherwise, hence the comparison. The
// font then stays registered for the whole test program.
bool LoadDejaVuSans()
{
    return QFile::exists(kDejaVuSans) && QFontDatabase::addApplicationFont(kDejaVuSans) >= 0;
}

// The answer that picks DejaVu Sans at the given pixel size and accepts (or cancels), keeping
// the patterns the dialog showed.
std::function<bool(TFontPatternDialog&)> DejaVuAnswer(int pixelSize, bool accept, TPatternList& shown)
{
    // The size and the answer are copied into the function, but the list is held by reference, so
    // the caller's list must still exist when the dialog opens.
    return [pixelSize, accept, &shown](TFontPatternDialog& dialog) {
        dialog.Controls->Family->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
        dialog.Controls->PixelSize->setValue(pixelSize);
        // Read after both controls are set, so the list holds the patterns of the chosen family
        // and size, not those the dialog opened with.
        shown = dialog.Patterns();
        return accept;
    };
}

} // namespace

class TestPatternStarts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void buttonsSitInTheirFreeSpace_data() { AddKindRows(); }
    void buttonsSitInTheirFreeSpace();
    void shortcutsWorkOnTheirTabOnly();
    void importedPictureReplacesAllPatterns_data();
    void importedPictureReplacesAllPatterns();
    void refusedPictureChangesNothing_data();
    void refusedPictureChangesNothing();
    void cancelledFileDialogChangesNothing_data() { AddKindRows(); }
    void cancelledFileDialogChangesNothing();
    void savedPreviewWindowComesBack_data();
    void savedPreviewWindowComesBack();
    void acceptedFontReplacesAllPatterns_data();
    void acceptedFontReplacesAllPatterns();
    void cancelledFontChangesNothing_data();
    void cancelledFontChangesNothing();
    void fontDialogPreviewFollowsItsControls();
    void newFamilyTakesItsRegularStyle_data();
    void newFamilyTakesItsRegularStyle();

private:
    // Set once in initTestCase, which Qt Test runs before the first test, and only read after
    // that.
    bool haveDejaVu_ = false;
};

void TestPatternStarts::initTestCase()
{
    haveDejaVu_ = LoadDejaVuSans();
}

void TestPatternStarts::buttonsSitInTheirFreeSpace()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    const TStartView view = StartView(*app.Window, digits);
    // The picture button's parent stands for all of them; the loop checks that each other button
    // shares it, without which the geometries could not be compared.
    QWidget* parent = view.Picture->parentWidget();
    // The free space is given relative to this parent, so the parent's own place is pinned too.
    // Were it to move, the buttons would move on the window while still passing the check against
    // the area.
    if (digits)
        QCOMPARE(parent->geometry(), QRect(0, 6, 497, 499));
    else
        QCOMPARE(parent, app.Window->PageControl()->widget(1));
    for (const auto& [button, caption] : view.Captions) {
        QCOMPARE(button->parentWidget(), parent);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->accessibleName(), caption);
        // contains() wants the whole button inside. For the digits, QRect(380, 26, 110, 74) spans
        // x 380 to 489 and y 26 to 99, so a button whose right edge is at x 490 fails.
        QVERIFY2(view.Area.contains(button->geometry()), qPrintable(caption));
        QVERIFY(button->toolTip().contains(button->shortcut().toString(QKeySequence::NativeText)));
        // Needed beside the tooltip check, which an empty shortcut would pass, because every
        // string contains the empty one.
        QVERIFY(!button->shortcut().isEmpty());
        // Only direct children are looked at, as their geometries share one coordinate system. The
        // list includes the button itself, which is why it is let through in the condition.
        for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(other == button || !other->geometry().intersects(button->geometry()),
                     qPrintable(caption + QStringLiteral(" overlaps ") + other->accessibleName()));
    }
    QCOMPARE(view.Captions.front().first->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | (digits ? Qt::Key_F : Qt::Key_L)));
    QCOMPARE(view.Picture->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    if (digits)
        QCOMPARE(view.Captions.back().first->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
}

void TestPatternStarts::shortcutsWorkOnTheirTabOnly()
{
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    window.activateWindow();
    // Qt delivers shortcuts only to the active window, so without this wait the key presses could
    // go nowhere and the checks for opened dialogs would fail.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (int tab : {0, 1, 2}) {
        window.PageControl()->setCurrentIndex(tab);
        // Starts at 0 on each tab, so 0 after the key press means that no font dialog ran.
        qsizetype grid = 0;
        // The answer notes the size of the preview grid and then cancels, so no patterns change
        // between the tabs.
        app.Dialogs->FontAnswers.push_back([&grid](TFontPatternDialog& dialog) {
            grid = static_cast<qsizetype>(dialog.Previews.size());
            return false;
        });
        // A button's shortcut clicks it the way animateClick does, after a short while.
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::qWait(kClickDelay);
        QCOMPARE(grid, tab == 2 ? kalivo::kDigitCount : 0);
        // On tabs 0 and 1 the answer was not asked for and is still queued. It refers to this
        // round's grid, which is gone in the next round, so it must not be left behind.
        app.Dialogs->FontAnswers.clear();

        // Day labels on the day editor's tab, digit styles on the digits' tab.
        for (const auto& [key, shownOn] : {std::pair{Qt::Key_L, 1}, std::pair{Qt::Key_D, 2}}) {
            // The counter runs on over all tabs, so each press is judged by the difference: on tab
            // 1 Ctrl+Shift+L adds one and Ctrl+Shift+D adds none, and on tab 2 it is the other way
            // round.
            const int shown = app.Dialogs->PatternDialogs;
            QTest::keyClick(&window, key, Qt::ControlModifier | Qt::ShiftModifier);
            QTest::qWait(kClickDelay);
            QCOMPARE(app.Dialogs->PatternDialogs, shown + (tab == shownOn ? 1 : 0));
        }

        // Both editors use Ctrl+Shift+P, so one more file dialog is expected on tab 1 and on tab
        // 2, and none on tab 0. No path is queued, which the fixture answers as a cancel.
        const qsizetype opened = app.Dialogs->FileDialogs.size();
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::qWait(kClickDelay);
        QCOMPARE(app.Dialogs->FileDialogs.size(), opened + (tab == 0 ? 0 : 1));
    }
}

void TestPatternStarts::importedPictureReplacesAllPatterns_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("source");
    // Two editors by four sources give eight rows. The source text is more than a label: the test
    // reads the file type, the layout and the need for ImageMagick from its words.
    for (bool digits : {false, true})
        for (const char* source : {"sheet PNG", "dots BMP", "ImageMagick sheet BMP", "ImageMagick dots PNG"})
            QTest::addRow("%s, %s", digits ? "digits" : "days", source) << digits << QString::fromLatin1(source);
}

void TestPatternStarts::importedPictureReplacesAllPatterns()
{
    QFETCH(bool, digits);
    QFETCH(QString, source);
    if (source.startsWith(u"ImageMagick") && !HaveConvert())
        QSKIP("ImageMagick's convert is not installed");

    TMainWindowFixture app;
    app.Start();
    TStartView view = StartView(*app.Window, digits);
    Prepare(app, view, digits);
    // The picture carries the Distinct patterns while the editor starts with Corners, so the final
    // check can pass only if the import really took place.
    const kalivo::TLcdMatrix dots = PreviewOf(Distinct(digits));
    // The ending of the row's name picks the extension: "dots BMP" gives picture.bmp and
    // "ImageMagick sheet BMP" does too, while the two PNG rows give picture.png.
    const QString path = app.File(source.endsWith(u"BMP") ? QStringLiteral("picture.bmp") : QStringLiteral("picture.png"));
    // The two pictures drawn here differ in kind: a sheet in colours saved as PNG, and bare dots
    // with one bit per pixel saved as BMP. The other rows leave the drawing to ConvertDots, which
    // gets true for the dots and false for the sheet.
    if (source == u"sheet PNG")
        WritePicture(path, Encoded(DrawnSheet(dots, Qt::white, QColor(0xEE, 0xEE, 0xEE), Qt::black), "PNG"));
    else if (source == u"dots BMP")
        WritePicture(path, Encoded(DrawnDots(dots, QImage::Format_Mono, Qt::black, Qt::white), "BMP"));
    else
        ConvertDots(dots, source.contains(u"dots"), path);

    // Queued before the click, because the file dialog is asked for and the picture read while the
    // click is being handled; the checks follow with no wait in between.
    app.Dialogs->FileAnswers.push_back(path);
    QTest::mouseClick(view.Picture, Qt::LeftButton);
    QCOMPARE(app.Dialogs->FileDialogs.size(), 1);
    QCOMPARE(app.Dialogs->FileDialogs[0].Filter, QStringLiteral("Picture (*.bmp *.png)|*.bmp;*.png|all file (*.*)|*.*"));
    QCOMPARE(app.Dialogs->Informations, QStringList());
    // Joined into one string so that a failure prints the messages themselves and not just two
    // list sizes.
    QCOMPARE(app.Dialogs->Errors.join("|"), QString());
    VerifyPatterns(view.Editor, Distinct(digits), 2);
    QVERIFY(view.Editor.Dirty());
    // The other editor is left alone.
    QVERIFY(!StartView(*app.Window, !digits).Editor.Dirty());
}

void TestPatternStarts::refusedPictureChangesNothing_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("problem");

    // One size that is wrong for both editors, so the same image serves the day row and the digit
    // row.
    QImage wrong(100, 20, QImage::Format_RGB32);
    wrong.fill(Qt::black);
    // A picture the day editor would take, used in two ways: cut in half it can no longer be
    // decoded, and whole it is offered to the digit editor as the wrong kind.
    const QByteArray dayPreview = Encoded(DrawnSheet(PreviewOf(Distinct(false)), Qt::white, Qt::white, Qt::black), "BMP");
    for (bool digits : {false, true}) {
        const QByteArray kind = digits ? "digits, " : "days, ";
        QTest::newRow(kind + "wrong size") << digits << Encoded(wrong, "PNG") << "is 100 x 20 pixels";
        // The text names the kind of preview that was looked for, so the same screenshot gives "no
        // day preview" in one row and "no digit preview" in the other.
        QTest::newRow(kind + "a screenshot") << digits << Encoded(Screenshot(530, 560), "PNG")
            << QStringLiteral("is 530 x 560 pixels with no %1 preview at x 4, y 3").arg(digits ? "digit" : "day");
        QTest::newRow(kind + "not a picture") << digits << QByteArray("GDW2\r\n") << "is not a BMP or PNG picture that can be read";
        QTest::newRow(kind + "cut picture") << digits << dayPreview.left(dayPreview.size() / 2)
                                            << "is not a BMP or PNG picture that can be read";
    }
    QTest::newRow("digits, the day preview") << true << dayPreview << "is 409 x 36 pixels";
}

void TestPatternStarts::refusedPictureChangesNothing()
{
    QFETCH(bool, digits);
    QFETCH(QByteArray, picture);
    QFETCH(QString, problem);

    TMainWindowFixture app;
    app.Start();
    TStartView view = StartView(*app.Window, digits);
    Prepare(app, view, digits);
    // The name ends in .png for every row, even where the bytes are a BMP. The row with the whole
    // day preview still expects its size, 409 x 36, in the message, so the contents must decide
    // the format and not the name.
    const QString path = app.File(QStringLiteral("picture.png"));
    WritePicture(path, picture);
    app.Dialogs->FileAnswers.push_back(path);
    QTest::mouseClick(view.Picture, Qt::LeftButton);

    // The list of accepted sizes comes from the import code itself, so a change to it needs no
    // change here; the rows pin only the part that tells what is wrong.
    const QString sizes = QString::fromStdString(
        kalivo::PictureSizesText(digits ? kalivo::TPictureKind::Digits : kalivo::TPictureKind::Days));
    // Exactly one message is expected. The three texts go in through a single arg() call, so a
    // percent sign in the path cannot be taken for a placeholder.
    QCOMPARE(app.Dialogs->Informations,
             QStringList{QStringLiteral("The picture \"%1\" %2; %3.").arg(QDir::toNativeSeparators(path), problem, sizes)});
    VerifyPatterns(view.Editor, Corners(digits), 2);
    QVERIFY(!view.Editor.Dirty());
}

void TestPatternStarts::cancelledFileDialogChangesNothing()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TStartView view = StartView(*app.Window, digits);
    Prepare(app, view, digits);
    // No path is queued, so the dialog opens and is cancelled: it is counted, but neither a
    // message nor a change may follow.
    QTest::mouseClick(view.Picture, Qt::LeftButton);
    QCOMPARE(app.Dialogs->FileDialogs.size(), 1);
    QVERIFY(app.Dialogs->Informations.isEmpty());
    VerifyPatterns(view.Editor, Corners(digits), 2);
    QVERIFY(!view.Editor.Dirty());

    // This file is never written, so the click gets past the dialog and fails on opening. That has
    // its own message, apart from the one for a file that opens but holds no picture.
    app.Dialogs->FileAnswers.push_back(app.File(QStringLiteral("absent.png")));
    QTest::mouseClick(view.Picture, Qt::LeftButton);
    QCOMPARE(app.Dialogs->Informations,
             QStringList{QStringLiteral("Unable to open \"%1\"").arg(QDir::toNativeSeparators(app.File("absent.png")))});
    VerifyPatterns(view.Editor, Corners(digits), 2);
    QVERIFY(!view.Editor.Dirty());
}

void TestPatternStarts::savedPreviewWindowComesBack_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QSize>("resizedTo");
    // A default QSize is invalid, which the test takes as leaving the window at the size it opens
    // with.
    QTest::newRow("day window as it opens") << false << QSize();
    QTest::newRow("day window enlarged") << false << QSize(600, 120);
    QTest::newRow("digit window") << true << QSize();
}

void TestPatternStarts::savedPreviewWindowComesBack()
{
    QFETCH(bool, digits);
    QFETCH(QSize, resizedTo);

    TMainWindowFixture app;
    app.Start();
    TStartView view = StartView(*app.Window, digits);
    // These patterns are what the window shows and saves. Prepare later overwrites them with
    // Corners, so only reading the saved file can bring them back.
    const TPatternList patterns = Distinct(digits);
    for (std::size_t i = 0; i < patterns.size(); ++i)
        SetPattern(view.Editor, i, patterns[i]);
    const TPatternFiles& files = app.Window->PatternFiles();
    // The two windows have different types, and the cast gives both branches of the conditional
    // the common base pointer.
    TFrmPreview* preview = digits ? static_cast<TFrmPreview*>(files.FrmShowDigit()) : files.FrmShowDOW();
    QTest::mouseClick(digits ? files.BtShowPattern() : files.BtShowDOWPattern(), Qt::LeftButton);
    if (resizedTo.isValid())
        preview->resize(resizedTo);
    const QString path = app.File(QStringLiteral("saved.bmp"));
    app.Dialogs->FileAnswers.push_back(path);
    // The S key makes the preview save itself and uses up the queued path, so the import further
    // down needs the path queued again.
    QTest::keyClick(preview, 'S');
    QVERIFY(QFile::exists(path));
    preview->close();

    Prepare(app, view, digits);
    app.Dialogs->FileAnswers.push_back(path);
    QTest::mouseClick(view.Picture, Qt::LeftButton);
    QCOMPARE(app.Dialogs->Informations, QStringList());
    VerifyPatterns(view.Editor, patterns, 2);
}

void TestPatternStarts::acceptedFontReplacesAllPatterns_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<int>("pixelSize");
    // Digits only, because the day editor has no font button. The two sizes show that the result
    // does not hang on one setting.
    QTest::newRow("digits") << true << 15;
    QTest::newRow("small digits") << true << 11;
}

void TestPatternStarts::acceptedFontReplacesAllPatterns()
{
    QFETCH(bool, digits);
    QFETCH(int, pixelSize);
    if (!haveDejaVu_)
        QSKIP("DejaVu Sans (fonts-dejavu-core) is not installed");

    TMainWindowFixture app;
    app.Start();
    TStartView view = StartView(*app.Window, digits);
    Prepare(app, view, digits);
    TPatternList shown;
    app.Dialogs->FontAnswers.push_back(DejaVuAnswer(pixelSize, true, shown));
    QTest::mouseClick(view.FromFont, Qt::LeftButton);
    QCOMPARE(app.Dialogs->FontDialogs, 1);

    QCOMPARE(shown.size(), static_cast<std::size_t>(PatternCount(digits)));
    // The dialog's patterns were noted just before it was accepted, so this shows that the editor
    // takes over exactly what the preview promised.
    VerifyPatterns(view.Editor, shown, 2);
    QVERIFY(view.Editor.Dirty());
    // Each pattern becomes a plain list of its dots, column by column, which a set can order. Two
    // digits that came out alike would fall together and leave the set smaller than the list.
    std::set<std::vector<bool>> distinct;
    for (const kalivo::TLcdMatrix& pattern : shown) {
        // A blank digit would still count as distinct from the rest, so it is ruled out on its
        // own.
        QVERIFY(LitCount(pattern) > 0);
        std::vector<bool> dots;
        for (int c = 0; c < pattern.Columns(); ++c)
            for (int r = 0; r < pattern.Rows(); ++r)
                dots.push_back(pattern.GetDot(c, r));
        distinct.insert(dots);
    }
    QCOMPARE(distinct.size(), shown.size());

    // The dialog comes back as it was accepted.
    int sizeShown = 0;
    // A second opening that only reads the size and cancels. If no dialog opened, the size would
    // stay 0 and the comparison below would fail.
    app.Dialogs->FontAnswers.push_back([&sizeShown](TFontPatternDialog& dialog) {
        sizeShown = dialog.Controls->PixelSize->value();
        return false;
    });
    QTest::mouseClick(view.FromFont, Qt::LeftButton);
    QCOMPARE(sizeShown, pixelSize);
    VerifyPatterns(view.Editor, shown, 2);
}

void TestPatternStarts::cancelledFontChangesNothing_data()
{
    QTest::addColumn<bool>("digits");
    QTest::newRow("digits") << true;
}

void TestPatternStarts::cancelledFontChangesNothing()
{
    QFETCH(bool, digits);

    TMainWindowFixture app;
    app.Start();
    TStartView view = StartView(*app.Window, digits);
    Prepare(app, view, digits);
    TPatternList shown;
    // No check for the installed font is needed, since nothing here depends on its shapes: the
    // list is filled but never compared, and the editor must keep Corners whatever the dialog
    // showed.
    app.Dialogs->FontAnswers.push_back(DejaVuAnswer(digits ? 15 : 7, false, shown));
    QTest::mouseClick(view.FromFont, Qt::LeftButton);
    QCOMPARE(app.Dialogs->FontDialogs, 1);
    VerifyPatterns(view.Editor, Corners(digits), 2);
    QVERIFY(!view.Editor.Dirty());
}

void TestPatternStarts::fontDialogPreviewFollowsItsControls()
{
    if (!haveDejaVu_)
        QSKIP("DejaVu Sans (fonts-dejavu-core) is not installed");

    // Built directly, without the main window, and with just two labels, so there are two previews
    // to compare.
    TFontPatternDialog dialog(nullptr, {{QStringLiteral("1"), QStringLiteral("8")}, kalivo::kDigitTarget});
    dialog.Controls->Family->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
    QVERIFY(dialog.Controls->Style->count() > 0);
    const TPatternList centred = dialog.Patterns();
    for (std::size_t i = 0; i < centred.size(); ++i)
        QCOMPARE(ShownDots(dialog.Previews[i]->pixmap().toImage(), 8, 11), centred[i]);

    // Minus one to the right is one dot left, which is why the expected pattern is made with
    // ShiftLeft.
    dialog.Controls->OffsetRight->setValue(-1);
    dialog.Controls->OffsetDown->setValue(1);
    for (std::size_t i = 0; i < centred.size(); ++i) {
        kalivo::TLcdMatrix moved = centred[i];
        // With false, the dots are shifted and not rotated, so those pushed over the edge do not
        // come in again on the other side.
        moved.ShiftLeft(false);
        moved.ShiftDown(false);
        QCOMPARE(dialog.Patterns()[i], moved);
        QCOMPARE(ShownDots(dialog.Previews[i]->pixmap().toImage(), 8, 11), moved);
    }
    // Back at zero the patterns must equal the first ones dot for dot, so a dot that went over the
    // edge may not be lost for good.
    dialog.Controls->OffsetRight->setValue(0);
    dialog.Controls->OffsetDown->setValue(0);
    QCOMPARE(dialog.Patterns(), centred);

    // The one-dot buttons step the same offsets.
    const auto nudge = [&dialog](const QString& name) {
        // The buttons are found by their accessible names. An unknown name fails the test, but
        // QFAIL leaves only this lambda, so the lines after the call still run.
        for (QToolButton* button : dialog.findChildren<QToolButton*>())
            if (button->accessibleName() == name)
                return button->click();
        QFAIL(qPrintable(name));
    };
    nudge(QStringLiteral("One dot left"));
    nudge(QStringLiteral("One dot down"));
    QCOMPARE(dialog.Controls->OffsetRight->value(), -1);
    QCOMPARE(dialog.Controls->OffsetDown->value(), 1);
    nudge(QStringLiteral("One dot right"));
    nudge(QStringLiteral("One dot up"));
    QCOMPARE(dialog.Patterns(), centred);

    // A higher threshold keeps only pixels covered more, so never more dots.
    dialog.Controls->Threshold->setValue(250);
    // Not a strict comparison, because a glyph may have no pixels with a coverage between the two
    // thresholds and then keeps the same dots.
    for (std::size_t i = 0; i < centred.size(); ++i)
        QVERIFY(LitCount(dialog.Patterns()[i]) <= LitCount(centred[i]));
    dialog.Controls->Threshold->setValue(1);
    for (std::size_t i = 0; i < centred.size(); ++i)
        QVERIFY(LitCount(dialog.Patterns()[i]) >= LitCount(centred[i]));
}

void TestPatternStarts::newFamilyTakesItsRegularStyle_data()
{
    QTest::addColumn<QString>("fromFamily");
    QTest::addColumn<QString>("fromStyle");
    QTest::addColumn<QString>("toFamily");
    QTest::addColumn<QString>("expected");

    // The families name their upright, normal-weight style differently, "Book" in DejaVu and
    // "Regular" in Liberation, so looking for the old style's name alone would find nothing here.
    QTest::newRow("Liberation Sans Regular to DejaVu Sans")
        << "Liberation Sans" << "Regular" << "DejaVu Sans" << "Book";
    QTest::newRow("DejaVu Sans Book to Liberation Sans") << "DejaVu Sans" << "Book" << "Liberation Sans" << "Regular";
    QTest::newRow("Liberation Serif Regular to DejaVu Serif")
        << "Liberation Serif" << "Regular" << "DejaVu Serif" << "Book";
    // Liberation Serif has "Italic" but no "Oblique", and the row expects the regular style, not
    // the slanted one that comes nearest.
    QTest::newRow("DejaVu Sans Oblique to Liberation Serif")
        << "DejaVu Sans" << "Oblique" << "Liberation Serif" << "Regular";
    QTest::newRow("DejaVu Sans Mono Bold Oblique to Liberation Mono")
        << "DejaVu Sans Mono" << "Bold Oblique" << "Liberation Mono" << "Regular";
    QTest::newRow("Liberation Mono Italic to DejaVu Sans Mono")
        << "Liberation Mono" << "Italic" << "DejaVu Sans Mono" << "Book";
    // A style the new family has too stays.
    QTest::newRow("Liberation Sans Bold Italic to Liberation Serif")
        << "Liberation Sans" << "Bold Italic" << "Liberation Serif" << "Bold Italic";
    QTest::newRow("DejaVu Sans Bold to DejaVu Serif") << "DejaVu Sans" << "Bold" << "DejaVu Serif" << "Bold";
}

void TestPatternStarts::newFamilyTakesItsRegularStyle()
{
    QFETCH(QString, fromFamily);
    QFETCH(QString, fromStyle);
    QFETCH(QString, toFamily);
    QFETCH(QString, expected);
    // Both families are needed, as a missing one would be replaced by some other font and the
    // style names would mean nothing.
    for (const QString& family : {fromFamily, toFamily})
        if (!QFontDatabase::families().contains(family))
            QSKIP(qPrintable(family + QStringLiteral(" is not installed")));

    TFontPatternDialog dialog(nullptr, {{QStringLiteral("1"), QStringLiteral("8")}, kalivo::kDigitTarget});
    dialog.Controls->Family->setCurrentFont(QFont(fromFamily));
    dialog.Controls->Style->setCurrentText(fromStyle);
    // Makes sure that the start style was in the list and was taken; otherwise the switch below
    // would begin from another style and prove nothing.
    QCOMPARE(dialog.Controls->Style->currentText(), fromStyle);
    dialog.Controls->Family->setCurrentFont(QFont(toFamily));
    QCOMPARE(dialog.Controls->Family->currentFont().family(), toFamily);
    QCOMPARE(dialog.Controls->Style->currentText(), expected);
}

QTEST_MAIN(TestPatternStarts)
#include "tst_PatternStarts.moc"
