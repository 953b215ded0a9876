// The one replacement of a file, on every kind of thing a target can be, with the thing at the
// target swapped while it runs, and with permissions and owner to keep: what it replaces, what it
// refuses and with what text, and that it leaves no temporary behind.
#include "core/CodeBytes.h"
#include "core/PatchInPlace.h"
#include "core/TempFolder.h"
#include "core/Unwritable.h"
#include "wristapp/FileHandle.h"
#include "wristapp/FileIo.h"
#include "wristapp/WriteLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

using TNames = std::vector<std::string>;

// The three contents differ from one another, so a comparison tells which file's bytes ended up
// under a name.
const TBytes kOld = Text("the old file");
const TBytes kNew = Text("the new file, longer than the old one");
const TBytes kOther = Text("a file put in its place");
const std::string kName = "days.gdw";

// The order matters: the kinds made with a symbolic link stand last, from LinkToFile on, and the
// tests ask "is it a link" with at >= TAt::LinkToFile. A new kind that is no link belongs before
// LinkToFile.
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

#if defined(_WIN32)
// What Windows cannot hold, or holds only for an administrator, or follows where this system
// does not; such cases are skipped there.
[[nodiscard]] bool PosixOnly(TAt at)
{
    return at == TAt::Pipe || at == TAt::Socket || at >= TAt::LinkToFile;
}
#endif

// The file's bytes; none when it cannot be read.
[[nodiscard]] TBytes ReadAll(const fs::path& path)
{
    try {
        return ReadBytes(path);
    } catch (const std::runtime_error&) {
        // An unreadable file gives empty bytes, which differ from all the contents used here, so
        // the caller's comparison fails with a clear message instead of an exception ending the
        // test.
        return {};
    }
}

// The text is stored in the link as it is given. A relative text is resolved from the folder that
// holds the link, not from the working directory, so "real.gdw" means the file beside the link.
void Link(const fs::path& text, const fs::path& link)
{
    fs::create_symlink(text, link);
}

// Every entry below the folder, a temporary left behind included, as "/sub/name".
[[nodiscard]] TNames Entries(const fs::path& folder)
{
    TNames entries;
    // The iterator does not go into folders through links by default, so a link to a folder is
    // listed as one entry. Paths are made relative so that listings can be compared with plain
    // names.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries.push_back("/" + entry.path().lexically_relative(folder).generic_string());
    // A folder is listed in no fixed order, so the names are sorted; lists compared with this one
    // must be sorted as well.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Gives the text of the IoError, or an empty string when the replacement succeeded, so a test can
// compare both outcomes in one line. Exceptions of other types are not caught and fail the test.
[[nodiscard]] std::string Replaced(const fs::path& path, const TBytes& bytes)
{
    try {
        kalivo::ReplaceFile(path, bytes);
        return {};
    } catch (const kalivo::IoError& error) {
        return error.what();
    }
}

// The text with %1 and %2 filled in.
[[nodiscard]] std::string Filled(std::string text, const std::string& first, const std::string& second)
{
    for (const auto& [mark, value] : {std::pair{std::string("%1"), first}, std::pair{std::string("%2"), second}})
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), value);
    return text;
}

// Fails or alters one file call of the replacement while it lives.
class THook {
public:
    // The hook is called with the kind of file call about to be made. Returning 0 lets the call go
    // ahead; returning an errno value such as EPERM makes it fail with that error.
    explicit THook(kalivo::TFileCallHook hook) { kalivo::SetFileCallHookForTests(std::move(hook)); }
    // Not copyable, because the destructor of a copy would clear the hook while the first object
    // still counts on it.
    THook(const THook&) = delete;
    THook& operator=(const THook&) = delete;
    // An empty hook is set, not the one that was there before, so two of these must not be nested.
    ~THook() { kalivo::SetFileCallHookForTests({}); }
};

// The row name of a table's case.
template <typename Case>
[[nodiscard]] std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    return info.param.Name;
}

