// Start-up, the message list, detection through the location button and closing, in the real window.
#include "CodeFileFixture.h"
#include "MainWindowFixture.h"
#include "window/editors/TPatternEditorArea.h"
#include "window/lcd/TPicture.h"
#include "window/patterns/ShowDOW.h"
#include "window/patterns/ShowDigit.h"
#include "window/patterns/TPatternFiles.h"
#include "window/watches/TWatchList.h"
#include "window/TPanel.h"
#include "window/wristapp/TWristappArea.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Written out here and not taken from the program's texts, so a change of wording in the program
// makes these tests fail.
const QString kNotFoundLine =
    QStringLiteral("[!] Wristapp not found press [Set Wristapp location] to select the wrisatpp");
const QString kReadError = QStringLiteral("Unable to open the wristapp or wrong file.");

QStringList Lines(const TFrmMain& window)
{
    return window.Debug()->toPlainText().split(u'\n');
}

} // namespace

// Every test builds its own TMainWindowFixture, and does so again for each data row, so no window
// state passes from one to the next. A slot ending in _data fills the table for the test of the
// same name before that test runs.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startsWithoutWristapp();
    void picturesHaveTheirGeometry();
    void detectsTheWristappBesideTheExecutable_data();
    void detectsTheWristappBesideTheExecutable();
    void locationButtonPreparesItsDialog();
    void locationButtonAfterAnEarlierSuccess_data();
    void locationButtonAfterAnEarlierSuccess();
    void folderNamedLikeTheCodeFileIsNoWristapp();
    void closing_data();
    void closing();
    void escapeAndEnterCloseOnlyOnTheMainTab_data();
    void escapeAndEnterCloseOnlyOnTheMainTab();
    void enterInTheControlThatHasTheFocus_data();
    void enterInTheControlThatHasTheFocus();
    void dayAndDigitLabelsTakeNoFocus();
    void groupFramesClearTheirContents();
    void checkBoxesFitTheirItems();
};

void TestMainWindow::startsWithoutWristapp()
{
    TMainWindowFixture app;
    app.Start();
    const TFrmMain& window = *app.Window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Kalivo configurator"));
    // AppDir already ends with a separator, as checked below, so the file name is added to it
    // directly.
    QCOMPARE(window.Wristapp().EdWristappLocation()->text(),
             window.State().AppDir + QStringLiteral("kalivo_code_018.bin"));
    QVERIFY(window.State().AppDir.endsWith(QDir::separator()));
    QCOMPARE(window.Wristapp().LbFound()->text(), QStringLiteral("Wristapp found : NO"));
    // The whole list is compared, so an additional line would fail as well as a missing one.
    QCOMPARE(Lines(window), QStringList({QStringLiteral("Hello! Welcome to Kalivo configurator V2.20"), QString(), kNotFoundLine}));
    // The same message comes three times, once for each block that cannot be read from the absent
    // file.
    QCOMPARE(app.Dialogs->Errors, QStringList({kReadError, kReadError, kReadError}));
    QVERIFY(!window.State().WristappFound);
    QVERIFY(!window.PatternsDirty());
    // Green is the colour a label has once it is chosen. At start the first day and the first
    // digit have it.
    QCOMPARE(window.DowArea().Labels()[0]->Color(), QColor(0, 128, 0));
    QCOMPARE(window.BigArea().Labels()[0]->Color(), QColor(0, 128, 0));
    QCOMPARE(window.PageControl()->currentIndex(), 0);
    // Both display forms exist from the start but stay hidden. The pointer is tested first, so a
    // missing form fails the check and does not crash it.
    QVERIFY(window.PatternFiles().FrmShowDigit() && !window.PatternFiles().FrmShowDigit()->isVisible());
    QVERIFY(window.PatternFiles().FrmShowDOW() && !window.PatternFiles().FrmShowDOW()->isVisible());
    QVERIFY(window.BtQuit()->isVisible());
    QCOMPARE(window.WatchList().SBWristUp()->accessibleName(), QStringLiteral("Move up"));
    QCOMPARE(window.DowArea().PatternPictures()[0]->accessibleName(), QStringLiteral("Sunday pattern"));
}

