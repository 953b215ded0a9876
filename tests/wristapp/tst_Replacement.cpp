// The one replacement of a file, on every kind of thing a target can be, with the thing at the
// target swapped while it runs, and with permissions and owner to keep: what it replaces, what it
// refuses and with what text, and that it leaves no temporary behind.
#include "CodeFileFixture.h"
#include "Unwritable.h"
#include "wristapp/FileHandle.h"
#include "wristapp/FileIo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

const QByteArray kOld = "the old file";
const QByteArray kNew = "the new file, longer than the old one";
const QByteArray kOther = "a file put in its place";
const QString kName = QStringLiteral("days.gdw");

enum class TAt {
    Nothing,
    File,
    Folder,
    Pipe,
    Socket,
    LinkToFile,
    LinkToLink,
    LinkIntoFolder,
    LinkToDevice,
    LinkToFolder,
    DanglingLink,
    LoopOfLinks,
};

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

[[nodiscard]] QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Link(const QString& text, const QString& link)
{
    if (::symlink(text.toLocal8Bit().constData(), link.toLocal8Bit().constData()) != 0)
        qFatal("cannot link %s", qPrintable(link));
}

// Every entry below the folder, a temporary left behind included.
[[nodiscard]] QStringList Entries(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next().mid(folder.size());
    entries.sort();
    return entries;
}

[[nodiscard]] QString Replaced(const QString& path, const QByteArray& bytes)
{
    try {
        kalivo::ReplaceFile(PathOf(path), Bytes(bytes.begin(), bytes.end()));
        return QString();
    } catch (const kalivo::IoError& error) {
        return QString::fromUtf8(error.what());
    }
}

// Fails or alters one file call of the replacement while it lives.
class THook {
public:
    explicit THook(kalivo::TFileCallHook hook) { kalivo::SetFileCallHookForTests(std::move(hook)); }
    THook(const THook&) = delete;
    THook& operator=(const THook&) = delete;
    ~THook() { kalivo::SetFileCallHookForTests({}); }
};

} // namespace

Q_DECLARE_METATYPE(TAt)
Q_DECLARE_METATYPE(kalivo::TFileCall)

class TestReplacement : public QObject {
    Q_OBJECT
private slots:
    void eachKindOfTarget_data();
    void eachKindOfTarget();
    void targetSwappedWhileReplaced_data();
    void targetSwappedWhileReplaced();
    void modeAndOwnerKept_data();
    void modeAndOwnerKept();
    void modeThatCannotBeSet();
    void olderTemporariesRemoved();
    void closedFolderOfALinkedWristapp();
};

void TestReplacement::eachKindOfTarget_data()
{
    QTest::addColumn<TAt>("at");
    QTest::addColumn<QString>("replacedFile"); // the file that gets the new bytes; empty: refused
    QTest::addColumn<QString>("error");        // %1: the target's path, %2: the folder's

    QTest::newRow("nothing") << TAt::Nothing << kName << QString();
    QTest::newRow("a file") << TAt::File << kName << QString();
    QTest::newRow("a link to a file") << TAt::LinkToFile << QStringLiteral("real.gdw") << QString();
    QTest::newRow("a link to a link to a file") << TAt::LinkToLink << QStringLiteral("real.gdw") << QString();
    QTest::newRow("a relative link into another folder")
        << TAt::LinkIntoFolder << QStringLiteral("sub/inner.gdw") << QString();
    QTest::newRow("a folder") << TAt::Folder << QString() << QStringLiteral("Unable to replace \"%1\": Is a directory");
    QTest::newRow("a link to a folder") << TAt::LinkToFolder << QString()
                                        << QStringLiteral("Unable to replace \"%1\": Is a directory");
    QTest::newRow("a named pipe") << TAt::Pipe << QString()
                                  << QStringLiteral("Unable to replace \"%1\": it is a named pipe, not a regular file");
    QTest::newRow("a socket") << TAt::Socket << QString()
                              << QStringLiteral("Unable to replace \"%1\": it is a socket, not a regular file");
    QTest::newRow("a link to a device") << TAt::LinkToDevice << QString()
                                        << QStringLiteral("Unable to replace \"%1\": it is a device, not a regular file");
    QTest::newRow("a dangling link")
        << TAt::DanglingLink << QString()
        << QStringLiteral("Unable to write through the link \"%1\": what it points to, \"%2/gone/days.gdw\", does not exist");
    QTest::newRow("a loop of links") << TAt::LoopOfLinks << QString()
                                     << QStringLiteral("Unable to replace \"%1\": Too many levels of symbolic links");
}

