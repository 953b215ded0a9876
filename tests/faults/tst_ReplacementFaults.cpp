// Every file call of Write, of a patch and of a pattern save failed in turn, each with an error the
// system gives for such a call (a full disk at the create and the writes, a failing disk at the
// flushes, a refused mode): the run ends with an IoError that names the file and the system's
// reason, or a "[!] " line; every file is then its old or its new bytes, no temporary is left,
// and the regenerated pair is never new code with old parameters.
#include "FolderSnapshot.h"
#include "tools/SampleSet.h"
#include "watches/WatchNames.h"
#include "wristapp/FileHandle.h"
#include "wristapp/FileIo.h"
#include "wristapp/Generation.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numeric>

namespace {

using kalivo::TFileCall;

// The names here are relative to the app folder. TFaultFolder turns them into paths, and the
// snapshot keys checked below are the same names with a leading slash.
const QString kParameterName = QString::fromLatin1(kalivo::kParameterFileName);
const QString kCodeName = QString::fromLatin1(kalivo::kCodeFileName);
// Built from kCodeName, so it has to stay below it: objects of one source file are initialised in
// the order they are defined.
const QString kElsewhere = QStringLiteral("watch/") + kCodeName;
const QString kPatternName = QStringLiteral("days.gdw");

// Each value is one data row of the test and one case in TFaultFolder::Run, so a new operation
// needs both.
enum class TOperation { WriteElsewhere, WriteInAppFolder, Patch, PatternOverOld, NewPattern };

// The error the system gives when such a call fails.
[[nodiscard]] int ErrorFor(TFileCall call)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points at a
    // new kind of call. The kinds that break out share EIO: a failed Flush gives EIO, a failed
    // Write ENOSPC. The test calls this function again to work out the expected message, so the
    // answer must depend on the kind alone.
    switch (call) {
    case TFileCall::Create:
    case TFileCall::Write:
        return ENOSPC;
    case TFileCall::Open:
    case TFileCall::Owner:
    case TFileCall::Mode:
        return EPERM;
    case TFileCall::Rename:
        return EBUSY;
    case TFileCall::Status:
    case TFileCall::Read:
    case TFileCall::Flush:
    case TFileCall::Close:
    case TFileCall::FolderFlush:
    case TFileCall::List:
    case TFileCall::Remove:
        break;
    }
    return EIO;
}

struct TOutcome {
    // The text of the IoError that ended the run; empty if the run came to its end.
    QString Error;
    QStringList Problems; // the "[!] " lines
};

// An app folder with its sample set, a wristapp of its own patterns in a folder of its own, and an
// old pattern file.
class TFaultFolder {
public:
    TFaultFolder()
    {
        // Has to come first, as the copy below takes its code file from the installed set.
        kalivo::InstallSampleSet(Path(QString()));
        // QFile::copy creates no folder, so this one must exist before the copy.
        QDir(dir_.path()).mkdir(QStringLiteral("watch"));
        QFile::copy(dir_.filePath(kCodeName), dir_.filePath(kElsewhere));
        QFile old(dir_.filePath(kPatternName));
        // The text is 16 bytes long, so any other result is a failed or short write, and the
        // set-up stops there.
        if (!old.open(QIODevice::WriteOnly) || old.write("the old patterns") != 16)
            qFatal("cannot write the old pattern file");
    }

    [[nodiscard]] QString Dir() const { return dir_.path(); }

