// Faults met through the window: each ends in a "[!] " line, an error box or an information box,
// the window goes on, and every file that existed before is byte for byte as it was.
#include "EditorView.h"
#include "FolderSnapshot.h"
#include "MainWindowFixture.h"
#include "Unwritable.h"
#include "window/patterns/ShowDOW.h"
#include "window/patterns/TPatternFiles.h"
#include "tools/SampleSet.h"
#include "window/watches/TWatchList.h"
#include "window/PathText.h"
#include "wristapp/FileHandle.h"
#include "wristapp/FileIo.h"
#include "window/wristapp/TWristappArea.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <optional>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace {

// These two names and the paths built from them are what the checks look for, so they must match
// the files InstallSampleSet puts into the folder.
const QString kCodeName = QStringLiteral("kalivo_code_018.bin");
const QString kParameterName = QStringLiteral("kalivo_par_018.bin");
const QByteArray kOldFile = "the user's old file";

// Sets up a file's content before the fault is met. A failure here ends the whole test program
// through qFatal, since the checks that follow would mean nothing without the file.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Reads the message list afresh at each call, one entry per line. Splitting an empty text still
// gives one empty entry, so last() has something to return.
[[nodiscard]] QStringList Lines(const TFrmMain& window)
{
    return window.Debug()->toPlainText().split(u'\n');
}

void CheckAll(TFrmMain& window)
{
    for (int row = 0; row < window.WatchList().CLBWatchType()->count(); ++row)
        window.WatchList().CLBWatchType()->item(row)->setCheckState(Qt::Checked);
}

// The sample set installed and the window started on it, with its wristapp copied to a folder of
// its own and chosen there, so that Write's regeneration does not put it back.
struct TWristappElsewhere {
    // The fixture is the first member, so its folder exists before the constructor's body fills it
    // and is still there while Wristapp is in use.
    TMainWindowFixture App;
    QString Wristapp;

    TWristappElsewhere()
    {
        // The order matters: the sample set and the copy must be on the disk before Start, and the
        // window must exist before its button can be clicked.
        kalivo::InstallSampleSet(ToPath(App.AppDir.path()));
        QDir(App.AppDir.path()).mkdir(QStringLiteral("watch"));
        Wristapp = App.File(QStringLiteral("watch/") + kCodeName);
        QFile::copy(App.File(kCodeName), Wristapp);
        App.Start();
        // The answer is queued before the click, because the file dialog is asked for while the
        // click is being handled.
        App.Dialogs->FileAnswers = {Wristapp};
        QTest::mouseClick(App.Window->Wristapp().SBSetWristappLoc(), Qt::LeftButton);
        CheckAll(*App.Window);
    }
};

} // namespace

class TestWindowFaults : public QObject {
    Q_OBJECT
private slots:
    void writeMeetsAFailingDisk_data();
    void writeMeetsAFailingDisk();
    void patchFindsNoWristapp_data();
    void patchFindsNoWristapp();
    void patchMeetsAnUnwritableWristapp();
    void patchMeetsAClosedFolder();
    void patchMeetsAFullDisk();
    void aFailedPutBackIsToldFileByFile();
    void patternSaveMeetsAFailingDisk_data();
    void patternSaveMeetsAFailingDisk();
    void bmpSaveMeetsABlockedTarget_data();
    void bmpSaveMeetsABlockedTarget();
    void patternSaveMeetsANamedPipe_data();
    void patternSaveMeetsANamedPipe();
};

// The number is how many bytes can be written before the disk fails, and the name is the file the
// error box must then blame.
void TestWindowFaults::writeMeetsAFailingDisk_data()
{
    QTest::addColumn<int>("writable");
    QTest::addColumn<QString>("failing");

    QTest::newRow("read-only folder") << 0 << QStringLiteral("kalivo_par_018.bin");
    // The parameter file comes first and takes 28 bytes, so of the 128 allowed 100 are left for
    // the code file, which fails part way through. With 0 allowed the parameter file itself fails.
    QTest::newRow("full disk in the code file") << 28 + 100 << kCodeName;
}

