/*
 * Wraps the file calls of Windows and of POSIX systems behind one set of functions, with one half
 * compiled on each. A call that can fail usually goes through Ask first, where a test's hook may
 * make it fail, and a real or injected failure is thrown as a TSystemError whose kind callers can
 * tell apart. A TFileHandle owns one descriptor: the opening functions make it, a move hands it
 * on, and Close or the destructor gives it back. A status asked by path treats a missing file as
 * an answer, not as an error. Where one system does a step by other means, its function is empty
 * or only asks the hook, so callers can run the same steps on both.
 */
#include "wristapp/FileHandle.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace kalivo {

namespace {

// The value that a failed open returns too, so it can never be a real descriptor.
constexpr int kClosed = -1;

// A static inside the function is built on first use, so the hook exists however early another
// file's start-up code sets it. An empty hook means no test is listening.
TFileCallHook& Hook()
{
    static TFileCallHook hook;
    return hook;
}

// ENOTDIR counts as missing: for "a/b" where "a" is a plain file, nothing named "b" can exist
// there. Codes not listed become Other, which still carries the system's text.
[[nodiscard]] TErrorKind KindOfErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return TErrorKind::Missing;
    case EACCES:
    case EPERM:
    case EROFS:
        return TErrorKind::Refused;
    case EEXIST:
        return TErrorKind::Exists;
    default:
        return TErrorKind::Other;
    }
}

// Takes the code as a parameter because errno can change with the next call; a caller that must
// clean up first saves it and passes the saved value.
[[noreturn]] void FailWithErrno(int error)
{
    throw TSystemError(KindOfErrno(error), ReasonOf(error));
}

// Asks the tests' hook about the call; throws what it injects.
void Ask(TFileCall call, std::size_t& bytes)
{
    if (!Hook())
        return;
    // The count is held by reference, so a hook can also lower it: 4096 cut to 100 gives a short
    // read or write, which the loops in ReadUpTo and WriteAll then have to continue.
    if (const int error = Hook()(call, bytes); error != 0)
        FailWithErrno(error);
}

// For calls that move no bytes; the hook still gets a count, which nobody reads afterwards.
void Ask(TFileCall call)
{
    std::size_t none = 0;
    Ask(call, none);
}

#ifdef _WIN32

// The first conversion only measures, the second fills the string. The length must leave out a
// closing null, which would otherwise be converted into the text. A failed measurement gives an
// empty string.
[[nodiscard]] std::string Utf8(const wchar_t* text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

[[noreturn]] void FailWithLastError()
{
    // Read before anything else, as the calls below can overwrite the thread's last error.
    const DWORD error = GetLastError();
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
    // here, hence the cast of the pointer's own address below and the LocalFree after the copy.
    // When there is no text, the pointer stays null, which LocalFree accepts.
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = length > 0 ? Utf8(text, static_cast<int>(length)) : "system error " + std::to_string(error);
    LocalFree(text);
    // The system's texts end in a full stop and a line break, which would end the error's line.
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    // An invalid name counts as missing, since no file can bear it. A sharing violation counts as
    // refused: the file is there, but another open of it does not allow this one.
    TErrorKind kind = TErrorKind::Other;
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME)
        kind = TErrorKind::Missing;
    else if (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT || error == ERROR_SHARING_VIOLATION)
        kind = TErrorKind::Refused;
    else if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
        kind = TErrorKind::Exists;
    throw TSystemError(kind, reason);
}

// Index 0 reads, index 1 reads and writes. _O_BINARY stops the runtime from changing line ends,
// and _O_NOINHERIT keeps the descriptor out of child processes.
constexpr int kOpenFlags[] = {_O_RDONLY | _O_BINARY | _O_NOINHERIT, _O_RDWR | _O_BINARY | _O_NOINHERIT};