void TestMainWindow::picturesHaveTheirGeometry()
{
    TMainWindowFixture app;
    app.Start(false);
    const TFrmMain& window = *app.Window;
    // Each edit picture measures twice the small picture less one pixel: 2 * 49 - 1 = 97 and 2 *
    // 36 - 1 = 71 for the days, 2 * 33 - 1 = 65 and 2 * 78 - 1 = 155 for the digits. Changing one
    // size means changing its partner.
    QCOMPARE(window.DowArea().EditPicture()->size(), QSize(97, 71));
    QCOMPARE(window.BigArea().EditPicture()->size(), QSize(65, 155));
    for (const TPicture* day : window.DowArea().PatternPictures())
        QCOMPARE(day->size(), QSize(49, 36));
    for (const TPicture* digit : window.BigArea().PatternPictures())
        QCOMPARE(digit->size(), QSize(33, 78));
    // The last day and the last digit are checked for position, since an error in the spacing adds
    // up towards the end of the row.
    QCOMPARE(window.DowArea().PatternPictures()[6]->pos(), QPoint(132, 237));
    QCOMPARE(window.BigArea().PatternPictures()[9]->pos(), QPoint(196, 352));
}

void TestMainWindow::detectsTheWristappBesideTheExecutable_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("lineStart");

    // The label has two spellings for a refusal. Without a marker it is "found" with no blank at
    // the end; with a marker but an unaccepted version it is "Found" with a blank at the end. The
    // comparison is exact, so both must stay as they are.
    QTest::newRow("no marker") << Filler(40) << false << "Wristapp found : NO" << kNotFoundLine;
    QTest::newRow("version 2.2 at the start") << VersionBlock(2, 2) << true << "Wristapp found : YES"
                                              << "[i] Wristapp found at ";
    // The version block stands behind some filler, so this row also needs the marker to be found
    // away from the start of the file.
    QTest::newRow("version 2.3") << (Filler(9) + VersionBlock(2, 3)) << false << "Wristapp Found : NO "
                                 << "[!] Wristapp found but it's not the correct version. The wristapp version found is 2.3";
    // A major version of two digits must appear in the message as 10.0.
    QTest::newRow("version 10.0") << VersionBlock(10, 0) << false << "Wristapp Found : NO "
                                  << "[!] Wristapp found but it's not the correct version. The wristapp version found is 10.0";
    // The file ends one byte after the five letters, in the middle of the version. The length 6
    // counts those letters and that byte, without the closing zero of the literal. Only the start
    // of the message is laid down for this case.
    QTest::newRow("cut inside the version") << QByteArray("KV10D\x02", 6) << false << "Wristapp Found : NO " << "[!] ";
}

void TestMainWindow::detectsTheWristappBesideTheExecutable()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, found);
    QFETCH(QString, label);
    QFETCH(QString, lineStart);

    TMainWindowFixture app;
    // The file has to be in place before Start(), because detection runs during start-up.
    WriteCodeFile(app.AppDir, content, QStringLiteral("kalivo_code_018.bin"));
    app.Start();
    const TFrmMain& window = *app.Window;
    QCOMPARE(window.State().WristappFound, found);
    QCOMPARE(window.Wristapp().LbFound()->text(), label);
    // value() gives an empty string when there are fewer than three lines, so a missing message
    // fails in the check below and not by an index out of range.
    const QString line = Lines(window).value(2);
    QVERIFY2(line.startsWith(lineStart), qPrintable(line));
    // For an accepted file the rest of the line is exactly the stored path. The other rows compare
    // only the beginning.
    if (found)
        QCOMPARE(line, lineStart + window.State().WristappPath);
}