void TestReplacement::eachKindOfTarget()
{
    QFETCH(TAt, at);
    QFETCH(QString, replacedFile);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString target = dir.filePath(kName);
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    WriteAll(dir.filePath(QStringLiteral("real.gdw")), kOld);
    WriteAll(dir.filePath(QStringLiteral("sub/inner.gdw")), kOld);
    int socket = -1;
    switch (at) {
    case TAt::Nothing:
        break;
    case TAt::File:
        WriteAll(target, kOld);
        break;
    case TAt::Folder:
        QVERIFY(QDir(dir.path()).mkdir(kName));
        break;
    case TAt::Pipe:
        QCOMPARE(::mkfifo(target.toLocal8Bit().constData(), 0600), 0);
        break;
    case TAt::Socket: {
        socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = target.toLocal8Bit();
        if (socket < 0 || std::size_t(path.size()) >= sizeof(address.sun_path))
            QSKIP("no socket can be made at so long a path");
        std::strcpy(address.sun_path, path.constData());
        QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        break;
    }
    case TAt::LinkToFile:
        Link(QStringLiteral("real.gdw"), target);
        break;
    case TAt::LinkToLink:
        Link(QStringLiteral("real.gdw"), dir.filePath(QStringLiteral("middle.gdw")));
        Link(QStringLiteral("middle.gdw"), target);
        break;
    case TAt::LinkIntoFolder:
        Link(QStringLiteral("sub/inner.gdw"), target);
        break;
    case TAt::LinkToDevice:
        Link(QStringLiteral("/dev/null"), target);
        break;
    case TAt::LinkToFolder:
        Link(QStringLiteral("sub"), target);
        break;
    case TAt::DanglingLink:
        Link(QStringLiteral("gone/days.gdw"), target);
        break;
    case TAt::LoopOfLinks:
        Link(QStringLiteral("other.gdw"), target);
        Link(kName, dir.filePath(QStringLiteral("other.gdw")));
        break;
    }
    const QStringList before = Entries(dir.path());

    const QString failure = Replaced(target, kNew);
    if (socket >= 0)
        ::close(socket);
    QCOMPARE(failure, error.isEmpty() ? QString() : error.arg(target, dir.path()));
    QStringList expected = before;
    if (at == TAt::Nothing) {
        expected << u'/' + kName;
        expected.sort();
    }
    QCOMPARE(Entries(dir.path()), expected);
    if (!replacedFile.isEmpty())
        QCOMPARE(ReadAll(dir.filePath(replacedFile)), kNew);
    // A link stays the link it was.
    QCOMPARE(QFileInfo(target).isSymLink(), at >= TAt::LinkToFile);
    for (const QString& untouched : {QStringLiteral("real.gdw"), QStringLiteral("sub/inner.gdw")})
        if (untouched != replacedFile)
            QCOMPARE(ReadAll(dir.filePath(untouched)), kOld);
}

void TestReplacement::targetSwappedWhileReplaced_data()
{
    QTest::addColumn<kalivo::TFileCall>("when"); // the first such call after the wristapp was read
    QTest::addColumn<TAt>("putThere");

    QTest::newRow("another file, before the replacement looks") << kalivo::TFileCall::Status << TAt::File;
    QTest::newRow("a link, before the replacement looks") << kalivo::TFileCall::Status << TAt::LinkToFile;
    QTest::newRow("a folder, before the replacement looks") << kalivo::TFileCall::Status << TAt::Folder;
    QTest::newRow("another file, before the rename") << kalivo::TFileCall::Flush << TAt::File;
    QTest::newRow("a link, before the rename") << kalivo::TFileCall::Flush << TAt::LinkToFile;
    QTest::newRow("a folder, before the rename") << kalivo::TFileCall::Flush << TAt::Folder;
    QTest::newRow("nothing, before the rename") << kalivo::TFileCall::Flush << TAt::Nothing;
}

void TestReplacement::targetSwappedWhileReplaced()
{
    QFETCH(kalivo::TFileCall, when);
    QFETCH(TAt, putThere);
    QTemporaryDir dir;
    const QString wristapp = dir.filePath(QStringLiteral("kalivo_code_018.bin"));
    const QByteArray code = Filler(40) + Block("KV10D", Raw({0, 0, 2})) + Filler(8);
    WriteAll(wristapp, code);
    WriteAll(dir.filePath(QStringLiteral("real.gdw")), kOther);
    bool read = false;
    bool swapped = false;
    QString error;
    {
        const THook hook([&](kalivo::TFileCall call, std::size_t&) {
            read = read || call == kalivo::TFileCall::Read;
            if (read && !swapped && call == when) {
                swapped = true;
                QFile::remove(wristapp);
                if (putThere == TAt::File)
                    WriteAll(wristapp, kOther);
                else if (putThere == TAt::LinkToFile)
                    Link(QStringLiteral("real.gdw"), wristapp);
                else if (putThere == TAt::Folder)
                    QDir(dir.path()).mkdir(QStringLiteral("kalivo_code_018.bin"));
            }
            return 0;
        });
        kalivo::TWristappPatch patch;
        patch.Count = 5;
        try {
            kalivo::PatchWristapp(PathOf(wristapp), patch, [](const std::string&) {});
        } catch (const kalivo::IoError& failure) {
            error = QString::fromUtf8(failure.what());
        }
    }
    QVERIFY(swapped);
    QVERIFY2(error.startsWith(QStringLiteral("Unable to replace \"%1\": ").arg(wristapp)), qPrintable(error));
    QCOMPARE(QFileInfo(wristapp).isSymLink(), putThere == TAt::LinkToFile);
    QCOMPARE(QFileInfo(wristapp).isDir(), putThere == TAt::Folder);
    QCOMPARE(QFileInfo::exists(wristapp), putThere != TAt::Nothing);
    if (putThere == TAt::File || putThere == TAt::LinkToFile)
        QCOMPARE(ReadAll(wristapp), kOther);
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("real.gdw"))), kOther);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden).filter(QStringLiteral(".tmp")),
             QStringList());
}

