// The watch previews of the real main window follow the patterns the editors hold, at once.
#include "CodeFileFixture.h"
#include "EditorView.h"
#include "MainWindowFixture.h"
#include "WatchDots.h"
#include "window/editors/TPatternEditorArea.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "window/patterns/TPatternFiles.h"
#include "window/watches/TWatchList.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/FindMarker.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <array>

namespace {

// A watch number counts from 1, while preview pictures and list rows count from 0, hence the "- 1"
// wherever it serves as an index.
const int kBigTime = kalivo::WatchNumber("Big time watch");
// The big time watch shows 10:08; the last digit's pattern stands alone at its place.
constexpr std::array kShownDigits{1, 0, 0, 8};
// It has to be one of kShownDigits: a change to a digit that 10:08 lacks would leave the preview
// as it was, and the check for a new image would fail.
constexpr int kEditedDigit = 8;
// A pattern that no preview shows.
constexpr int kHiddenPattern = 3;

// The size is passed along with the pointer, so zero bytes inside the block do not end it early.
// QByteArray copies the bytes, so the array may be a temporary.
template <std::size_t N> QByteArray AsBytes(const std::array<std::uint8_t, N>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(N)};
}

// Day d gets a single dot in column d, so no two days look alike and a preview drawn from the
// wrong day shows up in the comparison.
[[nodiscard]] kalivo::DayPatterns MarkedDays()
{
    kalivo::DayPatterns days = kalivo::BlankDays();
    for (int d = 0; d < kalivo::kDayCount; ++d)
        days[d].SetDot(d, d % kalivo::kDayRows, true);
    return days;
}

// Here the row is what tells the digits apart: digit k has its dot in row k, and the column only
// wraps around to stay inside the pattern.
[[nodiscard]] kalivo::DigitPatterns MarkedDigits()
{
    kalivo::DigitPatterns digits = kalivo::BlankDigits();
    for (int k = 0; k < kalivo::kDigitCount; ++k)
        digits[k].SetDot(k % kalivo::kDigitColumns, k, true);
    return digits;
}

// The pictures are indexed by watch number, not by list row. The reference is into the window and
// must not outlive it.
[[nodiscard]] const TPicture& BigTimePreview(const TFrmMain& window)
{
    return *window.WatchList().ImWatch()[kBigTime - 1];
}

// The big time watch's preview shows Tuesday's pattern and the digits of its time as the editors hold them.
void VerifyPreviewShowsTheEditors(const TFrmMain& window)
{
    // The dots are read back from the drawn image, so the comparison covers what a user sees and
    // not just the data behind it.
    const kalivo::TLcdMatrix shown = ShownWatchDots(BigTimePreview(window).Image());
    QCOMPARE(DotsAt(shown, kalivo::kDayLabelDot, kalivo::kDayColumns, kalivo::kDayRows),
             window.DowArea().Patterns()[kalivo::kPreviewDay].Matrix());
    // Place 0 is compared with digit 1, places 1 and 2 both with digit 0, and place 3 with digit
    // 8.
    for (std::size_t place = 0; place < kShownDigits.size(); ++place)
        QCOMPARE(DotsAt(shown, kalivo::kBigTimeDigitDots[place], kalivo::kDigitColumns, kalivo::kDigitRows),
                 window.BigArea().Patterns()[kShownDigits[place]].Matrix());
}

// Sends a real click to the point of the given cell, so the change takes the same path as a
// user's.
void Press(const TEditorView& editor, int column, int row)
{
    QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(column, row));
}

} // namespace

class TestPreviewsFollowEditors : public QObject {
    Q_OBJECT
private slots:
    void showsWhatStartUpRead();
    void followsEveryChange_data();
    void followsEveryChange();
};