void TestMainWindow::locationButtonPreparesItsDialog()
{
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    const QString missing = app.File(QStringLiteral("nowhere/kalivo_code_018.bin"));
    // Two answers for two clicks: first a path that does not exist, then no path at all, which
    // stands for Cancel.
    app.Dialogs->FileAnswers = {missing, std::nullopt};
    QTest::mouseClick(window.Wristapp().SBSetWristappLoc(), Qt::LeftButton);
    QTest::mouseClick(window.Wristapp().SBSetWristappLoc(), Qt::LeftButton);

    QCOMPARE(app.Dialogs->FileDialogs.size(), 2);
    const auto& shown = app.Dialogs->FileDialogs.first();
    QCOMPARE(shown.Title, QStringLiteral("Select 'kalivo_code_018.bin'"));
    // The dialog opens on the default file beside the program, although no such file exists in
    // this test.
    QCOMPARE(shown.FileName, window.State().AppDir + QStringLiteral("kalivo_code_018.bin"));
    QCOMPARE(shown.DefaultExt, QStringLiteral("bin"));
    QCOMPARE(shown.Filter, QStringLiteral("bin file (*.bin)|*.bin|all file (*.*)|*.*"));
    // Confirmed with a name that does not exist, then cancelled: detection runs both times.
    QCOMPARE(Lines(window).count(kNotFoundLine), 3);
    // Neither the missing file nor the cancelled dialog may replace the default path.
    QCOMPARE(window.State().WristappPath, window.State().AppDir + QStringLiteral("kalivo_code_018.bin"));
}

void TestMainWindow::locationButtonAfterAnEarlierSuccess_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("label");

    // A file without a marker takes the earlier success back, both the flag and the label.
    QTest::newRow("no marker") << Filler(20) << false << "Wristapp found : NO";
    // A file with a marker but another version leaves the earlier success standing, so flag and
    // label still say yes.
    QTest::newRow("wrong version") << VersionBlock(1, 7) << true << "Wristapp found : YES";
}

void TestMainWindow::locationButtonAfterAnEarlierSuccess()
{
    QFETCH(QByteArray, chosen);
    QFETCH(bool, found);
    QFETCH(QString, label);

    TMainWindowFixture app;
    const QString accepted = app.File(QStringLiteral("kalivo_code_018.bin"));
    const QString other = app.File(QStringLiteral("other.bin"));
    WriteCodeFile(app.AppDir, VersionBlock(2, 2), QStringLiteral("kalivo_code_018.bin"));
    WriteCodeFile(app.AppDir, chosen, QStringLiteral("other.bin"));
    app.Start();
    TFrmMain& window = *app.Window;
    QVERIFY(window.State().WristappFound);
    // The accepted file holds nothing but a version block, so start-up has already reported
    // errors. The check at the end therefore counts from here and not from zero.
    const int errorsBefore = app.Dialogs->Errors.size();

    app.Dialogs->FileAnswers = {other};
    QTest::mouseClick(window.Wristapp().SBSetWristappLoc(), Qt::LeftButton);
    QCOMPARE(window.State().WristappFound, found);
    QCOMPARE(window.Wristapp().LbFound()->text(), label);
    // In both rows the path stays that of the file accepted first; the refused choice is never
    // stored.
    QCOMPARE(window.State().WristappPath, QDir::toNativeSeparators(accepted));
    // Only a still accepted wristapp is read again (its three blocks are missing here).
    QCOMPARE(app.Dialogs->Errors.size(), errorsBefore + (found ? 3 : 0));
}

void TestMainWindow::folderNamedLikeTheCodeFileIsNoWristapp()
{
    TMainWindowFixture app;
    const QString folder = app.File(QStringLiteral("kalivo_code_018.bin"));
    // The folder bears the exact name of the code file, so a test for mere existence would take it
    // for the wristapp. Start-up must treat it as absent and still show the window.
    QVERIFY(QDir().mkpath(folder));
    app.Start();
    QCOMPARE(app.Window->Wristapp().LbFound()->text(), QStringLiteral("Wristapp found : NO"));
    QVERIFY(app.Window->isVisible());
}

void TestMainWindow::closing_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");

    // With nothing changed no question may be asked, so the answer given in this row goes unused.
    QTest::newRow("unchanged") << false << false << false << true;
    QTest::newRow("changed, No") << true << false << true << false;
    QTest::newRow("changed, Yes") << true << true << true << true;
}