// Pipes, devices and unknown handles return early with their kind alone; the information asked for
// below is for files and folders on a disk.
[[nodiscard]] TFileStatus StatusOfHandle(HANDLE handle)
{
    TFileStatus status;
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_PIPE:
        status.Kind = TFileKind::Pipe;
        return status;
    case FILE_TYPE_CHAR:
        status.Kind = TFileKind::Device;
        return status;
    default:
        status.Kind = TFileKind::Other;
        return status;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information))
        FailWithLastError();
    status.Kind = information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? TFileKind::Folder : TFileKind::Regular;
    status.Identity.Device = information.dwVolumeSerialNumber;
    // Each high half is widened to 64 bits before the shift, as shifting a 32-bit value by 32 is
    // undefined. High 1 and low 2 give 0x100000002.
    status.Identity.Index = (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    // Counted in units of 100 nanoseconds, unlike the nanoseconds of the POSIX half, so the value
    // is good for comparing on one system only.
    status.Identity.Modified =
        std::int64_t((std::uint64_t(information.ftLastWriteTime.dwHighDateTime) << 32) | information.ftLastWriteTime.dwLowDateTime);
    status.Size = (std::uintmax_t(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    status.Identity.Size = status.Size;
    status.Links = information.nNumberOfLinks;
    // Windows has just the read-only flag to offer, so the mode is one of two values. Owner and
    // group are left unset.
    status.Mode = information.dwFileAttributes & FILE_ATTRIBUTE_READONLY ? 0444 : 0666;
    return status;
}

// FILE_FLAG_BACKUP_SEMANTICS is needed for CreateFileW to open a folder, and sharing everything
// lets the query succeed beside other programs' opens.
[[nodiscard]] TFileStatus StatusOfPath(const std::filesystem::path& path)
{
    Ask(TFileCall::Status);
    // Opened for no access at all, which neither blocks nor disturbs a device.
    const HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // FailWithLastError does the sorting into kinds, and the catch turns Missing into a
        // default status. Other kinds go on to the caller.
        try {
            FailWithLastError();
        } catch (const TSystemError& error) {
            if (error.Kind == TErrorKind::Missing)
                return {};
            throw;
        }
    }
    // Closes the handle on the way out even when StatusOfHandle throws.
    struct TClose {
        HANDLE Handle;
        ~TClose() { CloseHandle(Handle); }
    } close{handle};
    return StatusOfHandle(handle);
}

#else

// Index 0 reads, index 1 reads and writes. O_CLOEXEC keeps the descriptor from programs started
// later, and O_NOCTTY stops a terminal opened by path from becoming this process's controlling
// one.
constexpr int kOpenFlags[] = {O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK};

[[nodiscard]] TFileStatus StatusOf(const struct stat& system)
{
    TFileStatus status;
    if (S_ISREG(system.st_mode))
        status.Kind = TFileKind::Regular;
    else if (S_ISDIR(system.st_mode))
        status.Kind = TFileKind::Folder;
    else if (S_ISLNK(system.st_mode))
        status.Kind = TFileKind::Link;
    else if (S_ISFIFO(system.st_mode))
        status.Kind = TFileKind::Pipe;
    else if (S_ISCHR(system.st_mode) || S_ISBLK(system.st_mode))
        status.Kind = TFileKind::Device;
    else if (S_ISSOCK(system.st_mode))
        status.Kind = TFileKind::Socket;
    else
        status.Kind = TFileKind::Other;
    // A negative size would turn into a huge number in the unsigned type, so it becomes 0.
    status.Size = system.st_size > 0 ? static_cast<std::uintmax_t>(system.st_size) : 0;
    // In the order device, file number, size, time of change. The time is one count of
    // nanoseconds: 2 seconds and 5 nanoseconds give 2000000005.
    status.Identity = {static_cast<std::uint64_t>(system.st_dev), static_cast<std::uint64_t>(system.st_ino),
                       status.Size, std::int64_t(system.st_mtim.tv_sec) * 1000000000 + system.st_mtim.tv_nsec};
    status.Links = static_cast<unsigned>(system.st_nlink);
    // Keeps the permission, set-ID and sticky bits and drops the file type: 0100644 becomes 0644.
    status.Mode = static_cast<unsigned>(system.st_mode & 07777);
    status.Owner = static_cast<unsigned>(system.st_uid);
    status.Group = static_cast<unsigned>(system.st_gid);
    return status;
}

// The two ways differ for a link whose target is gone: without following, the status is that of
// the link; with following, the path counts as missing and gives a default status.
[[nodiscard]] TFileStatus StatusOfPath(const std::filesystem::path& path, bool followLink)
{
    Ask(TFileCall::Status);
    struct stat system {};
    if ((followLink ? ::stat(path.c_str(), &system) : ::lstat(path.c_str(), &system)) != 0) {
        if (KindOfErrno(errno) == TErrorKind::Missing)
            return {};
        FailWithErrno(errno);
    }
    return StatusOf(system);
}

#endif

} // namespace