    // Carries out one operation with fixed inputs. The test relies on this: call number n of a
    // failing run has to be the call that was number n in the undisturbed run, which holds only
    // while nothing here varies from run to run.
    [[nodiscard]] TOutcome Run(TOperation operation) const
    {
        TOutcome outcome;
        // Keeps the problem lines alone; progress lines are dropped, so an empty list means that
        // no trouble was logged.
        const kalivo::LogSink log = [&](const std::string& line) {
            if (line.starts_with("[!] "))
                outcome.Problems << QString::fromStdString(line);
        };
        kalivo::TWristappPatch patch;
        patch.Days = kalivo::BlankDays();
        // One dot is set, so the new days are not all blank.
        patch.Days->front().SetDot(3, 2, true);
        patch.Count = 4;
        std::vector<int> watches(kalivo::kWatchCount);
        // Numbers the watches from 1 to kWatchCount, so all of them are chosen.
        std::iota(watches.begin(), watches.end(), 1);
        const std::string pattern = "GDW2\r\nnew patterns\r\n";
        // Any exception other than IoError passes through to the test, since a fault has to end in
        // that type or in a logged line.
        try {
            switch (operation) {
            case TOperation::WriteElsewhere:
                (void)kalivo::WriteWristapp(Path(QString()), watches, Path(kElsewhere), patch, log);
                break;
            case TOperation::WriteInAppFolder:
                (void)kalivo::WriteWristapp(Path(QString()), watches, Path(kCodeName), patch, log);
                break;
            case TOperation::Patch:
                kalivo::PatchWristapp(Path(kElsewhere), patch, log);
                break;
            case TOperation::PatternOverOld:
                kalivo::ReplaceFile(Path(kPatternName), pattern);
                break;
            case TOperation::NewPattern:
                kalivo::ReplaceFile(Path(QStringLiteral("new.gdw")), pattern);
                break;
            }
        } catch (const kalivo::IoError& error) {
            outcome.Error = QString::fromUtf8(error.what());
        }
        return outcome;
    }

private:
    [[nodiscard]] std::filesystem::path Path(const QString& name) const
    {
        // An empty name stands for the folder itself. Going through UTF-16 lets std::filesystem
        // convert to the platform's own encoding, so a temporary path with letters beyond ASCII
        // survives.
        return std::filesystem::path((name.isEmpty() ? dir_.path() : dir_.filePath(name)).toStdU16String());
    }

    // Removed with the object, so each TFaultFolder starts from the same files at a path of its
    // own.
    QTemporaryDir dir_;
};

// Sees every file call while it lives; fails the `failAt`-th (0: none).
class TCallCounter {
public:
    explicit TCallCounter(int failAt)
    {
        // The hook holds a pointer to this object, which is why copying is deleted and the
        // destructor has to take the hook away.
        kalivo::SetFileCallHookForTests([this, failAt](TFileCall call, std::size_t&) {
            // Counting starts at 1, so a failAt of 0 matches no call. With failAt 3, calls 1 and 2
            // go on, call 3 gets the error and call 4 goes on again: the clean-up after a fault
            // meets a working disk.
            if (++calls_ != failAt)
                return 0;
            failed_ = call;
            return ErrorFor(call);
        });
    }
    TCallCounter(const TCallCounter&) = delete;
    TCallCounter& operator=(const TCallCounter&) = delete;
    ~TCallCounter() { kalivo::SetFileCallHookForTests({}); }

    [[nodiscard]] int Calls() const { return calls_; }
    [[nodiscard]] std::optional<TFileCall> Failed() const { return failed_; }

private:
    int calls_ = 0;
    // Stays empty if the run ends before the failAt-th call.
    std::optional<TFileCall> failed_;
};

} // namespace

// Lets QTest keep the enumeration in a data column and fetch it again.
Q_DECLARE_METATYPE(TOperation)

class TestReplacementFaults : public QObject {
    Q_OBJECT
private slots:
    void everyCallFailsInTurn_data();
    void everyCallFailsInTurn();
};

void TestReplacementFaults::everyCallFailsInTurn_data()
{
    QTest::addColumn<TOperation>("operation");
    QTest::newRow("Write, the wristapp in a folder of its own") << TOperation::WriteElsewhere;
    QTest::newRow("Write, the wristapp in the app folder") << TOperation::WriteInAppFolder;
    QTest::newRow("a patch") << TOperation::Patch;
    QTest::newRow("a pattern file over an old one") << TOperation::PatternOverOld;
    QTest::newRow("a new pattern file") << TOperation::NewPattern;
}