struct TTarget {
    const char* Name;
    TAt At;
    std::string ReplacedFile; // the file that gets the new bytes; empty: refused
    std::string Error;        // %1: the target's path, %2: the folder's
};

class EachKindOfTarget : public testing::TestWithParam<TTarget> {};

TEST_P(EachKindOfTarget, ReplacedOrRefused)
{
    const TTarget& param = GetParam();
#if defined(_WIN32)
    if (PosixOnly(param.At))
        GTEST_SKIP() << "Windows has no named pipes or sockets in folders, follows links itself and lets "
                        "only an administrator make them";
#endif
    const TTempFolder dir;
    const fs::path target = dir.File(kName);
    // The folder and the two files exist in every case, not just where a link leads to them, so
    // that the end of the test can check that a replacement did not touch the wrong one.
    ASSERT_TRUE(fs::create_directory(dir.File("sub")));
    WriteBytes(dir.File("real.gdw"), kOld);
    WriteBytes(dir.File("sub/inner.gdw"), kOld);
#if !defined(_WIN32)
    // Stays -1 except in the socket case, and so tells below whether there is a descriptor to
    // close.
    int socket = -1;
#endif
    switch (param.At) {
    case TAt::Nothing:
        break;
    case TAt::File:
        WriteBytes(target, kOld);
        break;
    case TAt::Folder:
        ASSERT_TRUE(fs::create_directory(target));
        break;
#if !defined(_WIN32)
    case TAt::Pipe:
        ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
        break;
    case TAt::Socket: {
        socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = target.native();
        // The address holds the path in an array of fixed size, and the terminating zero needs a
        // place in it too, hence >= and not >.
        if (socket < 0 || path.size() >= sizeof(address.sun_path))
            GTEST_SKIP() << "no socket can be made at so long a path";
        std::strcpy(address.sun_path, path.c_str());
        // Binding is what makes the socket's entry appear in the folder; the entry stays there
        // after the descriptor is closed.
        ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        break;
    }
#else
    case TAt::Pipe:
    case TAt::Socket:
        break;
#endif
    case TAt::LinkToFile:
        Link("real.gdw", target);
        break;
    case TAt::LinkToLink:
        Link("real.gdw", dir.File("middle.gdw"));
        Link("middle.gdw", target);
        break;
    case TAt::LinkIntoFolder:
        Link("sub/inner.gdw", target);
        break;
    case TAt::LinkToDevice:
        Link("/dev/null", target);
        break;
    case TAt::LinkToFolder:
        Link("sub", target);
        break;
    case TAt::DanglingLink:
        // Not even the folder "gone" exists, so the replacement can neither find the file nor make
        // it there.
        Link("gone/days.gdw", target);
        break;
    case TAt::LoopOfLinks:
        // Two links that point at each other: days.gdw leads to other.gdw and that one back to
        // days.gdw, so following them reaches no file.
        Link("other.gdw", target);
        Link(kName, dir.File("other.gdw"));
        break;
    }
    // Listed after the target is in place, so a later difference can come only from the
    // replacement itself.
    const TNames before = Entries(dir.Path());

    const std::string failure = Replaced(target, kNew);
#if !defined(_WIN32)
    if (socket >= 0)
        ::close(socket);
#endif
    EXPECT_EQ(failure, param.Error.empty()
                           ? std::string()
                           : Filled(param.Error, kalivo::PathText(target), kalivo::PathText(dir.Path())));
    // The replacement may add one entry, the target itself where there was nothing before. Whether
    // it succeeds or refuses, a temporary left behind would show up as an extra name.
    TNames expected = before;
    if (param.At == TAt::Nothing) {
        expected.push_back("/" + kName);
        std::sort(expected.begin(), expected.end());
    }
    EXPECT_EQ(Entries(dir.Path()), expected);
    if (!param.ReplacedFile.empty()) {
        EXPECT_EQ(ReadAll(dir.File(param.ReplacedFile)), kNew);
    }
    // A link stays the link it was.
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(target)), param.At >= TAt::LinkToFile);
    // Both helper files must keep their old bytes unless the row names one as the file replaced.
    // For a link to real.gdw, for instance, sub/inner.gdw is still checked.
    for (const std::string untouched : {"real.gdw", "sub/inner.gdw"}) {
        if (untouched != param.ReplacedFile) {
            EXPECT_EQ(ReadAll(dir.File(untouched)), kOld) << untouched;
        }
    }
}