// The C library may reuse the buffer behind strerror, so the text is copied into a string at once.
std::string ReasonOf(int error)
{
    return std::strerror(error);
}

// An empty hook switches the asking off again. Set it while no other thread makes file calls, as
// the hook is read without a lock.
void SetFileCallHookForTests(TFileCallHook hook)
{
    Hook() = std::move(hook);
}

#ifdef _WIN32

TFileStatus LinkStatus(const std::filesystem::path& path)
{
    return StatusOfPath(path);
}

TFileStatus FinalStatus(const std::filesystem::path& path)
{
    return StatusOfPath(path);
}

// The text is given as the link stores it, so a relative one counts from the link's folder, not
// from the current one. The error_code form lets a failure leave as a TSystemError like those of
// the other functions.
std::filesystem::path LinkText(const std::filesystem::path& link)
{
    Ask(TFileCall::Status);
    std::error_code ec;
    std::filesystem::path text = std::filesystem::read_symlink(link, ec);
    if (ec)
        throw TSystemError(TErrorKind::Other, ec.message());
    return text;
}

void RequireWritable(const std::filesystem::path& path)
{
    Ask(TFileCall::Status);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        FailWithLastError();
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        // No call has failed here, so the error is set by hand; the exception then has the same
        // kind and wording as a refusal by the system.
        SetLastError(ERROR_ACCESS_DENIED);
        FailWithLastError();
    }
}

// The same value StatusOfHandle reports for a file that is not read-only.
unsigned NewFileMode()
{
    return 0666;
}

void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    Ask(TFileCall::Rename);
    // ReplaceFileW needs a file to replace and carries that file's security over to the new one,
    // so a free name takes the plain move below instead.
    if (GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // Given whole paths, as it takes the replaced file's folder from them.
        std::error_code ec;
        const std::filesystem::path replaced = std::filesystem::absolute(to, ec);
        const std::filesystem::path replacement = std::filesystem::absolute(from, ec);
        if (!ReplaceFileW(replaced.c_str(), replacement.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                          nullptr))
            FailWithLastError();
        return;
    }
    // Replacing is allowed here too, in case a file took the name after the check above.
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        FailWithLastError();
}

void MakeLink(const std::filesystem::path& existing, const std::filesystem::path& link)
{
    Ask(TFileCall::Link);
    // CreateHardLinkW takes the new name first, the reverse of this function's own order. It fails
    // when that name is taken.
    if (!CreateHardLinkW(link.c_str(), existing.c_str(), nullptr))
        FailWithLastError();
}

// None are gathered on Windows, and SetAttribute does nothing there to match.
std::vector<TAttribute> ExtendedAttributes(const std::filesystem::path&)
{
    return {};
}

// Nothing to do: OpenLockFile asks Windows to delete the file when its last handle closes.
void RemoveLockFile(const std::filesystem::path&) {}

void RemoveFile(const std::filesystem::path& path)
{
    Ask(TFileCall::Remove);
    if (!DeleteFileW(path.c_str()))
        FailWithLastError();
}

void FlushFolder(const std::filesystem::path&)
{
    // MOVEFILE_WRITE_THROUGH returned only once the rename was on the disk.
    Ask(TFileCall::FolderFlush);
}

std::vector<std::filesystem::path> NamesStartingWith(const std::filesystem::path& folder,
                                                     const std::filesystem::path& prefix)
{
    Ask(TFileCall::List);
    std::vector<std::filesystem::path> names;
    WIN32_FIND_DATAW found{};
    // The prefix goes into a search pattern, so it must hold no wildcard of its own. "ab" searches
    // for "ab*" in the folder.
    const std::filesystem::path pattern = folder / (prefix.native() + L"*");
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        // No match is an ordinary result and gives an empty list. A folder that does not exist
        // fails with another code and throws.
        if (GetLastError() == ERROR_FILE_NOT_FOUND)
            return names;
        FailWithLastError();
    }
    // The first name came with FindFirstFileW, so it is stored before the next is asked for. Names
    // are given without their folder.
    do
        names.emplace_back(found.cFileName);
    while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

