// Write's generation against failing writes and broken templates: every run ends with an IoError
// naming the file or a "[!] " line, and every file in the folder is then as it was.
#include "FolderSnapshot.h"
#include "tools/SampleSet.h"
#include "watches/WatchNames.h"
#include "wristapp/FileIo.h"
#include "wristapp/Generation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

const QString kParameterName = QString::fromLatin1(kalivo::kParameterFileName);
const QString kCodeName = QString::fromLatin1(kalivo::kCodeFileName);
// The field takes two bytes, at offsets 9 and 10; both are left out when the written parameter
// file is compared with its template.
constexpr std::size_t kAllocationSizeOffset = 9;

// Filling from the back gives the numbers in falling order down to 1; with three watches it would
// be 3, 2, 1.
[[nodiscard]] std::vector<int> AllWatches()
{
    std::vector<int> order(kalivo::kWatchCount);
    std::iota(order.rbegin(), order.rend(), 1);
    return order;
}

// The outcome of one Write's generation.
struct TRun {
    // Stays false when an IoError cuts the generation short, because the assignment is then never
    // reached.
    bool Written = false;
    QString Error;    // the IoError's text; empty without one
    QString LastLine; // the last message-list line
    QStringList Lines;
};

} // namespace

// Each test damages one thing, the disk or a template, takes a snapshot of the folder, runs
// Generate and compares. The snapshot has to follow the damage, since the templates lie in the
// same folder and would otherwise count as a change.
class TestGenerationFaults : public QObject {
    Q_OBJECT
private slots:
    void init();

    void failedWriteKeepsEveryFile_data();
    void failedWriteKeepsEveryFile();
    void truncatedCodeTemplate();
    void truncatedParameterTemplate();
    void everyCodeTemplateByteChanged();
    void everyParameterTemplateByteChanged();

private:
    // Goes through UTF-16, so a temporary path with characters outside ASCII reaches
    // std::filesystem unchanged.
    [[nodiscard]] std::filesystem::path Dir() const { return std::filesystem::path(dir_->path().toStdU16String()); }
    [[nodiscard]] QString Templates(const QString& name) const
    {
        return dir_->filePath(QString::fromLatin1(kalivo::kTemplateFolder) + u'/' + name);
    }
    void WriteTemplate(const QString& name, const Bytes& bytes) const
    {
        kalivo::ReplaceFile(std::filesystem::path(Templates(name).toStdU16String()), bytes);
    }
    [[nodiscard]] TRun Generate() const;
    // A stopped run: a "[!] " line or an IoError, and the folder as it was before.
    void CheckStoppedCleanly(const TRun& run, const TFolderSnapshot& before, const QString& what) const;