void TestMainWindow::closing()
{
    QFETCH(bool, change);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closes);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    // One click on the day picture is enough to mark the patterns as changed. The last check of
    // this test confirms it.
    if (change)
        QTest::mouseClick(window.DowArea().EditPicture(), Qt::LeftButton, {}, QPoint(3, 3));
    app.Dialogs->ConfirmAnswers = {answer};
    QTest::mouseClick(window.BtQuit(), Qt::LeftButton);
    // The list of questions shows both that the question was asked when needed and that it was
    // asked only once.
    QCOMPARE(app.Dialogs->Questions, asked ? QStringList{QStringLiteral("Patterns not saved !\r\nContinue ?")} : QStringList{});
    QCOMPARE(window.isVisible(), !closes);
    // Closing after Yes does not save and does not clear the mark, so the patterns are still dirty
    // when the window is gone.
    QCOMPARE(window.PatternsDirty(), change);
}

void TestMainWindow::escapeAndEnterCloseOnlyOnTheMainTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Escape on Main Setting") << 0 << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter on Main Setting") << 0 << int(Qt::Key_Return) << true;
    // The other tabs hold the pattern editors, where neither key may close the window.
    QTest::newRow("Escape on Common Setting") << 1 << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter on BigTime Setting") << 2 << int(Qt::Key_Return) << false;
}

void TestMainWindow::escapeAndEnterCloseOnlyOnTheMainTab()
{
    QFETCH(int, tab);
    QFETCH(int, key);
    QFETCH(bool, closes);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    window.PageControl()->setCurrentIndex(tab);
    // The key goes to the window itself and not to the control with the focus. What such a control
    // does with Enter is tested separately below.
    QTest::keyClick(&window, Qt::Key(key));
    QCOMPARE(window.isVisible(), !closes);
}

void TestMainWindow::enterInTheControlThatHasTheFocus_data()
{
    // The column holds the accessible name, by which the test finds the widget. Renaming a control
    // for screen readers means changing its row here.
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("closes");

    // The message list takes Enter itself, as a read-only memo does.
    QTest::newRow("message list") << "Messages" << false;
    // Neither of these two keeps Enter for itself, so the window closes as if the key had been
    // pressed on it directly.
    QTest::newRow("watch list") << "Watches" << true;
    QTest::newRow("location field") << "Wristapp location" << true;
    // The previews' clock chooses with Enter.
    QTest::newRow("preview day") << "Day" << false;
    QTest::newRow("preview time") << "Time" << false;
    QTest::newRow("preview clock") << "Now" << false;
}

void TestMainWindow::enterInTheControlThatHasTheFocus()
{
    QFETCH(QString, control);
    QFETCH(bool, closes);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    window.activateWindow();
    // A widget has the focus only while its window is active, so without this wait hasFocus()
    // below could fail for no fault of the control.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* focused = nullptr;
    // The loop does not stop at the first match: if two widgets shared a name, the last would be
    // used. With no match the pointer stays null and the next check fails.
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->accessibleName() == control)
            focused = child;
    QVERIFY(focused);
    focused->setFocus(Qt::TabFocusReason);
    // Proves that the key will reach the control. A hidden or disabled one would not have taken
    // the focus.
    QVERIFY(focused->hasFocus());
    QTest::keyClick(focused, Qt::Key_Return);
    QCOMPARE(window.isVisible(), !closes);
}