// One undisturbed run gives the old files, the new files and the number of calls; then the
// operation is repeated once for each call, in a fresh folder, with that call failing.
void TestReplacementFaults::everyCallFailsInTurn()
{
    QFETCH(TOperation, operation);
    TFolderSnapshot before;
    TFolderSnapshot after;
    int calls = 0;
    {
        const TFaultFolder undisturbed;
        before = SnapshotOf(undisturbed.Dir());
        // Made after the set-up and the first snapshot, so that the count covers the operation
        // alone. The block ends its hook before the loop installs others.
        const TCallCounter counter(0);
        const TOutcome outcome = undisturbed.Run(operation);
        QVERIFY2(outcome.Error.isEmpty() && outcome.Problems.isEmpty(), qPrintable(outcome.Error));
        after = SnapshotOf(undisturbed.Dir());
        calls = counter.Calls();
    }

    for (int failAt = 1; failAt <= calls; ++failAt) {
        const TFaultFolder folder;
        TOutcome outcome;
        std::optional<TFileCall> failed;
        {
            // The inner block takes the hook away before the files are inspected.
            const TCallCounter counter(failAt);
            outcome = folder.Run(operation);
            failed = counter.Failed();
        }
        // Empty would mean that this run made fewer calls than the undisturbed one, so nothing was
        // tested.
        QVERIFY(failed);
        const QString reason = QString::fromLocal8Bit(std::strerror(ErrorFor(*failed)));
        const QString at = QStringLiteral("call %1 (%2) failed: %3")
                               .arg(failAt)
                               .arg(int(*failed))
                               .arg(outcome.Error + outcome.Problems.join(u' '));
        const TFolderSnapshot left = SnapshotOf(folder.Dir());
        // The default "\1" stands for a file that a snapshot lacks. A left-over temporary is in
        // neither snapshot and so matches neither; with an empty default, an empty temporary would
        // pass as old.
        for (auto entry = left.begin(); entry != left.end(); ++entry)
            QVERIFY2(entry.value() == before.value(entry.key(), QByteArray("\1")) ||
                         entry.value() == after.value(entry.key(), QByteArray("\1")),
                     qPrintable(at + QStringLiteral(": ") + entry.key() + QStringLiteral(" is neither old nor new")));
        // The loop above sees just the files that are left, so a lost one needs its own check. A
        // file that is new in this operation may be missing.
        for (auto entry = before.begin(); entry != before.end(); ++entry)
            QVERIFY2(left.contains(entry.key()), qPrintable(at + QStringLiteral(": ") + entry.key() + " is gone"));
        const QString parameters = u'/' + kParameterName;
        const QString code = u'/' + kCodeName;
        // Applies if the operation changes the app folder's code file and the new one is in place;
        // the parameters must then be new too. New parameters beside old code are allowed, as the
        // parameters go first.
        if (left.value(code) == after.value(code) && before.value(code) != after.value(code))
            QVERIFY2(left.value(parameters) == after.value(parameters), qPrintable(at + QStringLiteral(": the pair")));

        if (outcome.Error.isEmpty() && outcome.Problems.isEmpty()) {
            // Only removing an older temporary may fail unsaid, as it is no part of the replacement.
            QVERIFY2(*failed == TFileCall::List || *failed == TFileCall::Remove, qPrintable(at + " passed unsaid"));
            // A fault that is passed over in silence must not have cost anything: the result
            // equals the undisturbed one.
            QVERIFY2(left == after, qPrintable(at));
            continue;
        }
        // The message may come as an exception or as logged lines, so both are searched together.
        const QString said = outcome.Error + outcome.Problems.join(u' ');
        QVERIFY2(said.contains(QDir::toNativeSeparators(folder.Dir())), qPrintable(at));
        QVERIFY2(said.contains(reason), qPrintable(at));
        if (*failed == TFileCall::Mode)
            QVERIFY2(said.contains(QStringLiteral("Unable to keep the permissions of")), qPrintable(at));
        if (*failed == TFileCall::FolderFlush)
            QVERIFY2(said.contains(QStringLiteral("the file is replaced")), qPrintable(at));
    }
}

QTEST_GUILESS_MAIN(TestReplacementFaults)
#include "tst_ReplacementFaults.moc"
