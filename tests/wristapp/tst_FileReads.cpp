// The file reads, on every kind of thing a path can name: what each gives back, and which of them
// are errors and with what text.
#include "Unwritable.h"
#include "patterns/BigPatternFile.h"
#include "wristapp/FileHandle.h"
#include "wristapp/FileIo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

enum class TAt { File, Missing, Folder, Pipe, UnwritableFile };

constexpr std::size_t kLimit = kalivo::kCodeFileReadLimit;
// What a read gave when it gave the file's bytes or nothing; anything else is an error's text.
const QString kBytes = QStringLiteral("the bytes");
const QString kNothing = QStringLiteral("nothing");
const QString kMissing = QStringLiteral("Unable to open \"%1\": No such file or directory");
const QString kIsFolder = QStringLiteral("Unable to open \"%1\": Is a directory");
const QString kIsPipe = QStringLiteral("Unable to open \"%1\": it is a named pipe, not a regular file");
// The system's reason, whose words depend on who runs the test (root meets the immutable flag).
const QString kRefused = QStringLiteral("Unable to open \"%1\": ...");
const QString kTooLarge = QStringLiteral("Unable to read \"%1\": it is larger than 1048576 bytes");

[[nodiscard]] Bytes Content(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

// What the reader of a pattern file keeps of these bytes, as bytes.
[[nodiscard]] Bytes LeadingLinesOf(const Bytes& content)
{
    kalivo::TLeadingLines lines(kalivo::kBigLinesNeeded);
    (void)lines.Add(std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
    return Bytes(lines.Text().begin(), lines.Text().end());
}

[[nodiscard]] std::optional<Bytes> TryReadLeadingLines(const std::filesystem::path& path)
{
    const std::optional<std::string> text = kalivo::TryReadLeadingLines(path, kalivo::kBigLinesNeeded);
    if (!text)
        return std::nullopt;
    return Bytes(text->begin(), text->end());
}

[[nodiscard]] QString Outcome(const std::function<std::optional<Bytes>()>& read, const Bytes& content)
{
    try {
        const std::optional<Bytes> bytes = read();
        if (!bytes)
            return kNothing;
        return *bytes == content ? kBytes : QStringLiteral("other bytes");
    } catch (const kalivo::IoError& error) {
        return QString::fromStdString(error.what());
    }
}

// The expected outcome, with the path where the text names it; "..." stands for any reason.
[[nodiscard]] QString Expected(const QString& outcome, const QString& path, const QString& actual)
{
    const QString expected = outcome.contains(QStringLiteral("%1")) ? outcome.arg(path) : outcome;
    const QString anyReason = QStringLiteral("...");
    if (expected.endsWith(anyReason) && actual.startsWith(expected.chopped(anyReason.size())) &&
        actual.size() > expected.size())
        return actual;
    return expected;
}

} // namespace

Q_DECLARE_METATYPE(TAt)
Q_DECLARE_METATYPE(kalivo::TFileCall)

class TestFileReads : public QObject {
    Q_OBJECT

private slots:
    void wholeFile_data();
    void wholeFile();
    void failedCallsAreErrors_data();
    void failedCallsAreErrors();
};

void TestFileReads::wholeFile_data()
{
    QTest::addColumn<TAt>("at");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("readFileBytes");
    QTest::addColumn<QString>("tryReadFileBytes");
    QTest::addColumn<QString>("readWristappFile");
    QTest::addColumn<QString>("tryReadLeadingLines");

    const int limit = static_cast<int>(kLimit);
    QTest::newRow("a file") << TAt::File << 1792 << kBytes << kBytes << kBytes << kBytes;
    QTest::newRow("an empty file") << TAt::File << 0 << kBytes << kBytes << kBytes << kBytes;
    QTest::newRow("a file of the limit") << TAt::File << limit << kBytes << kBytes << kBytes << kBytes;
    QTest::newRow("a file past the limit") << TAt::File << limit + 1 << kTooLarge << kTooLarge << kTooLarge << kBytes;
    QTest::newRow("missing") << TAt::Missing << 0 << kMissing << kNothing << kNothing << kNothing;
    QTest::newRow("a folder") << TAt::Folder << 0 << kIsFolder << kNothing << kNothing << kNothing;
#if !defined(_WIN32)
    // Opened without waiting for a writer, then refused as no file.
    QTest::newRow("a pipe") << TAt::Pipe << 0 << kIsPipe << kNothing << kNothing << kNothing;
#endif
    QTest::newRow("an unwritable file") << TAt::UnwritableFile << 1792 << kBytes << kBytes << kRefused << kBytes;
}

void TestFileReads::wholeFile()
{
    QFETCH(TAt, at);
    QFETCH(int, size);
    QFETCH(QString, readFileBytes);
    QFETCH(QString, tryReadFileBytes);
    QFETCH(QString, readWristappFile);
    QFETCH(QString, tryReadLeadingLines);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pathText = dir.filePath(QStringLiteral("kalivo_code_018.bin"));
    const std::filesystem::path path(pathText.toStdU16String());
    const Bytes content = Content(static_cast<std::size_t>(size));
    if (at == TAt::File || at == TAt::UnwritableFile) {
        QFile file(pathText);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(reinterpret_cast<const char*>(content.data()), size), size);
    } else if (at == TAt::Folder) {
        QVERIFY(QDir().mkdir(pathText));
    } else if (at == TAt::Pipe) {
#if !defined(_WIN32)
        QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
#endif
    }
    std::optional<TUnwritable> unwritable;
    if (at == TAt::UnwritableFile) {
        unwritable.emplace(pathText);
        if (!unwritable->Holds())
            QSKIP("no way to make a file unwritable here");
    }

    const auto check = [&](const QString& outcome, const QString& expected) {
        QCOMPARE(outcome, Expected(expected, pathText, outcome));
    };
    check(Outcome([&] { return kalivo::ReadFileBytes(path); }, content), readFileBytes);
    check(Outcome([&] { return kalivo::TryReadFileBytes(path); }, content), tryReadFileBytes);
    check(Outcome([&] { return kalivo::ReadWristappFile(path); }, content), readWristappFile);
    check(Outcome([&] { return TryReadLeadingLines(path); }, LeadingLinesOf(content)), tryReadLeadingLines);
}