    // QTemporaryDir deletes its folder when destroyed, so replacing the pointer also removes the
    // previous run's files.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestGenerationFaults::init()
{
    // Qt calls init before every test function and every data row, so each starts from a fresh
    // sample set. The loops inside one test share a folder.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    kalivo::InstallSampleSet(Dir());
}

TRun TestGenerationFaults::Generate() const
{
    TRun run;
    try {
        // Every outcome but Stopped counts as written. Only IoError is turned into text; the lines
        // reported before it stay in run.Lines.
        run.Written = kalivo::WriteWristapp(Dir(), AllWatches(), std::nullopt, {}, [&](const std::string& line) {
                          run.Lines << QString::fromStdString(line);
                      }) != kalivo::TWriteOutcome::Stopped;
    } catch (const kalivo::IoError& error) {
        run.Error = QString::fromUtf8(error.what());
    }
    // Without lines the index is -1, for which value() gives an empty string instead of failing.
    run.LastLine = run.Lines.value(run.Lines.size() - 1);
    return run;
}

void TestGenerationFaults::CheckStoppedCleanly(const TRun& run, const TFolderSnapshot& before, const QString& what) const
{
    QVERIFY2(!run.Written, qPrintable(what));
    // Either sign of a stop is enough here; tests that expect a particular one check it
    // themselves.
    QVERIFY2(!run.Error.isEmpty() || run.LastLine.startsWith(QStringLiteral("[!] ")),
             qPrintable(what + QStringLiteral(": ") + run.LastLine));
    // The success message contains the word "writed", so a run that stopped may not have reported
    // a file as written.
    QVERIFY2(run.Lines.filter(QStringLiteral("writed")).isEmpty(), qPrintable(what));
    QVERIFY2(SnapshotOf(dir_->path()) == before, qPrintable(what + QStringLiteral(": the folder changed")));
}

void TestGenerationFaults::failedWriteKeepsEveryFile_data()
{
    QTest::addColumn<bool>("installed");   // the two files existed before the Write
    QTest::addColumn<int>("writable");     // bytes written before the disk is full; -1: the code file but its last byte
    QTest::addColumn<QString>("failing");  // the file the IoError names

    // The limit counts the bytes of both files together, the parameter file first. With 10 the
    // parameter file breaks off, with 28 it is complete and the code file fails at once, and with
    // 128 the code file fails after 100 bytes.
    QTest::newRow("read-only folder") << true << 0 << kParameterName;
    QTest::newRow("full disk in the parameter file") << true << 10 << kParameterName;
    QTest::newRow("full disk right after the parameter file") << true << 28 << kCodeName;
    QTest::newRow("full disk in the code file") << true << 28 + 100 << kCodeName;
    QTest::newRow("full disk at the code file's last byte") << true << -1 << kCodeName;
    QTest::newRow("first Write, read-only folder") << false << 0 << kParameterName;
    QTest::newRow("first Write, full disk in the code file") << false << 28 + 100 << kCodeName;
}

void TestGenerationFaults::failedWriteKeepsEveryFile()
{
    QFETCH(bool, installed);
    QFETCH(int, writable);
    QFETCH(QString, failing);
    // Read before the files may be removed. The row with -1 turns it into a limit one byte short
    // of both files together.
    const qint64 codeSize = QFileInfo(dir_->filePath(kCodeName)).size();
    if (!installed) {
        // Removed before the snapshot, so a half-written file left by a first Write shows up as an
        // additional entry.
        QVERIFY(QFile::remove(dir_->filePath(kCodeName)));
        QVERIFY(QFile::remove(dir_->filePath(kParameterName)));
    }
    const TFolderSnapshot before = SnapshotOf(dir_->path());

    TRun run;
    {
        // The fault lasts as long as this object, and the inner block ends it before the second
        // Generate, which must succeed.
        const kalivo::TWriteFaultForTests fault(writable >= 0 ? std::size_t(writable)
                                                              : kalivo::kParameterRecordSize + std::size_t(codeSize) - 1);
        run = Generate();
    }
    QVERIFY2(run.Error.contains(QDir::toNativeSeparators(dir_->filePath(failing))), qPrintable(run.Error));
    CheckStoppedCleanly(run, before, QString());

    // The fault gone, the same Write goes through.
    QVERIFY(Generate().Written);
}

void TestGenerationFaults::truncatedCodeTemplate()
{
    const Bytes code = kalivo::SampleCodeTemplate();
    // A run with the whole template supplies the files that every successful run with a cut
    // template must reproduce.
    QVERIFY(Generate().Written);
    const TFolderSnapshot whole = SnapshotOf(dir_->path());
    int stopped = 0;
    for (std::size_t length = 0; length < code.size(); ++length) {
        const QString what = QStringLiteral("cut to %1 bytes").arg(length);
        WriteTemplate(kCodeName, Bytes(code.begin(), code.begin() + std::ptrdiff_t(length)));
        const TFolderSnapshot before = SnapshotOf(dir_->path());
        const TRun run = Generate();
        if (!run.Written) {
            ++stopped;
            CheckStoppedCleanly(run, before, what);
            continue;
        }
        // Only the padding after the last record is gone: the Write is that of the whole template.
        const QString templateEntry = u'/' + QString::fromLatin1(kalivo::kTemplateFolder) + u'/' + kCodeName;
        TFolderSnapshot after = SnapshotOf(dir_->path());
        // The template is cut in one snapshot and whole in the other, so its entry is dropped from
        // both. The key starts with a slash because SnapshotOf strips only the folder's path.
        after.remove(templateEntry);
        TFolderSnapshot expected = whole;
        expected.remove(templateEntry);
        QVERIFY2(after == expected, qPrintable(what));
    }
    // If no cut stopped the Write, the loop would have checked none of the clean stops, so at
    // least one is required.
    QVERIFY(stopped > 0);
}

void TestGenerationFaults::truncatedParameterTemplate()
{
    const Bytes parameters = kalivo::SampleParameterTemplate();
    QCOMPARE(parameters.size(), kalivo::kParameterRecordSize);
    const TFolderSnapshot before = SnapshotOf(dir_->path());
    for (std::size_t length = 0; length < parameters.size(); ++length) {
        WriteTemplate(kParameterName, Bytes(parameters.begin(), parameters.begin() + std::ptrdiff_t(length)));
        const TFolderSnapshot cut = SnapshotOf(dir_->path());
        const TRun run = Generate();
        const QString what = QStringLiteral("cut to %1 bytes").arg(length);
        // Stricter than for the code template: even a cut by one byte must end in an IoError that
        // names the template, and a "[!] " line would not do.
        QVERIFY2(run.Error.contains(QDir::toNativeSeparators(Templates(kParameterName))), qPrintable(what + QStringLiteral(": ") + run.Error));
        CheckStoppedCleanly(run, cut, what);
    }
    WriteTemplate(kParameterName, parameters);
    // With the template put back, the folder must equal its first state, so the stopped runs have
    // left nothing behind together either.
    QVERIFY(SnapshotOf(dir_->path()) == before);
}

void TestGenerationFaults::everyCodeTemplateByteChanged()
{
    const Bytes code = kalivo::SampleCodeTemplate();
    for (std::size_t offset = 0; offset < code.size(); ++offset) {
        Bytes changed = code;
        // Inverting all bits changes the byte whatever it was: 0x00 becomes 0xFF and 0x5A becomes
        // 0xA5.
        changed[offset] ^= 0xFF;
        WriteTemplate(kCodeName, changed);
        const TFolderSnapshot before = SnapshotOf(dir_->path());
        const TRun run = Generate();
        const QString what = QStringLiteral("byte %1 changed").arg(offset);
        // The file can still be read in full, so a damaged template may stop the Write only with a
        // "[!] " line.
        QVERIFY2(run.Error.isEmpty(), qPrintable(what + QStringLiteral(": ") + run.Error));
        if (!run.Written) {
            CheckStoppedCleanly(run, before, what);
            continue;
        }
        const qint64 written = QFileInfo(dir_->filePath(kCodeName)).size();
        // A changed byte may still give a valid Write with other content, so only the limits of
        // the size are checked. The test for a positive size comes first and makes the unsigned
        // cast sound.
        QVERIFY2(written > 0 && std::size_t(written) <= kalivo::kBufferSize, qPrintable(what));
        QCOMPARE(QFileInfo(dir_->filePath(kParameterName)).size(), qint64(kalivo::kParameterRecordSize));
    }
}

void TestGenerationFaults::everyParameterTemplateByteChanged()
{
    const Bytes parameters = kalivo::SampleParameterTemplate();
    for (std::size_t offset = 0; offset < parameters.size(); ++offset) {
        Bytes changed = parameters;
        changed[offset] ^= 0xFF;
        WriteTemplate(kParameterName, changed);
        // No value in this template may stop the Write, including a changed allocation size. With
        // offset 4 inverted the written byte 4 must be the inverted one; with offset 9 the change
        // is replaced by the computed size.
        QVERIFY(Generate().Written);
        QFile file(dir_->filePath(kParameterName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // Every byte passes through but the allocation size, which the Write computes.
        for (std::size_t i = 0; i < changed.size(); ++i)
            if (i != kAllocationSizeOffset && i != kAllocationSizeOffset + 1)
                QCOMPARE(std::uint8_t(written.at(qsizetype(i))), changed[i]);
    }
}

QTEST_GUILESS_MAIN(TestGenerationFaults)
#include "tst_GenerationFaults.moc"