// A row has either a ReplacedFile or an Error. For links the file named is the one at the end of
// the chain, because the new bytes go through the link and the link stays. Refusals name the
// target as the caller gave it; the dangling link's text also gives the full path it leads to.
INSTANTIATE_TEST_SUITE_P(
    Replacement, EachKindOfTarget,
    testing::ValuesIn(std::vector<TTarget>{
        {"Nothing", TAt::Nothing, kName, ""},
        {"AFile", TAt::File, kName, ""},
        {"ALinkToAFile", TAt::LinkToFile, "real.gdw", ""},
        {"ALinkToALinkToAFile", TAt::LinkToLink, "real.gdw", ""},
        {"ARelativeLinkIntoAnotherFolder", TAt::LinkIntoFolder, "sub/inner.gdw", ""},
        {"AFolder", TAt::Folder, "", "Unable to replace \"%1\": Is a directory"},
        {"ALinkToAFolder", TAt::LinkToFolder, "", "Unable to replace \"%1\": Is a directory"},
        {"ANamedPipe", TAt::Pipe, "", "Unable to replace \"%1\": it is a named pipe, not a regular file"},
        {"ASocket", TAt::Socket, "", "Unable to replace \"%1\": it is a socket, not a regular file"},
        {"ALinkToADevice", TAt::LinkToDevice, "", "Unable to replace \"%1\": it is a device, not a regular file"},
        {"ADanglingLink", TAt::DanglingLink, "",
         "Unable to write through the link \"%1\": what it points to, \"%2/gone/days.gdw\", does not exist"},
        {"ALoopOfLinks", TAt::LoopOfLinks, "", "Unable to replace \"%1\": Too many levels of symbolic links"},
    }),
    NameOf<TTarget>);

// One moment and one thing to put at the wristapp's path at that moment.
struct TSwap {
    const char* Name;
    kalivo::TFileCall When; // the first such call after the wristapp was read
    TAt PutThere;
};

class TargetSwappedWhileReplaced : public testing::TestWithParam<TSwap> {};