void TestPreviewsFollowEditors::showsWhatStartUpRead()
{
    TMainWindowFixture app;
    // Both blocks hold marked patterns and lie between filler. The file has to be written before
    // Start, because the patterns are read during start-up.
    const QByteArray code = Filler(30) + Block(kalivo::kMarkerDays, AsBytes(kalivo::EncodeDayBlock(MarkedDays()))) +
                            Filler(7, 1) + Block(kalivo::kMarkerDigits, AsBytes(kalivo::EncodeDigitBlock(MarkedDigits())));
    (void)WriteCodeFile(app.AppDir, code, QStringLiteral("kalivo_code_018.bin"));
    app.Start();
    TFrmMain& window = *app.Window;
    // VerifyPreviewShowsTheEditors compares the preview only with the editors. This check ties the
    // editors to the file, so that together they lead from the file to the picture.
    QCOMPARE(window.DowArea().Patterns()[kalivo::kPreviewDay].Matrix(), MarkedDays()[kalivo::kPreviewDay]);
    // The row equals the number less one only because the list is still in its starting order.
    window.WatchList().CLBWatchType()->setCurrentRow(kBigTime - 1);
    QVERIFY(BigTimePreview(window).isVisible());
    QCOMPARE(BigTimePreview(window).size(), QSize(kalivo::kWatchPreviewWidth, kalivo::kWatchPreviewHeight));
    VerifyPreviewShowsTheEditors(window);
}

void TestPreviewsFollowEditors::followsEveryChange_data()
{
    // Two kinds of pattern times seven changes make fourteen rows, with names such as "digit,
    // undo".
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("change");
    for (const bool digits : {false, true})
        for (const char* change : {"press", "shift", "rotate", "paste", "invert", "undo", "load"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(digits ? "digit" : "day", change))) << digits << QString(change);
}

void TestPreviewsFollowEditors::followsEveryChange()
{
    QFETCH(bool, digits);
    QFETCH(QString, change);
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    window.WatchList().CLBWatchType()->setCurrentRow(kBigTime - 1);
    const TEditorView editor = Editor(window, digits);
    const TEditingButtons& tools = digits ? window.BigArea().Editing() : window.DowArea().Editing();
    const std::size_t shown = digits ? kEditedDigit : kalivo::kPreviewDay;
    // The clicks below go to this tab's widgets. The preview was chosen beforehand on the main tab
    // and has to keep up while that tab is in the background.
    window.PageControl()->setCurrentIndex(editor.Tab);

    // Something on the shown pattern to move or undo, or on another one to copy.
    QTest::mouseClick(editor.Labels[change == "paste" ? kHiddenPattern : shown], Qt::LeftButton);
    Press(editor, 1, 1);
    if (change == "paste") {
        // Copy comes before the choice of the shown pattern, since that click changes which
        // pattern the buttons work on.
        QTest::mouseClick(editor.Copy, Qt::LeftButton);
        QTest::mouseClick(editor.Labels[shown], Qt::LeftButton);
    }
    // Taken after the preparing clicks, so the difference found later comes from the tested change
    // alone. For "undo" it holds the pressed dot that is then taken back.
    const QImage before = BigTimePreview(window).Image();

    if (change == "press") {
        Press(editor, 2, 3);
    } else if (change == "shift") {
        QTest::mouseClick(editor.Moves[MoveIndex("Shift", "R")], Qt::LeftButton);
    } else if (change == "rotate") {
        QTest::mouseClick(editor.Moves[MoveIndex("Rotate", "U")], Qt::LeftButton);
    } else if (change == "paste") {
        QTest::mouseClick(editor.Paste, Qt::LeftButton);
    } else if (change == "invert") {
        QTest::mouseClick(tools.Invert, Qt::LeftButton);
    } else if (change == "undo") {
        QTest::mouseClick(tools.Undo, Qt::LeftButton);
    } else {
        const QString file = app.File(digits ? "marked.gbd" : "marked.gdw");
        const std::string text =
            digits ? kalivo::FormatBigPatternFile(MarkedDigits()) : kalivo::FormatDowPatternFile(MarkedDays());
        QFile out(file);
        // A short write would otherwise look like a failed load, so the written length is checked
        // too. Closing the file then flushes it before the window reads it.
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()));
        out.close();
        // The answer must be ready before the click, which asks for the file name at once.
        app.Dialogs->FileAnswers = {file};
        QTest::mouseClick(digits ? window.PatternFiles().BtLoadBig() : window.PatternFiles().BtLoad(), Qt::LeftButton);
    }

    // Nothing on the main tab is touched, and the preview is already new.
    QCOMPARE(window.PageControl()->currentIndex(), editor.Tab);
    // Without this a click with no effect would pass, since preview and editors would still agree.
    // The next check then shows that the new image is also the right one.
    QVERIFY(BigTimePreview(window).Image() != before);
    VerifyPreviewShowsTheEditors(window);
}

QTEST_MAIN(TestPreviewsFollowEditors)
#include "tst_PreviewsFollowEditors.moc"