TFileHandle TFileHandle::Open(const std::filesystem::path& path, TAccess access)
{
    Ask(TFileCall::Open);
    const int descriptor = _wopen(path.c_str(), kOpenFlags[access == TAccess::Read ? 0 : 1]);
    if (descriptor < 0)
        FailWithErrno(errno);
    return TFileHandle(descriptor);
}

TFileHandle TFileHandle::OpenStream(const std::filesystem::path& path)
{
    // Windows opens every file so: a read of a pipe waits for its bytes.
    return Open(path, TAccess::Read);
}

// The name must be free: a file already there fails with the kind Exists and keeps its contents.
TFileHandle TFileHandle::CreateNew(const std::filesystem::path& path)
{
    Ask(TFileCall::Create);
    // _O_EXCL makes the runtime create it with CREATE_NEW.
    const int descriptor = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                  _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        FailWithErrno(errno);
    return TFileHandle(descriptor);
}

TFileHandle TFileHandle::OpenLockFile(const std::filesystem::path& path)
{
    Ask(TFileCall::Create);
    // Deleted as its last handle closes; until then a new open of the name fails, so no second
    // lock file appears while the first is held.
    const HANDLE handle =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        FailWithLastError();
    // On success the descriptor owns the handle, and closing the descriptor closes both. On
    // failure the handle is still ours and is closed by hand.
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY | _O_NOINHERIT);
    if (descriptor < 0) {
        CloseHandle(handle);
        FailWithErrno(EMFILE);
    }
    return TFileHandle(descriptor);
}

bool TFileHandle::TryLock() const
{
    Ask(TFileCall::Lock);
    // Zeroed, it sets the lock's start at offset 0; the two MAXDWORD lengths stretch it over the
    // largest range.
    OVERLAPPED whole{};
    if (LockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor_)),
                   LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
        return true;
    // Only a lock held elsewhere answers false; any other failure throws, so a caller never
    // mistakes it for a busy lock.
    if (GetLastError() == ERROR_LOCK_VIOLATION || GetLastError() == ERROR_IO_PENDING)
        return false;
    FailWithLastError();
}

void TFileHandle::SetAttribute(const TAttribute&) const {}

TFileStatus TFileHandle::Status() const
{
    Ask(TFileCall::Status);
    return StatusOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor_)));
}

// Reads on until the span is full or the file ends, so a result below the span's size means the
// end was reached. With room for 10 bytes, reads of 4, 3 and 0 return 7.
std::size_t TFileHandle::ReadUpTo(std::span<std::uint8_t> bytes) const
{
    std::size_t total = 0;
    while (total < bytes.size()) {
        // _read gives its result as an int, so a larger request is split into pieces of at most
        // INT_MAX.
        std::size_t count = std::min<std::size_t>(bytes.size() - total, INT_MAX);
        Ask(TFileCall::Read, count);
        const int read = _read(descriptor_, bytes.data() + total, static_cast<unsigned>(count));
        if (read < 0)
            FailWithErrno(errno);
        if (read == 0)
            break;
        total += static_cast<std::size_t>(read);
    }
    return total;
}

void TFileHandle::WriteAll(std::span<const std::uint8_t> bytes) const
{
    for (std::size_t done = 0; done < bytes.size();) {
        std::size_t count = std::min<std::size_t>(bytes.size() - done, INT_MAX);
        Ask(TFileCall::Write, count);
        const int written = _write(descriptor_, bytes.data() + done, static_cast<unsigned>(count));
        if (written < 0)
            FailWithErrno(errno);
        done += static_cast<std::size_t>(written);
    }
}

// No early start on Windows; Flush does the whole work.
void TFileHandle::StartFlush() const {}

void TFileHandle::Flush() const
{
    Ask(TFileCall::Flush);
    // _commit is FlushFileBuffers on the file's handle.
    if (_commit(descriptor_) != 0)
        FailWithErrno(errno);
}

void TFileHandle::TakeOwner(const TFileStatus&) const
{
    // The replacement (ReplaceFileW) gives the new file the old one's owner and security.
}

// The mode is not applied here. The hook is still asked, so a test can make this step fail on
// Windows too.
void TFileHandle::SetMode(unsigned) const
{
    Ask(TFileCall::Mode);
}