// Patches a wristapp and, from inside one of the patch's own file calls, removes it and puts
// something else at its path. The patch must then fail and leave the newcomer alone, since its new
// bytes were worked out from a file that is no longer there.
TEST_P(TargetSwappedWhileReplaced, RefusesAndLeavesWhatWasPutThere)
{
    const TSwap& param = GetParam();
#if defined(_WIN32)
    if (PosixOnly(param.PutThere))
        GTEST_SKIP() << "Windows lets only an administrator make a link";
#endif
    const TTempFolder dir;
    const fs::path wristapp = dir.File("kalivo_code_018.bin");
    // The three bytes after the marker end with the count, here 2. The patch asks for 5, so there
    // is a change to write and the replacement is reached.
    const TBytes code = Filler(40) + Block("KV10D", Raw({0, 0, 2})) + Filler(8);
    WriteBytes(wristapp, code);
    WriteBytes(dir.File("real.gdw"), kOther);
    // Calls made before the first read are let through, so that a Status call made while the
    // wristapp is being opened does not set off the swap too early.
    bool read = false;
    bool swapped = false;
    std::string error;
    {
        const THook hook([&](kalivo::TFileCall call, std::size_t&) {
            read = read || call == kalivo::TFileCall::Read;
            if (read && !swapped && call == param.When) {
                // Set before the swap, so that it happens once even if the same kind of call comes
                // again.
                swapped = true;
                fs::remove(wristapp);
                if (param.PutThere == TAt::File)
                    WriteBytes(wristapp, kOther);
                else if (param.PutThere == TAt::LinkToFile)
                    Link("real.gdw", wristapp);
                else if (param.PutThere == TAt::Folder)
                    fs::create_directory(wristapp);
            }
            // No call is made to fail: the refusal has to come from the patch noticing the swap.
            return 0;
        });
        kalivo::TWristappPatch patch;
        patch.Count = 5;
        try {
            PatchInPlace(wristapp, patch, [](const std::string&) {});
        } catch (const kalivo::IoError& failure) {
            error = failure.what();
        }
    }
    // Shows that the moment in the row was really reached. If the replacement stopped making that
    // call after the read, the swap would not happen and the row would test nothing.
    EXPECT_TRUE(swapped);
    // Only the start of the text is compared, because the reason after the colon depends on what
    // was found at the path.
    EXPECT_TRUE(error.starts_with("Unable to replace \"" + kalivo::PathText(wristapp) + "\": ")) << error;
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(wristapp)), param.PutThere == TAt::LinkToFile);
    EXPECT_EQ(fs::is_directory(wristapp), param.PutThere == TAt::Folder);
    // fs::exists follows links, and real.gdw exists, so the link case counts as existing here.
    EXPECT_EQ(fs::exists(wristapp), param.PutThere != TAt::Nothing);
    // Reading goes through a link, so for both kinds the bytes expected are those of the other
    // file.
    if (param.PutThere == TAt::File || param.PutThere == TAt::LinkToFile) {
        EXPECT_EQ(ReadAll(wristapp), kOther);
    }
    EXPECT_EQ(ReadAll(dir.File("real.gdw")), kOther);
    // Folders are passed over, so that only files with ".tmp" in their name count as temporaries
    // left behind.
    TNames temporaries;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path()))
        if (!entry.is_directory() && entry.path().filename().string().find(".tmp") != std::string::npos)
            temporaries.push_back(entry.path().filename().string());
    EXPECT_EQ(temporaries, TNames());
}

// Status stands for the time before the replacement looks at the target, Flush for the time when
// the new file is written but not yet renamed. A check made once at the start would miss the swaps
// of the second group.
INSTANTIATE_TEST_SUITE_P(
    Replacement, TargetSwappedWhileReplaced,
    testing::ValuesIn(std::vector<TSwap>{
        {"AnotherFileBeforeTheReplacementLooks", kalivo::TFileCall::Status, TAt::File},
        {"ALinkBeforeTheReplacementLooks", kalivo::TFileCall::Status, TAt::LinkToFile},
        {"AFolderBeforeTheReplacementLooks", kalivo::TFileCall::Status, TAt::Folder},
        {"AnotherFileBeforeTheRename", kalivo::TFileCall::Flush, TAt::File},
        {"ALinkBeforeTheRename", kalivo::TFileCall::Flush, TAt::LinkToFile},
        {"AFolderBeforeTheRename", kalivo::TFileCall::Flush, TAt::Folder},
        {"NothingBeforeTheRename", kalivo::TFileCall::Flush, TAt::Nothing},
    }),
    NameOf<TSwap>);

struct TMode {
    const char* Name;
    unsigned Mode;
    bool OtherOwner; // owned by another user and group, which only root may give
};

class ModeAndOwnerKept : public testing::TestWithParam<TMode> {};

TEST_P(ModeAndOwnerKept, ByTheNewFile)
{
#if defined(_WIN32)
    GTEST_SKIP() << "Windows keeps no mode bits beyond read-only, and no owner a file can be given";
#else
    const TMode& param = GetParam();
    const TTempFolder dir;
    const fs::path target = dir.File(kName);
    WriteBytes(target, kOld);
    // Plain numbers; root can give a file to ids that belong to no account.
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 4322;
    if (param.OtherOwner && (::geteuid() != 0 || ::chown(target.c_str(), kOwner, kGroup) != 0))
        GTEST_SKIP() << "only root gives a file to another user";
    // The mode is set after the owner, because changing the owner can clear the set-user-id and
    // set-group-id bits, and 04755 would become 0755 before the test began.
    ASSERT_EQ(::chmod(target.c_str(), mode_t(param.Mode)), 0);
    struct stat before {};
    // The values to keep are read back from the file and not taken from the row, since the system
    // may drop a bit it does not grant.
    ASSERT_EQ(::stat(target.c_str(), &before), 0);

    EXPECT_EQ(Replaced(target, kNew), std::string());
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(ReadAll(target), kNew);
    // Another inode number shows that a new file took over the name and the old one was not
    // written in place. Without this the checks below would hold trivially.
    EXPECT_NE(after.st_ino, before.st_ino);
    // 07777 keeps the nine permission bits and the set-user-id, set-group-id and sticky bits, and
    // drops the file type.
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
#endif
}