void TestFileReads::failedCallsAreErrors_data()
{
    QTest::addColumn<kalivo::TFileCall>("call");
    QTest::addColumn<int>("occurrence"); // which of the read's calls of that kind fails
    QTest::addColumn<QString>("verb");   // how the error begins
    QTest::addColumn<bool>("triesGiveNothing"); // the Try reads give nothing rather than an error

    // The look before the open, and the status of the file opened: neither is a missing file.
    QTest::newRow("the look at the path") << kalivo::TFileCall::Status << 1 << QStringLiteral("Unable to open") << true;
    QTest::newRow("the open") << kalivo::TFileCall::Open << 1 << QStringLiteral("Unable to open") << true;
    QTest::newRow("the status of the file opened") << kalivo::TFileCall::Status << 2 << QStringLiteral("Unable to open") << true;
    QTest::newRow("the read") << kalivo::TFileCall::Read << 1 << QStringLiteral("Unable to read") << false;
}

void TestFileReads::failedCallsAreErrors()
{
    QFETCH(kalivo::TFileCall, call);
    QFETCH(int, occurrence);
    QFETCH(QString, verb);
    QFETCH(bool, triesGiveNothing);
    QTemporaryDir dir;
    const QString pathText = dir.filePath(QStringLiteral("kalivo_code_018.bin"));
    const std::filesystem::path path(pathText.toStdU16String());
    const Bytes content = Content(1792);
    QFile file(pathText);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(reinterpret_cast<const char*>(content.data()), 1792), 1792);
    file.close();
    int seen = 0;
    kalivo::SetFileCallHookForTests([&](kalivo::TFileCall made, std::size_t&) {
        return made == call && ++seen == occurrence ? EIO : 0;
    });
    const auto failing = [&](const std::function<std::optional<Bytes>()>& read) {
        seen = 0;
        return Outcome(read, content);
    };
    const QString error = verb + QStringLiteral(" \"%1\": %2").arg(pathText, QString::fromLocal8Bit(std::strerror(EIO)));
    const QString readFileBytes = failing([&] { return kalivo::ReadFileBytes(path); });
    const QString readWristappFile = failing([&] { return kalivo::ReadWristappFile(path); });
    const QString tryReadFileBytes = failing([&] { return kalivo::TryReadFileBytes(path); });
    const QString tryReadLeadingLines = failing([&] { return TryReadLeadingLines(path); });
    kalivo::SetFileCallHookForTests({});
    QCOMPARE(readFileBytes, error);
    QCOMPARE(readWristappFile, error);
    QCOMPARE(tryReadFileBytes, triesGiveNothing ? kNothing : error);
    QCOMPARE(tryReadLeadingLines, triesGiveNothing ? kNothing : error);
}

QTEST_GUILESS_MAIN(TestFileReads)
#include "tst_FileReads.moc"