// Writes with the wristapp in its usual place and a limited number of writable bytes. One error
// box must name the failing file, no line may claim success, and the folder must equal its
// snapshot.
void TestWindowFaults::writeMeetsAFailingDisk()
{
    QFETCH(int, writable);
    QFETCH(QString, failing);
    TMainWindowFixture app;
    kalivo::InstallSampleSet(ToPath(app.AppDir.path()));
    app.Start();
    TFrmMain& window = *app.Window;
    // A start without errors is a precondition: the later check expects exactly one error box, and
    // that one has to come from the click.
    QVERIFY(window.State().WristappFound && app.Dialogs->Errors.isEmpty());
    CheckAll(window);
    const TFolderSnapshot before = SnapshotOf(app.AppDir.path());
    {
        // The inner block ends the fault as soon as the click has been handled, so the checks
        // below run with ordinary file access.
        const kalivo::TWriteFaultForTests fault(static_cast<std::size_t>(writable));
        QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    }
    QCOMPARE(app.Dialogs->Errors.size(), 1);
    QVERIFY2(app.Dialogs->Errors.first().contains(QDir::toNativeSeparators(app.File(failing))),
             qPrintable(app.Dialogs->Errors.first()));
    // The filter has to use the spelling of the program's own message. With any other spelling the
    // list would be empty whatever happened.
    QVERIFY(Lines(window).filter(QStringLiteral("writed")).isEmpty());
    QVERIFY(Lines(window).filter(QStringLiteral("patched")).isEmpty());
    QVERIFY(SnapshotOf(app.AppDir.path()) == before);
}

// The second row matters because the path still exists there, so a test for mere existence would
// take the folder for the wristapp.
void TestWindowFaults::patchFindsNoWristapp_data()
{
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("removed") << false;
    QTest::newRow("a folder in its place") << true;
}

// The wristapp disappears after it was chosen, so the window still holds its path when Write is
// clicked. This must end in a line in the message list, without an error box or a beep.
void TestWindowFaults::patchFindsNoWristapp()
{
    QFETCH(bool, folderInItsPlace);
    TWristappElsewhere setup;
    TFrmMain& window = *setup.App.Window;
    // Makes sure the choice made in the setup reached the window; otherwise removing the copy
    // would not touch the file that Write is to patch.
    QCOMPARE(window.State().WristappPath, QDir::toNativeSeparators(setup.Wristapp));
    QVERIFY(QFile::remove(setup.Wristapp));
    if (folderInItsPlace)
        QVERIFY(QDir().mkdir(setup.Wristapp));
    // Boxes are counted from here, so one shown during the setup would not be mistaken for an
    // answer to Write.
    const qsizetype errors = setup.App.Dialogs->Errors.size();

    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    QCOMPARE(Lines(window).last(),
             QStringLiteral("[!] The wristapp is no longer at %1: nothing patched")
                 .arg(QDir::toNativeSeparators(setup.Wristapp)));
    // The smiley belongs to the filter: the expected line above ends in "nothing patched", which a
    // search for "patched" alone would find.
    QVERIFY(Lines(window).filter(QStringLiteral("patched :-)")).isEmpty());
    QCOMPARE(setup.App.Dialogs->Errors.size(), errors);
    QCOMPARE(setup.App.Dialogs->Beeps, 0);
    QCOMPARE(QFileInfo(setup.Wristapp).isDir(), folderInItsPlace);
    // The folder standing in for the wristapp must stay empty too, so nothing was written inside
    // it on the way to the refusal.
    QVERIFY(!folderInItsPlace || QDir(setup.Wristapp).isEmpty());
}

// The wristapp itself refuses writing while its content can still be compared. Unlike a missing
// wristapp, this is told in an error box that names the path.
void TestWindowFaults::patchMeetsAnUnwritableWristapp()
{
    TWristappElsewhere setup;
    TFrmMain& window = *setup.App.Window;
    const TFolderSnapshot before = SnapshotOf(setup.App.File(QStringLiteral("watch")));
    const TUnwritable unwritable(setup.Wristapp);
    // Some accounts and file systems ignore the restriction. The test is then skipped, since the
    // click would meet no fault.
    if (!unwritable.Holds())
        QSKIP("this file system lets the test's user write any file");
    const qsizetype errors = setup.App.Dialogs->Errors.size();

    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    QCOMPARE(setup.App.Dialogs->Errors.size(), errors + 1);
    QVERIFY2(setup.App.Dialogs->Errors.last().contains(QDir::toNativeSeparators(setup.Wristapp)),
             qPrintable(setup.App.Dialogs->Errors.last()));
    QVERIFY(Lines(window).filter(QStringLiteral("patched")).isEmpty());
    QVERIFY(SnapshotOf(setup.App.File(QStringLiteral("watch"))) == before);
}