void TFileHandle::Close()
{
    Ask(TFileCall::Close);
    // Marked closed before _close runs, so the destructor does not close it again if this throws.
    // An error injected by Ask comes earlier and leaves the descriptor to the destructor.
    const int descriptor = std::exchange(descriptor_, kClosed);
    if (_close(descriptor) != 0)
        FailWithErrno(errno);
}

TFileHandle::~TFileHandle()
{
    if (descriptor_ != kClosed)
        _close(descriptor_);
}

#else

TFileStatus LinkStatus(const std::filesystem::path& path)
{
    return StatusOfPath(path, false);
}

TFileStatus FinalStatus(const std::filesystem::path& path)
{
    return StatusOfPath(path, true);
}

std::filesystem::path LinkText(const std::filesystem::path& link)
{
    Ask(TFileCall::Status);
    // readlink adds no closing null and returns the length it wrote, so the string is cut to that
    // length afterwards.
    std::string text(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.c_str(), text.data(), text.size());
    if (length < 0)
        FailWithErrno(errno);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// AT_EACCESS asks for the effective user, the one a later open would be judged by; without it the
// real user would count.
void RequireWritable(const std::filesystem::path& path)
{
    Ask(TFileCall::Status);
    // Asked of the file's permissions (and of an immutable flag), without opening it.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        FailWithErrno(errno);
}

// The mask belongs to the whole process. With 077 in place between the two calls, a file another
// thread creates then is open to its owner alone.
unsigned NewFileMode()
{
    // Read by setting it, then put back at once.
    const mode_t mask = ::umask(077);
    ::umask(mask);
    // The mask's bits are taken away: 022 leaves 0644.
    return 0666u & ~static_cast<unsigned>(mask);
}

// rename swaps the name in one step, so others see either the old file or the new one. Both paths
// must be on one file system, or it fails with the kind Other.
void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    Ask(TFileCall::Rename);
    if (::rename(from.c_str(), to.c_str()) != 0)
        FailWithErrno(errno);
}

void RemoveFile(const std::filesystem::path& path)
{
    Ask(TFileCall::Remove);
    if (::unlink(path.c_str()) != 0)
        FailWithErrno(errno);
}

// An existing file at the new name is not replaced; that fails with the kind Exists.
void MakeLink(const std::filesystem::path& existing, const std::filesystem::path& link)
{
    Ask(TFileCall::Link);
    if (::link(existing.c_str(), link.c_str()) != 0)
        FailWithErrno(errno);
}

std::vector<TAttribute> ExtendedAttributes(const std::filesystem::path& path)
{
    Ask(TFileCall::Attributes);
    // Asked of the file opened, so that all come from one file; one this user may not read is
    // asked by its name.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // A file without read permission goes on with descriptor -1, which sends both helpers below to
    // the calls by path. Those do not follow a link either.
    if (descriptor < 0 && errno != EACCES)
        FailWithErrno(errno);
    struct TClose {
        int Descriptor;
        ~TClose()
        {
            if (Descriptor >= 0)
                ::close(Descriptor);
        }
    } close{descriptor};
    const auto list = [&](char* names, std::size_t size) {
        return descriptor >= 0 ? ::flistxattr(descriptor, names, size) : ::llistxattr(path.c_str(), names, size);
    };
    const auto get = [&](const char* name, void* value, std::size_t size) {
        return descriptor >= 0 ? ::fgetxattr(descriptor, name, value, size) : ::lgetxattr(path.c_str(), name, value, size);
    };
    std::vector<char> names(1024);
    // ERANGE means the list did not fit, so the buffer grows from 1024 to 4096 and so on until it
    // does.
    for (;;) {
        const ssize_t length = list(names.data(), names.size());
        if (length >= 0) {
            names.resize(static_cast<std::size_t>(length));
            break;
        }
        // A file system without them has none to keep.
        if (errno == ENOTSUP)
            return {};
        if (errno != ERANGE)
            FailWithErrno(errno);
        names.resize(names.size() * 4);
    }
    std::vector<TAttribute> attributes;
    // The list is a run of names, each closed by a null. For "user.a" the name has 6 characters,
    // and the next one starts at 7.
    for (std::size_t start = 0; start < names.size();) {
        TAttribute attribute{names.data() + start, {}};
        start += attribute.Name.size() + 1;
        // The first call passes size 0, which only asks for the length. A value of 300 bytes
        // answers 300, does not fit in 256, and is read with 1024 and cut to 300. An empty value
        // is done at the first call.
        for (;;) {
            const ssize_t length = get(attribute.Name.c_str(), attribute.Value.data(), attribute.Value.size());
            if (length >= 0 && static_cast<std::size_t>(length) <= attribute.Value.size()) {
                attribute.Value.resize(static_cast<std::size_t>(length));
                break;
            }
            if (length < 0 && errno != ERANGE)
                FailWithErrno(errno);
            attribute.Value.resize(std::max<std::size_t>(256, attribute.Value.size() * 4));
        }
        attributes.push_back(std::move(attribute));
    }
    return attributes;
}