INSTANTIATE_TEST_SUITE_P(Replacement, ModeAndOwnerKept,
                         testing::ValuesIn(std::vector<TMode>{
                             {"Private", 0600, false},
                             {"GroupMayRead", 0640, false},
                             {"ExecutableOthersMayRead", 0755, false},
                             {"SetGroupId", 02750, false},
                             {"AnotherUsersFile", 0644, true},
                             {"AnotherUsersSetUserIdFile", 04755, true},
                         }),
                         NameOf<TMode>);

// When the new file cannot be given the old one's mode, the replacement must stop before the
// rename: the error says so, the old bytes stay and the temporary is gone.
TEST(Replacement, ModeThatCannotBeSet)
{
    const TTempFolder dir;
    const fs::path target = dir.File(kName);
    WriteBytes(target, kOld);
    std::string error;
    {
        const THook hook([](kalivo::TFileCall call, std::size_t&) { return call == kalivo::TFileCall::Mode ? EPERM : 0; });
        error = Replaced(target, kNew);
    }
    EXPECT_EQ(error, "Unable to keep the permissions of \"" + kalivo::PathText(target) + "\": " +
                         std::strerror(EPERM) + "; it is left as it was");
    EXPECT_EQ(ReadAll(target), kOld);
    EXPECT_EQ(Entries(dir.Path()), TNames{"/" + kName});
}