// Here the folder around the wristapp is closed, not the file. The patch needs a new file beside
// the old one, so it must be refused before anything in either folder changes.
void TestWindowFaults::patchMeetsAClosedFolder()
{
    TWristappElsewhere setup;
    TFrmMain& window = *setup.App.Window;
    const QString folder = setup.App.File(QStringLiteral("watch"));
    const TFolderSnapshot before = SnapshotOf(folder);
    const TUnwritable unwritable(folder);
    if (!unwritable.Holds())
        QSKIP("this file system lets the test's user write into any folder");
    const qsizetype errors = setup.App.Dialogs->Errors.size();

    const TFolderSnapshot appBefore = SnapshotOf(setup.App.AppDir.path());

    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    // The system's reason is asked from the helper, so the expected line follows the wording of
    // the platform the test runs on.
    QCOMPARE(Lines(window).last(),
             QStringLiteral("[!] The wristapp is not patched: its folder %1 allows no new file beside it: %2")
                 .arg(folder, QString::fromStdString(unwritable.Reason())));
    QVERIFY(Lines(window).filter(QStringLiteral("patched :-)")).isEmpty());
    // All files or none: the regenerated pair is not written either, and the box says why.
    QVERIFY(Lines(window).filter(QStringLiteral("writed")).isEmpty());
    QCOMPARE(setup.App.Dialogs->Errors.size(), errors + 1);
    QVERIFY(SnapshotOf(folder) == before);
    QVERIFY(SnapshotOf(setup.App.AppDir.path()) == appBefore);
}

// The latest point of failure in one Write: two files are already complete when the third runs out
// of room, and still none of the three may change.
void TestWindowFaults::patchMeetsAFullDisk()
{
    TWristappElsewhere setup;
    TFrmMain& window = *setup.App.Window;
    const QString folder = setup.App.File(QStringLiteral("watch"));
    const TFolderSnapshot before = SnapshotOf(folder);
    const TFolderSnapshot appBefore = SnapshotOf(setup.App.AppDir.path());
    const qsizetype errors = setup.App.Dialogs->Errors.size();
    // Both regenerated files fit; the disk fills up in the middle of the patched wristapp.
    const auto codeSize = static_cast<std::size_t>(QFileInfo(setup.App.File(kCodeName)).size());
    {
        // Room for 28 bytes of parameters, the whole code file and 100 bytes of the wristapp. The
        // code size is measured on the installed file; a regenerated one more than 100 bytes
        // longer would fail first, and the path check below would notice.
        const kalivo::TWriteFaultForTests fault(28 + codeSize + 100);
        QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    }
    QCOMPARE(setup.App.Dialogs->Errors.size(), errors + 1);
    QVERIFY2(setup.App.Dialogs->Errors.last().contains(QDir::toNativeSeparators(setup.Wristapp)),
             qPrintable(setup.App.Dialogs->Errors.last()));
    // All files or none: the pair is not written either.
    QVERIFY(Lines(window).filter(QStringLiteral("[i] Code file writed")).isEmpty());
    QVERIFY(Lines(window).filter(QStringLiteral("patched")).isEmpty());
    QVERIFY(SnapshotOf(folder) == before);
    QVERIFY(SnapshotOf(setup.App.AppDir.path()) == appBefore);
}