// Here the lock file outlives its descriptor, so its name has to be removed explicitly.
void RemoveLockFile(const std::filesystem::path& path)
{
    RemoveFile(path);
}

// A rename changes the folder, not the file, so flushing the file alone does not put its new name
// on the disk.
void FlushFolder(const std::filesystem::path& folder)
{
    Ask(TFileCall::FolderFlush);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        FailWithErrno(errno);
    const int flushed = ::fsync(descriptor);
    // Saved before close, which may set errno itself.
    const int error = errno;
    ::close(descriptor);
    // Some file systems cannot flush a folder, and keep their renames by other means.
    if (flushed != 0 && error != EINVAL && error != ENOTSUP)
        FailWithErrno(error);
}

// Gives bare names in whatever order the folder yields them, so a caller that needs an order must
// sort. Upper and lower case differ, and an empty prefix also matches "." and "..".
std::vector<std::filesystem::path> NamesStartingWith(const std::filesystem::path& folder,
                                                     const std::filesystem::path& prefix)
{
    Ask(TFileCall::List);
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr)
        FailWithErrno(errno);
    std::vector<std::filesystem::path> names;
    const std::string& start = prefix.native();
    while (const dirent* entry = ::readdir(entries))
        if (std::string_view(entry->d_name).starts_with(start))
            names.emplace_back(entry->d_name);
    ::closedir(entries);
    return names;
}

TFileHandle TFileHandle::Open(const std::filesystem::path& path, TAccess access)
{
    Ask(TFileCall::Open);
    // Not blocking, so that opening a pipe returns at once.
    const int descriptor = ::open(path.c_str(), kOpenFlags[access == TAccess::Read ? 0 : 1]);
    if (descriptor < 0)
        FailWithErrno(errno);
    return TFileHandle(descriptor);
}

// Unlike Open, this waits: opening a pipe blocks until a writer appears, and later reads wait for
// bytes instead of failing with EAGAIN. A signal can break the wait, hence the loop on EINTR.
TFileHandle TFileHandle::OpenStream(const std::filesystem::path& path)
{
    Ask(TFileCall::Open);
    for (;;) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (descriptor >= 0)
            return TFileHandle(descriptor);
        if (errno != EINTR)
            FailWithErrno(errno);
    }
}

TFileHandle TFileHandle::CreateNew(const std::filesystem::path& path)
{
    Ask(TFileCall::Create);
    // Only the owner can read or write the file until SetMode says otherwise. O_EXCL fails on any
    // existing name, a link included.
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        FailWithErrno(errno);
    return TFileHandle(descriptor);
}

// There is no O_EXCL: a lock file left behind is simply opened, because the lock taken by TryLock,
// not the file's presence, shows that someone holds it.
TFileHandle TFileHandle::OpenLockFile(const std::filesystem::path& path)
{
    Ask(TFileCall::Create);
    // Open for writing, which a write lock needs; as any new file, for those the umask lets write.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK,
                                  S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    if (descriptor < 0)
        FailWithErrno(errno);
    return TFileHandle(descriptor);
}

bool TFileHandle::TryLock() const
{
    Ask(TFileCall::Lock);
    // A lock of the open file description, not of the process: it excludes another open of the
    // file in this process too, and (unlike flock) the byte-range locks other systems' programs
    // take, as wine's LockFileEx does.
    struct flock whole {};
    // The fields left at zero matter: start and length 0 cover the file to its end however it
    // grows, and F_OFD_SETLK requires l_pid to be 0.
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(descriptor_, F_OFD_SETLK, &whole) == 0)
            return true;
        // Either code may report that another holder has the lock; the call does not wait for it.
        if (errno == EAGAIN || errno == EACCES)
            return false;
        if (errno != EINTR)
            FailWithErrno(errno);
    }
}