void TestReplacement::modeAndOwnerKept_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner"); // owned by another user and group, which only root may give

    QTest::newRow("private") << 0600 << false;
    QTest::newRow("group may read") << 0640 << false;
    QTest::newRow("executable, others may read") << 0755 << false;
    QTest::newRow("set-group-ID") << 02750 << false;
    QTest::newRow("another user's file") << 0644 << true;
    QTest::newRow("another user's set-user-ID file") << 04755 << true;
}

void TestReplacement::modeAndOwnerKept()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QTemporaryDir dir;
    const QString target = dir.filePath(kName);
    const QByteArray path = target.toLocal8Bit();
    WriteAll(target, kOld);
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 4322;
    if (otherOwner && (::geteuid() != 0 || ::chown(path.constData(), kOwner, kGroup) != 0))
        QSKIP("only root gives a file to another user");
    QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    struct stat before {};
    QCOMPARE(::stat(path.constData(), &before), 0);

    QCOMPARE(Replaced(target, kNew), QString());
    struct stat after {};
    QCOMPARE(::stat(path.constData(), &after), 0);
    QCOMPARE(ReadAll(target), kNew);
    QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
}

void TestReplacement::modeThatCannotBeSet()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(kName);
    WriteAll(target, kOld);
    QString error;
    {
        const THook hook([](kalivo::TFileCall call, std::size_t&) { return call == kalivo::TFileCall::Mode ? EPERM : 0; });
        error = Replaced(target, kNew);
    }
    QCOMPARE(error, QStringLiteral("Unable to keep the permissions of \"%1\": %2; it is left as it was")
                        .arg(target, QString::fromLocal8Bit(std::strerror(EPERM))));
    QCOMPARE(ReadAll(target), kOld);
    QCOMPARE(Entries(dir.path()), QStringList{u'/' + kName});
}

void TestReplacement::olderTemporariesRemoved()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(kName);
    WriteAll(target, kOld);
    // Left by killed runs: this target's; then names that only look alike, and a folder.
    const QStringList removed = {kName + ".kalivo-Ab3xYz.tmp", kName + ".kalivo-000000.tmp"};
    const QStringList kept = {kName + ".kalivo-Ab3xY.tmp", kName + ".kalivo-Ab3xYzz.tmp", kName + ".kalivo-Ab-xYz.tmp",
                              "x" + kName + ".kalivo-Ab3xYz.tmp", kName + ".tmp123456", "other.gdw.kalivo-Ab3xYz.tmp"};
    for (const QString& name : removed + kept)
        WriteAll(dir.filePath(name), kOld);
    QVERIFY(QDir(dir.path()).mkdir(kName + ".kalivo-Folder.tmp"));

    QCOMPARE(Replaced(target, kNew), QString());
    QStringList expected = kept;
    expected << kName << kName + ".kalivo-Folder.tmp";
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), expected);
}

// The folder named is the one that refused the new file: the linked file's, not the link's.
void TestReplacement::closedFolderOfALinkedWristapp()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("closed")));
    const QString real = dir.filePath(QStringLiteral("closed/kalivo_code_018.bin"));
    const QByteArray code = Filler(40) + Block("KV10D", Raw({0, 0, 2})) + Filler(8);
    WriteAll(real, code);
    const QString link = dir.filePath(QStringLiteral("kalivo_code_018.bin"));
    Link(QStringLiteral("closed/kalivo_code_018.bin"), link);
    const TUnwritable unwritable(dir.filePath(QStringLiteral("closed")));
    if (!unwritable.Holds())
        QSKIP("this file system lets the test's user write into any folder");
    QStringList lines;
    kalivo::TWristappPatch patch;
    patch.Count = 5;
    kalivo::PatchWristapp(PathOf(link), patch, [&](const std::string& line) { lines << QString::fromStdString(line); });
    QCOMPARE(lines, QStringList{QStringLiteral("[!] The wristapp is not patched: its folder %1 allows no new file beside it")
                                    .arg(dir.filePath(QStringLiteral("closed")))});
    QCOMPARE(ReadAll(real), code);
}

QTEST_GUILESS_MAIN(TestReplacement)
#include "tst_Replacement.moc"