TEST(Replacement, OlderTemporariesRemoved)
{
    const TTempFolder dir;
    const fs::path target = dir.File(kName);
    WriteBytes(target, kOld);
    // Left by killed runs: this target's; then names that only look alike, and a folder.
    const TNames removed = {kName + ".kalivo-Ab3xYz.tmp", kName + ".kalivo-000000.tmp"};
    // A temporary is the target's whole name, ".kalivo-", six letters or digits, and ".tmp". These
    // names miss that by one thing at a time: five characters, seven, a dash among the six, a
    // longer name in front, another ending, and another target.
    const TNames kept = {kName + ".kalivo-Ab3xY.tmp",   kName + ".kalivo-Ab3xYzz.tmp", kName + ".kalivo-Ab-xYz.tmp",
                         "x" + kName + ".kalivo-Ab3xYz.tmp", kName + ".tmp123456",     "other.gdw.kalivo-Ab3xYz.tmp"};
    for (const TNames& names : {removed, kept})
        for (const std::string& name : names)
            WriteBytes(dir.File(name), kOld);
    // "Folder" has six letters, so this name fits the pattern in full and is kept just because it
    // is a folder.
    ASSERT_TRUE(fs::create_directory(dir.File(kName + ".kalivo-Folder.tmp")));

    EXPECT_EQ(Replaced(target, kNew), std::string());
    TNames expected;
    for (const std::string& name : kept)
        expected.push_back("/" + name);
    expected.push_back("/" + kName);
    expected.push_back("/" + kName + ".kalivo-Folder.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(dir.Path()), expected);
}

#if !defined(_WIN32)
// What a command prints, or nullopt when it fails (or is not installed).
[[nodiscard]] std::optional<std::string> Output(const std::string& command)
{
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return std::nullopt;
    std::string output;
    char buffer[256];
    // fread gives 0 at the end of the output, which ends the loop; a shorter last piece is
    // appended with its real length.
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, read);
    // pclose gives the command's exit status, so a command that printed something and then failed
    // still counts as failed.
    return ::pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

// Puts the path in single quotes, in which the shell leaves other characters as they are. A single
// quote in the path closes the quotes, is written with a backslash, and opens them again: it's
// becomes 'it'\''s'.
[[nodiscard]] std::string Shell(const fs::path& path)
{
    std::string quoted = "'";
    for (const char c : path.string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The commands with every %1 made the file's path.
[[nodiscard]] std::string CommandsOn(std::string commands, const fs::path& path)
{
    // A row may join several commands that each take the path, as the one with two setfattr calls
    // does.
    for (std::size_t at = commands.find("%1"); at != std::string::npos; at = commands.find("%1", at))
        commands.replace(at, 2, Shell(path));
    return commands;
}

// The file's mode, ACL and every extended attribute, as the system's own tools show them.
[[nodiscard]] std::string Permissions(const fs::path& path)
{
    struct stat status {};
    (void)::stat(path.c_str(), &status);
    // The result is only compared with another one for the same path. "-m -" asks for attributes
    // of all names, not just the user ones, and "-e hex" prints values as hex so that binary ones
    // compare too. The fixed words stand in when a tool fails.
    return std::to_string(status.st_mode & 07777) + "\n" +
           Output("getfacl --absolute-names " + Shell(path)).value_or("no ACL") +
           Output("getfattr --absolute-names -d -e hex -m - " + Shell(path)).value_or("no attributes");
}
#endif

// The two ways to a replacement: ReplaceFile called directly, or through PatchInPlace.
enum class TReplacer { ReplaceFile, Patch };

struct TKeptCase {
    const char* Name;
    unsigned Mode;
    std::string Commands; // run on the file before it is replaced; %1 is its path
    TReplacer Replacer;
};

class PermissionsKept : public testing::TestWithParam<TKeptCase> {};

// A code file of the smallest kind that patch accepts.
const TBytes kCode = Filler(40) + Block("KV10D", Raw({2, 2, 2})) + Filler(8);

TEST_P(PermissionsKept, AclAndExtendedAttributesByTheNewFile)
{
#if defined(_WIN32)
    GTEST_SKIP() << "Windows' replacement keeps them itself";
#else
    const TKeptCase& param = GetParam();
    // With && the command succeeds only when both tools are found.
    if (!Output("command -v setfacl && command -v setfattr"))
        GTEST_SKIP() << "the acl and attr tools are not installed (scripts/install-deps installs them)";
    const TTempFolder dir;
    const fs::path target = dir.File(kName);
    WriteBytes(target, kCode);
    // Before the commands, because once a file has an ACL, chmod changes the ACL's mask and not
    // the owning group's entry.
    ASSERT_EQ(::chmod(target.c_str(), mode_t(param.Mode)), 0);
    if (!Output(CommandsOn(param.Commands, target)))
        GTEST_SKIP() << "this file system takes no ACL or extended attribute: " << param.Commands;
    // Taken after the commands, since setfacl changes the mode as well: an entry rw for another
    // user on a 0640 file widens the mask to rw, and the mode then reads 0660.
    const std::string before = Permissions(target);

    if (param.Replacer == TReplacer::ReplaceFile) {
        EXPECT_EQ(Replaced(target, kNew), std::string());
    } else {
        kalivo::TWristappPatch patch;
        patch.Count = 5;
        PatchInPlace(target, patch, [](const std::string&) {});
    }
    // Proves that the file was replaced; an untouched file would keep its permissions anyway.
    EXPECT_NE(ReadAll(target), kCode);
    EXPECT_EQ(Permissions(target), before);
    EXPECT_EQ(Entries(dir.Path()), TNames{"/" + kName});
#endif
}

// With an ACL the group bits of the mode show the mask and not the owning group's own rights. A
// replacement that copied just the mode would therefore give the group too much or too little,
// which the rows with a mask unlike the group's entry bring out.
INSTANTIATE_TEST_SUITE_P(
    Replacement, PermissionsKept,
    testing::ValuesIn(std::vector<TKeptCase>{
        {"AnAclEntryOfAnotherUser", 0640, "setfacl -m u:nobody:rw %1", TReplacer::ReplaceFile},
        // The mask (group bits rw) wider than the owning group's entry (r): the group gains nothing.
        {"AMaskWiderThanTheGroup", 0640, "setfacl -m u:nobody:rwx,g::r,m::rw %1", TReplacer::ReplaceFile},
        {"AMaskNarrowerThanTheGroup", 0660, "setfacl -m u:nobody:rw,g::rw,m::r %1", TReplacer::ReplaceFile},
        {"UserAttributes", 0644, "setfattr -n user.origin -v watch %1 && setfattr -n user.empty %1",
         TReplacer::ReplaceFile},
        {"AnAclAndAnAttributeOfAPatchedWristapp", 0600,
         "setfacl -m g:nogroup:r %1 && setfattr -n user.origin -v 0x00ff00 %1", TReplacer::Patch},
    }),
    NameOf<TKeptCase>);

struct TAttributeFault {
    const char* Name;
    std::string Commands;
    std::string Which; // as the message names it
};

class AttributeThatCannotBeKept : public testing::TestWithParam<TAttributeFault> {};

TEST_P(AttributeThatCannotBeKept, ReplacesNothingAndSaysWhichAndWhy)
{
#if defined(_WIN32)
    GTEST_SKIP() << "Windows' replacement keeps them itself";
#else
    const TTempFolder dir;
    const fs::path target = dir.File(kName);
    WriteBytes(target, kOld);
    if (!Output(CommandsOn(GetParam().Commands, target)))
        GTEST_SKIP() << "the acl and attr tools, or this file system's support for them, are missing";
    std::string error;
    {
        // The first call lists them; the second sets the first one on the new file.
        const THook hook([calls = 0](kalivo::TFileCall call, std::size_t&) mutable {
            // The count goes up only for Attributes calls, because && stops at the first condition
            // for other kinds, so calls in between do not shift which one fails.
            return call == kalivo::TFileCall::Attributes && ++calls == 2 ? EPERM : 0;
        });
        error = Replaced(target, kNew);
    }
    // The message must name the attribute that could not be set, and the system's reason.
    EXPECT_EQ(error, "Unable to keep the " + GetParam().Which + " of \"" + kalivo::PathText(target) + "\": " +
                         std::strerror(EPERM) + "; it is left as it was");
    EXPECT_EQ(ReadAll(target), kOld);
    EXPECT_EQ(Entries(dir.Path()), TNames{"/" + kName});
#endif
}

INSTANTIATE_TEST_SUITE_P(Replacement, AttributeThatCannotBeKept,
                         testing::ValuesIn(std::vector<TAttributeFault>{
                             {"AnAcl", "setfacl -m u:nobody:r %1", "ACL"},
                             {"AUserAttribute", "setfattr -n user.origin -v watch %1",
                              "extended attribute \"user.origin\""},
                         }),
                         NameOf<TAttributeFault>);

// A file with a second name: the name replaced gets the new bytes, the other keeps the old, and a
// patch says so.
TEST(Replacement, HardLinksSplitAndSaidSo)
{
    const TTempFolder dir;
    const fs::path target = dir.File(kName);
    const fs::path other = dir.File("other name.bin");
    WriteBytes(target, kCode);
    fs::create_hard_link(target, other);
    std::vector<std::string> lines;
    kalivo::TWristappPatch patch;
    patch.Count = 5;
    // The patch writes a new file and renames it over one name, so the second name goes on
    // pointing to the old file.
    PatchInPlace(target, patch, [&](const std::string& line) { lines.push_back(line); });

    EXPECT_NE(ReadAll(target), kCode);
    EXPECT_EQ(ReadAll(other), kCode);
    ASSERT_FALSE(lines.empty());
    // The note about the other name comes before the lines about the fields patched.
    EXPECT_EQ(lines.front(), "[i] \"" + kalivo::PathText(target) +
                                 "\" was one of 2 names of a file: the other name keeps its old bytes");
    EXPECT_EQ(Entries(dir.Path()), (TNames{"/" + kName, "/other name.bin"}));
}

struct TNameLength {
    const char* Name;
    std::size_t Length;
};

class AnyNameTheSystemTakes : public testing::TestWithParam<TNameLength> {};

// Names up to the longest the system takes, and a temporary that a killed run left for one, which
// the next replacement still finds.
TEST_P(AnyNameTheSystemTakes, IsReplacedAndItsTemporariesFound)
{
    const TTempFolder dir;
    // The four characters of ".gdw" count towards the length: 8 gives "nnnn.gdw".
    const std::string name = std::string(GetParam().Length - 4, 'n') + ".gdw";
    const fs::path target = dir.File(name);
    WriteBytes(target, kOld);
    {
        // A run that stops between its write and its rename, and cannot remove its temporary.
        const THook hook([](kalivo::TFileCall call, std::size_t&) {
            return call == kalivo::TFileCall::Rename || call == kalivo::TFileCall::Remove ? EIO : 0;
        });
        // The failed rename must be reported even though the cleanup after it failed as well.
        EXPECT_NE(Replaced(target, kNew), std::string());
    }
    // The target and its temporary (and on POSIX the lock file, which could not be removed either).
    TNames left = Entries(dir.Path());
    // Does nothing where no lock file was left, so the count below holds on all systems.
    std::erase(left, "/" + std::string(kalivo::kLockFileName));
    ASSERT_EQ(left.size(), 2u);
    // The slash put in front by Entries is not part of the name; 255 is the longest name allowed.
    for (const std::string& entry : left)
        EXPECT_LE(entry.size() - 1, 255u) << entry;

    // With the hook gone, a normal run replaces the file and clears away what the stopped run
    // left.
    EXPECT_EQ(Replaced(target, kNew), std::string());
    EXPECT_EQ(ReadAll(target), kNew);
    EXPECT_EQ(Entries(dir.Path()), TNames{"/" + name});
}

// ".kalivo-", six characters and ".tmp" add 18 to the target's name. 237 + 18 is 255, which just
// fits; from 238 on the temporary cannot carry the whole name, yet it must still be recognised as
// this target's.
INSTANTIATE_TEST_SUITE_P(Replacement, AnyNameTheSystemTakes,
                         testing::ValuesIn(std::vector<TNameLength>{
                             {"Short", 8},
                             {"LongestWithTheNameInItsTemporary", 237},
                             {"OneLonger", 238},
                             {"TheLongest", 255},
                         }),
                         NameOf<TNameLength>);

// The folder named is the one that refused the new file: the linked file's, not the link's.
TEST(Replacement, ClosedFolderOfALinkedWristapp)
{
#if defined(_WIN32)
    GTEST_SKIP() << "Windows lets only an administrator make a link, and a folder's permissions do not close it";
#endif
    const TTempFolder dir;
    ASSERT_TRUE(fs::create_directory(dir.File("closed")));
    const fs::path real = dir.File("closed/kalivo_code_018.bin");
    const TBytes code = Filler(40) + Block("KV10D", Raw({0, 0, 2})) + Filler(8);
    WriteBytes(real, code);
    const fs::path link = dir.File("kalivo_code_018.bin");
    Link("closed/kalivo_code_018.bin", link);
    // Closes the folder of the real file, while the folder with the link still takes new files.
    const TUnwritable unwritable(dir.File("closed"));
    if (!unwritable.Holds())
        GTEST_SKIP() << "this file system lets the test's user write into any folder";
    std::vector<std::string> lines;
    kalivo::TWristappPatch patch;
    patch.Count = 5;
    PatchInPlace(link, patch, [&](const std::string& line) { lines.push_back(line); });
    // This refusal comes as a line and not as an exception, and it is the only line, so nothing is
    // reported as patched.
    EXPECT_EQ(lines, std::vector<std::string>{"[!] The wristapp is not patched: its folder " +
                                              kalivo::PathText(dir.File("closed")) + " allows no new file beside it: " +
                                              unwritable.Reason()});
    EXPECT_EQ(ReadAll(real), code);
}

} // namespace