// Flags of 0 create the attribute or replace its value, whichever applies.
void TFileHandle::SetAttribute(const TAttribute& attribute) const
{
    Ask(TFileCall::Attributes);
    if (::fsetxattr(descriptor_, attribute.Name.c_str(), attribute.Value.data(), attribute.Value.size(), 0) != 0)
        FailWithErrno(errno);
}

// Asked of the descriptor, so it describes the opened file even after its path was renamed or
// given to another.
TFileStatus TFileHandle::Status() const
{
    Ask(TFileCall::Status);
    struct stat system {};
    if (::fstat(descriptor_, &system) != 0)
        FailWithErrno(errno);
    return StatusOf(system);
}

// Has the same contract as the Windows version: fewer bytes than asked for means the end of the
// file. A read broken by a signal moved nothing, so it is repeated from the same place.
std::size_t TFileHandle::ReadUpTo(std::span<std::uint8_t> bytes) const
{
    std::size_t total = 0;
    while (total < bytes.size()) {
        std::size_t count = bytes.size() - total;
        Ask(TFileCall::Read, count);
        const ssize_t read = ::read(descriptor_, bytes.data() + total, count);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            FailWithErrno(errno);
        if (read == 0)
            break;
        total += static_cast<std::size_t>(read);
    }
    return total;
}

// A write may take only part of the bytes. Of 10 with 6 taken, the next turn offers the last 4, so
// returning normally means that all were accepted, though not yet that they are on the disk.
void TFileHandle::WriteAll(std::span<const std::uint8_t> bytes) const
{
    for (std::size_t done = 0; done < bytes.size();) {
        std::size_t count = bytes.size() - done;
        Ask(TFileCall::Write, count);
        const ssize_t written = ::write(descriptor_, bytes.data() + done, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            FailWithErrno(errno);
        done += static_cast<std::size_t>(written);
    }
}

void TFileHandle::Flush() const
{
    Ask(TFileCall::Flush);
    if (::fsync(descriptor_) != 0)
        FailWithErrno(errno);
}

// Only starts the writing so that a later Flush has less to wait for. Its result is ignored
// because Flush is the step that reports failure.
void TFileHandle::StartFlush() const
{
#if defined(__linux__)
    (void)::sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

// Does nothing when the owner is unknown or already matches the effective user and group. If even
// the group may not be given, the file keeps the one it has and no error is raised.
void TFileHandle::TakeOwner(const TFileStatus& of) const
{
    // Set before the mode, as a change of owner clears the set-user-ID bits.
    if (of.Owner && of.Group && (*of.Owner != ::geteuid() || *of.Group != ::getegid())) {
        Ask(TFileCall::Owner);
        if (::fchown(descriptor_, *of.Owner, *of.Group) != 0) {
            if (errno != EPERM)
                FailWithErrno(errno);
            // Not permitted to give the owner: the group alone, where this user is one of it.
            if (::fchown(descriptor_, static_cast<uid_t>(-1), *of.Group) != 0 && errno != EPERM)
                FailWithErrno(errno);
        }
    }
}

// fchmod ignores the umask, so the file gets exactly this mode, unlike the mode passed when it is
// created.
void TFileHandle::SetMode(unsigned mode) const
{
    Ask(TFileCall::Mode);
    if (::fchmod(descriptor_, static_cast<mode_t>(mode)) != 0)
        FailWithErrno(errno);
}

// Call this where a failed close matters, since the destructor drops the error. An error injected
// by Ask leaves the descriptor open for the destructor.
void TFileHandle::Close()
{
    Ask(TFileCall::Close);
    // Closed even when close fails: retrying it could close another thread's new file.
    if (::close(std::exchange(descriptor_, kClosed)) != 0)
        FailWithErrno(errno);
}

TFileHandle::~TFileHandle()
{
    if (descriptor_ != kClosed)
        ::close(descriptor_);
}

#endif

// The source is left marked closed, so just one handle ever closes the descriptor.
TFileHandle::TFileHandle(TFileHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, kClosed)) {}

} // namespace kalivo
