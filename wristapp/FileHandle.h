#pragma once

// The system's file calls, for the file module only, with the POSIX and the Windows way of each
// side by side. A read opens the file before anything else is asked of it, so what it is (a
// regular file, and its size) is asked of the file opened, not of whatever the path names a moment
// later. Nothing here but OpenStream opens anything in a way that can block (a pipe, a device).
// Every failure throws TSystemError with the system's own words for it.

#include "wristapp/FileIdentity.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalivo {

enum class TErrorKind {
    Missing, // nothing at the path, or a folder of it missing
    Refused, // no permission, or a read-only file system
    Exists,  // a new file's name is taken
    Other,
};

// A system call that failed; what() is the system's reason ("No space left on device").
class TSystemError : public std::runtime_error {
public:
    TSystemError(TErrorKind kind, const std::string& reason) : std::runtime_error(reason), Kind(kind) {}
    TErrorKind Kind;
};

enum class TFileKind { Missing, Regular, Folder, Link, Pipe, Device, Socket, Other };

struct TFileStatus {
    TFileKind Kind = TFileKind::Missing;
    TFileIdentity Identity;
    std::uintmax_t Size = 0;
    unsigned Mode = 0; // permission bits
    unsigned Links = 1; // the names the file has
    std::optional<unsigned> Owner;
    std::optional<unsigned> Group;
};

// What the path itself names, a link not followed (on Windows, where links are rare and the
// system follows them, the final file). Missing when nothing is there.
[[nodiscard]] TFileStatus LinkStatus(const std::filesystem::path& path);
// What the path names, links followed. Missing when nothing is there.
[[nodiscard]] TFileStatus FinalStatus(const std::filesystem::path& path);
// The text of a link, as it was made.
[[nodiscard]] std::filesystem::path LinkText(const std::filesystem::path& link);
// Throws TSystemError (Refused) when this process may not write the file.
void RequireWritable(const std::filesystem::path& path);
// The permission bits a file this process creates gets.
[[nodiscard]] unsigned NewFileMode();
// Renames `from` over `to`. On Windows a file at `to` is replaced by ReplaceFileW, which gives the
// new file the replaced one's attributes and security descriptor.
void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);
// A second name `link` for the file `existing` (a hard link).
void MakeLink(const std::filesystem::path& existing, const std::filesystem::path& link);
void RemoveFile(const std::filesystem::path& path);
// What rename did to the folder reaches stable storage (on Windows the rename itself did).
void FlushFolder(const std::filesystem::path& folder);
// The names in a folder that begin with `prefix`.
[[nodiscard]] std::vector<std::filesystem::path> NamesStartingWith(const std::filesystem::path& folder,
                                                                   const std::filesystem::path& prefix);
// An extended attribute: its full name ("user.origin", "system.posix_acl_access") and value.
struct TAttribute {
    std::string Name;
    std::vector<char> Value;
};
// The file's extended attributes, its access ACL among them (none on Windows, whose replacement
// keeps them itself).
[[nodiscard]] std::vector<TAttribute> ExtendedAttributes(const std::filesystem::path& path);
// Removes a lock file while its lock is held (on Windows it goes by itself as its last handle closes).
void RemoveLockFile(const std::filesystem::path& path);
// The system's reason for an error number.
[[nodiscard]] std::string ReasonOf(int error);

class TFileHandle {
public:
    enum class TAccess { Read, ReadWrite };

    // Opens an existing file without creating it.
    [[nodiscard]] static TFileHandle Open(const std::filesystem::path& path, TAccess access);
    // Opens a pipe or a device for reading as a shell's reader does: a named pipe waits for its
    // writer, and every read waits for the stream's next bytes.
    [[nodiscard]] static TFileHandle OpenStream(const std::filesystem::path& path);
    // Creates a new file for writing that only this user may read; TErrorKind::Exists when the
    // name is taken, and a link at it is never followed.
    [[nodiscard]] static TFileHandle CreateNew(const std::filesystem::path& path);
    // Opens the lock file, made when missing, for TryLock; a link at it is never followed.
    [[nodiscard]] static TFileHandle OpenLockFile(const std::filesystem::path& path);

    TFileHandle(TFileHandle&& other) noexcept;
    TFileHandle& operator=(TFileHandle&&) = delete;
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;
    ~TFileHandle();

    [[nodiscard]] TFileStatus Status() const;
    // Reads until `bytes` is full or the file ends: how many were read.
    [[nodiscard]] std::size_t ReadUpTo(std::span<std::uint8_t> bytes) const;
    void WriteAll(std::span<const std::uint8_t> bytes) const;
    // What was written reaches stable storage.
    void Flush() const;
    // Begins writing what was written to the disk, without waiting; only a help for a Flush to come,
    // so it fails never.
    void StartFlush() const;
    // The owner and group of `of` where the system lets this process give them (else they stay
    // this process's); the mode is set after them, as a change of owner clears set-user-ID bits.
    void TakeOwner(const TFileStatus& of) const;
    void SetMode(unsigned mode) const;
    void SetAttribute(const TAttribute& attribute) const;
    // Takes the exclusive lock of the whole file at once, or false when another open of it holds it.
    // The system lets it go when the handle closes, also when the process dies.
    [[nodiscard]] bool TryLock() const;
    // Closes now, so that a failure of the close is seen.
    void Close();

private:
    explicit TFileHandle(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

// For the tests only, never set by the program: the system calls above in the order they are made,
// each named by one of these.
enum class TFileCall {
    Status, Open, Read, Create, Write, Flush, Owner, Mode, Close, Rename, FolderFlush, List, Remove, Link, Attributes, Lock
};

// Asked before each call: 0 lets it go on, an error number (ENOSPC) makes it fail so without
// calling the system. For Read and Write it may lower `bytes`, the most the call then moves.
using TFileCallHook = std::function<int(TFileCall call, std::size_t& bytes)>;
void SetFileCallHookForTests(TFileCallHook hook);

} // namespace kalivo