// The second rename fails and so does putting the first file back: the message list says which
// file holds what, the box says why, and the next start of the window undoes the rest.
void TestWindowFaults::aFailedPutBackIsToldFileByFile()
{
    TWristappElsewhere setup;
    TFrmMain& window = *setup.App.Window;
    const TFolderSnapshot before = SnapshotOf(setup.App.AppDir.path());
    const qsizetype errors = setup.App.Dialogs->Errors.size();
    // Counts Rename calls alone, because the && skips the increment for other file calls. Rename 1
    // succeeds and puts the new parameter file in place; rename 2 and those after it return EIO,
    // so the attempt to put the old file back fails as well.
    int renames = 0;
    kalivo::SetFileCallHookForTests([&](kalivo::TFileCall call, std::size_t&) {
        return call == kalivo::TFileCall::Rename && ++renames >= 2 ? EIO : 0;
    });
    QTest::mouseClick(window.Wristapp().BtWrite(), Qt::LeftButton);
    // Cleared before the first check, because a failing check leaves the function and the hook
    // refers to the local counter. The second window also needs working renames for its undo.
    kalivo::SetFileCallHookForTests({});

    QCOMPARE(setup.App.Dialogs->Errors.size(), errors + 1);
    const QStringList lines = Lines(window);
    // Looks for a complete line, not a part of one, so the path, the quotes and the word "new" or
    // "old" must all agree.
    const auto said = [&](const QString& file, const char* holds) {
        return lines.contains(QStringLiteral("[!] \"%1\" holds its %2 bytes")
                                  .arg(QDir::toNativeSeparators(file), QString::fromLatin1(holds)));
    };
    QVERIFY2(said(setup.App.File(kParameterName), "new"), qPrintable(lines.join(u'\n')));
    QVERIFY(said(setup.App.File(kCodeName), "old"));
    QVERIFY(said(setup.Wristapp, "old"));
    // Confirms that the folder really was left half changed. Without this the recovery below could
    // pass with nothing to undo.
    QVERIFY(SnapshotOf(setup.App.AppDir.path()) != before);

    // A window started on the folder finds the journal and puts the parameter file back.
    TFrmMain again(setup.App.AppDir.path(), std::make_unique<TFakeDialogs>());
    again.show();
    QCoreApplication::processEvents();
    QVERIFY(SnapshotOf(setup.App.AppDir.path()) == before);
    QVERIFY(!Lines(again).filter(QStringLiteral("is undone")).isEmpty());
}

// With 0 the first byte already fails. With 40 a part of the pattern gets through, which would
// show as damage if the old file were written in place.
void TestWindowFaults::patternSaveMeetsAFailingDisk_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<int>("writable");

    QTest::newRow("day-of-week, read-only folder") << false << 0;
    QTest::newRow("day-of-week, full disk") << false << 40;
    QTest::newRow("big-digit, read-only folder") << true << 0;
    QTest::newRow("big-digit, full disk") << true << 40;
}

// Saves over an existing file, so two things are at stake: the old bytes on the disk and the
// unsaved edit in the window. Both must survive the failure.
void TestWindowFaults::patternSaveMeetsAFailingDisk()
{
    QFETCH(bool, digits);
    QFETCH(int, writable);
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    const QString path = app.File(digits ? QStringLiteral("digits.gbd") : QStringLiteral("days.gdw"));
    WriteAll(path, kOldFile);
    // An unsaved change, which a failed save keeps unsaved.
    const TEditorView editor = Editor(window, digits);
    QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(0, 0));
    const TFolderSnapshot before = SnapshotOf(app.AppDir.path());
    app.Dialogs->FileAnswers = {path};
    {
        const kalivo::TWriteFaultForTests fault(static_cast<std::size_t>(writable));
        QTest::mouseClick(digits ? window.PatternFiles().BtSaveBig() : window.PatternFiles().BtSave(), Qt::LeftButton);
    }
    // Comparing the whole list also proves that this was the single information box since the
    // start.
    QCOMPARE(app.Dialogs->Informations, QStringList{QStringLiteral("Unable to create \"%1\"").arg(QDir::toNativeSeparators(path))});
    QVERIFY(editor.Dirty());
    QVERIFY(SnapshotOf(app.AppDir.path()) == before);
}

// Each name is blocked in another way: by its parent, by a folder of that name, by its
// permissions, or by being a pipe.
void TestWindowFaults::bmpSaveMeetsABlockedTarget_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unwritableOldPicture");

    QTest::newRow("parent is a regular file") << QStringLiteral("plain.txt/days.bmp") << false;
    QTest::newRow("a folder in the way") << QStringLiteral("folder.bmp") << false;
    QTest::newRow("an unwritable old picture") << QStringLiteral("old.bmp") << true;
