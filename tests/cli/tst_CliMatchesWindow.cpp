// The tool's write and the window's Write, on identical app folders, say and write the same.
#include "CliFixture.h"
#include "MainWindowFixture.h"
#include "wristapp/FileIo.h"
#include "wristapp/WristappFile.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

void CopyFolder(const QString& from, const QString& to)
{
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir()) {
            QVERIFY(QDir(to).mkdir(entry.fileName()));
            CopyFolder(entry.filePath(), target);
        } else {
            QVERIFY(QFile::copy(entry.filePath(), target));
        }
    }
}

} // namespace

class TestCliMatchesWindow : public QObject {
    Q_OBJECT
private slots:
    void writeOfAllWatchesMatchesTheWindow();
};

void TestCliMatchesWindow::writeOfAllWatchesMatchesTheWindow()
{
    TMainWindowFixture app;
    kalivo::InstallSampleSet(PathOf(app.AppDir.path()));
    // Letters and patterns that differ from the templates', so that reading them matters.
    kalivo::TWristappPatch custom;
    custom.Days = MarkedDays();
    custom.Digits = MarkedDigits();
    custom.Letters = kalivo::LetterCodes{70, 72};
    kalivo::PatchWristapp(PathOf(app.File(kCodeName)), custom, [](const std::string&) {});
    QTemporaryDir copy;
    CopyFolder(app.AppDir.path(), copy.path());

    app.Start();
    TFrmMain& window = *app.Window;
    for (int row = 0; row < window.CLBWatchType->count(); ++row)
        window.CLBWatchType->item(row)->setCheckState(Qt::Checked);
    QTest::mouseClick(window.BtWrite, Qt::LeftButton);
    const QStringList messages = window.Debug->toPlainText().split(u'\n');
    const QStringList writeLines = messages.mid(messages.indexOf("-- Watch list --"));

    const TCliRun run = RunCli({"write", "--app-dir", copy.path(), "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Err.isEmpty(), qPrintable(run.Err));
    QCOMPARE(run.Out, writeLines);
    QCOMPARE(FileBytes(copy.filePath(kCodeName)), FileBytes(app.File(kCodeName)));
    QCOMPARE(FileBytes(copy.filePath(kParameterName)), FileBytes(app.File(kParameterName)));
    window.close();
}

QTEST_MAIN(TestCliMatchesWindow)
#include "tst_CliMatchesWindow.moc"
