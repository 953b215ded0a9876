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
void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);
void RemoveFile(const std::filesystem::path& path);
// What rename did to the folder reaches stable storage (on Windows the rename itself did).
void FlushFolder(const std::filesystem::path& folder);
// The names in a folder that begin with `prefix`.
[[nodiscard]] std::vector<std::filesystem::path> NamesStartingWith(const std::filesystem::path& folder,
                                                                   const std::filesystem::path& prefix);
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
    // The owner and group of `of` where the system lets this process give them (else they stay
    // this process's), then its permission bits.
    void TakeOwnerAndMode(const TFileStatus& of) const;
    void SetMode(unsigned mode) const;
    // Closes now, so that a failure of the close is seen.
    void Close();

private:
    explicit TFileHandle(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

// For the tests only, never set by the program: the system calls above in the order they are made,
// each named by one of these.
enum class TFileCall { Status, Open, Read, Create, Write, Flush, Owner, Mode, Close, Rename, FolderFlush, List, Remove };

// Asked before each call: 0 lets it go on, an error number (ENOSPC) makes it fail so without
// calling the system. For Read and Write it may lower `bytes`, the most the call then moves.
using TFileCallHook = std::function<int(TFileCall call, std::size_t& bytes)>;
void SetFileCallHookForTests(TFileCallHook hook);

} // namespace kalivo