#if !defined(_WIN32)
    // Refused without waiting for a reader, which would never come.
    QTest::newRow("a named pipe") << QStringLiteral("pipe.bmp") << false;
#endif
}

// All the obstacles are created for each row, and the row picks the one to save to. The snapshot
// thus also shows that the others were left alone.
void TestWindowFaults::bmpSaveMeetsABlockedTarget()
{
    QFETCH(QString, name);
    QFETCH(bool, unwritableOldPicture);
    TMainWindowFixture app;
    WriteAll(app.File(QStringLiteral("plain.txt")), kOldFile);
    WriteAll(app.File(QStringLiteral("old.bmp")), kOldFile);
    QVERIFY(QDir(app.AppDir.path()).mkdir(QStringLiteral("folder.bmp")));
#if !defined(_WIN32)
    QCOMPARE(::mkfifo(QFile::encodeName(app.File(QStringLiteral("pipe.bmp"))).constData(), 0600), 0);
#endif
    app.Start();
    TFrmMain& window = *app.Window;
    // Filled for one row only, yet kept to the end of the test so that the restriction covers the
    // save. Being declared after the fixture, it is destroyed before it.
    std::optional<TUnwritable> unwritable;
    if (unwritableOldPicture) {
        unwritable.emplace(app.File(name));
        if (!unwritable->Holds())
            QSKIP("this file system lets the test's user write any file");
    }
    QTest::mouseClick(window.PatternFiles().BtShowDOWPattern(), Qt::LeftButton);
    const TFolderSnapshot before = SnapshotOf(app.AppDir.path());
    const qsizetype errors = app.Dialogs->Errors.size();
    app.Dialogs->FileAnswers = {app.File(name)};
    // The save is started by the S key in the picture window, which therefore has to be opened
    // first. That window must still be visible after the error.
    QTest::keyClick(window.PatternFiles().FrmShowDOW(), 'S');

    QCOMPARE(app.Dialogs->Errors.size(), errors + 1);
    QVERIFY2(app.Dialogs->Errors.last().contains(QDir::toNativeSeparators(app.File(name))),
             qPrintable(app.Dialogs->Errors.last()));
    QVERIFY(SnapshotOf(app.AppDir.path()) == before);
    QVERIFY(window.PatternFiles().FrmShowDOW()->isVisible());
}

void TestWindowFaults::patternSaveMeetsANamedPipe_data()
{
    QTest::addColumn<bool>("digits");
    QTest::newRow("day-of-week") << false;
    QTest::newRow("big-digit") << true;
}

// Opening a pipe for writing normally waits until someone reads from it, which would freeze the
// window. The save must be refused instead, with the pipe still in place.
void TestWindowFaults::patternSaveMeetsANamedPipe()
{
#if defined(_WIN32)
    QSKIP("no named pipe in a folder on Windows");
#else
    QFETCH(bool, digits);
    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    const QString path = app.File(digits ? QStringLiteral("digits.gbd") : QStringLiteral("days.gdw"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // An unsaved change, which a failed save keeps unsaved.
    const TEditorView editor = Editor(window, digits);
    QTest::mouseClick(editor.EditPicture, Qt::LeftButton, {}, editor.CellPoint(0, 0));
    app.Dialogs->FileAnswers = {path};
    QTest::mouseClick(digits ? window.PatternFiles().BtSaveBig() : window.PatternFiles().BtSave(), Qt::LeftButton);
    QCOMPARE(app.Dialogs->Informations, QStringList{QStringLiteral("Unable to create \"%1\"").arg(QDir::toNativeSeparators(path))});
    QVERIFY(editor.Dirty());
    // The path must still exist without being a regular file: replacing the pipe by a saved
    // pattern would fail here.
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    // QDir::System is needed for the pipe to be listed at all, and QDir::Hidden brings in dot
    // files. A temporary file left beside the pipe would make the list longer.
    QCOMPARE(QDir(app.AppDir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(path).fileName()});
#endif
}

QTEST_MAIN(TestWindowFaults)
#include "tst_WindowFaults.moc"