// The day and digit labels are panels: the Tab key passes them by, they show no focus frame, and
// a click on one leaves the focus where it was.
void TestMainWindow::dayAndDigitLabelsTakeNoFocus()
{
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // begin() and end() come from separate calls, so Labels() must return a reference to one and
    // the same container. If it returned a copy, the two iterators would not belong together.
    QList<TPanel*> panels(window.DowArea().Labels().begin(), window.DowArea().Labels().end());
    panels.append(QList<TPanel*>(window.BigArea().Labels().begin(), window.BigArea().Labels().end()));
    for (int tab : {1, 2}) {
        window.PageControl()->setCurrentIndex(tab);
        // Each editor tab has its own load button, which serves as the starting point of the walk
        // and must exist on the tab just selected.
        QPushButton* load = tab == 1 ? window.PatternFiles().BtLoad() : window.PatternFiles().BtLoadBig();
        load->setFocus(Qt::TabFocusReason);
        QWidget* first = QApplication::focusWidget();
        QSet<QWidget*> visited;
        // Walks the Tab order once round. Each key press goes to whichever widget has the focus by
        // then, and the walk ends when it is back at its start.
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.insert(QApplication::focusWidget());
        } while (QApplication::focusWidget() != first && visited.size() < 100);
        // The labels of both tabs are checked on each tab, so none may turn up in the other
        // editor's order either.
        for (TPanel* panel : panels)
            QVERIFY2(!visited.contains(panel), qPrintable(panel->text()));
        TPanel* panel = tab == 1 ? window.DowArea().Labels()[3] : window.BigArea().Labels()[4];
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), load);
        // The green colour shows that the click did reach the label, so the focus has not stayed
        // put merely because the click was lost.
        QCOMPARE(panel->Color(), QColor(0, 128, 0));
    }
}

// The frame line and caption of each group, drawn with the group's controls hidden, stay as they
// are when the controls are shown: none lies across the frame.
void TestMainWindow::groupFramesClearTheirContents()
{
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    // Row 9 is chosen so that the preview with index 9 is on show while its group is examined.
    window.WatchList().CLBWatchType()->setCurrentRow(9);
    QVERIFY(window.WatchList().ImWatch()[9]->isVisible());
    const QList<QGroupBox*> groups = window.findChildren<QGroupBox*>();
    QCOMPARE(groups.size(), 8); // with each editor's "More tools"
    for (QGroupBox* group : groups) {
        // The group is drawn twice, first as the user sees it and then without its children. What
        // remains in the second image is the frame and the caption.
        const QImage whole = group->grab().toImage();
        QList<QWidget*> shown;
        // Hiding a direct child hides everything inside it, so deeper widgets need no separate
        // handling. Only children that were visible are noted, so that showing them again does not
        // bring up one that was hidden before.
        for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                shown << child, child->hide();
        const QImage bare = group->grab().toImage();
        for (QWidget* child : shown)
            child->show();
        const QRgb background = group->palette().color(QPalette::Window).rgb();
        int framePixels = 0;
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < bare.width(); ++x) {
                // Pixels in the window's background colour belong to neither frame nor caption,
                // and the children may cover them freely.
                if (bare.pixel(x, y) == background)
                    continue;
                ++framePixels;
                QVERIFY2(whole.pixel(x, y) == bare.pixel(x, y),
                         qPrintable(QStringLiteral("%1 covered at %2, %3").arg(group->title()).arg(x).arg(y)));
            }
        // Guards against a comparison of nothing: if no frame were drawn, the loop above would
        // pass without a single check. A group of 100 by 50 needs more than 300 such pixels, while
        // a plain outline one pixel wide has 296, so the caption or a thicker line must be there
        // too.
        QVERIFY(framePixels > 2 * (group->width() + group->height()));
    }
}

// The check box of every watch item, the first one too, lies whole within its item.
void TestMainWindow::checkBoxesFitTheirItems()
{
    // initStyleOption() is protected in the delegate, so a small derived type is needed to call it
    // from the test.
    struct TItemOption : QStyledItemDelegate {
        QStyleOptionViewItem For(const QModelIndex& index, const QRect& place) const
        {
            QStyleOptionViewItem option;
            option.rect = place;
            initStyleOption(&option, index);
            return option;
        }
    };
    TMainWindowFixture app;
    app.Start();
    const QListWidget* list = app.Window->WatchList().CLBWatchType();
    const TItemOption options;
    for (int row = 0; row < list->count(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QRect item = list->visualRect(index);
        QCOMPARE(item.height(), 13);
        QStyleOptionViewItem option = options.For(index, item);
        // The style gives a check box room only when this feature is set. Without it the rectangle
        // would be empty and say nothing about the fit.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        // Both rectangles are in viewport coordinates. The second condition also demands that
        // every row is in view without scrolling.
        QVERIFY2(item.contains(box) && list->viewport()->rect().contains(box),
                 qPrintable(QStringLiteral("row %1: box %2,%3 %4x%5").arg(row).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
