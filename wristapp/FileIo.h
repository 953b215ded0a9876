#pragma once

// Where files are touched: every operation that needs a file reads it here once, whole (or only
// as far as its format needs), and every file it writes is written here once, beside its target,
// flushed to the disk and renamed over it when complete. Everything between works on bytes in
// memory. Every error names the file and gives the system's reason.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "patterns/TextLines.h"
#include "wristapp/FileIdentity.h"
#include "wristapp/WristappFile.h"

namespace kalivo {

class TFileHandle;

// An input or output failure; its text always names the file concerned.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder of a file to replace allows no new file beside it (no permission, a read-only file
// system), so nothing was written.
class NoNewFileError : public IoError {
public:
    NoNewFileError(const std::string& what, std::filesystem::path file, std::string reason)
        : IoError(what), File(std::move(file)), Reason(std::move(reason))
    {
    }
    std::filesystem::path File; // the file to replace, a link followed
    std::string Reason;         // the system's
};

// Receives one message-list line per call.
using LogSink = std::function<void(const std::string& line)>;

// Code files and templates are at most kBufferSize bytes; this leaves room for any wristapp while
// keeping a stray huge file from being read whole.
inline constexpr std::size_t kCodeFileReadLimit = 1 << 20;

// The path as the user sees it, UTF-8.
[[nodiscard]] std::string PathText(const std::filesystem::path& path);

// The whole file, read at once; throws IoError when it cannot be opened or read or is larger
// than `limit` bytes (the file is then not read at all).
[[nodiscard]] std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path,
                                                      std::size_t limit = kCodeFileReadLimit);

// The whole file, nullopt when no regular file is there (missing, a folder); throws IoError when it
// cannot be asked about, opened or read, or is larger than kCodeFileReadLimit bytes. `identity`,
// when given, receives which file was read.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadFileIfThere(const std::filesystem::path& path,
                                                                       TFileIdentity* identity = nullptr);

// The file's first `length` bytes, fewer when it is shorter, read no further; throws IoError when it
// cannot be opened or read.
[[nodiscard]] std::vector<std::uint8_t> ReadFileStart(const std::filesystem::path& path, std::size_t length);

// Like ReadFileBytes, but nullopt when the file cannot be opened (missing, unreadable, no regular
// file).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> TryReadFileBytes(const std::filesystem::path& path,
                                                                        std::size_t limit);

// The file's first `needed` lines, each cut as the format allows, read no further than their end;
// nullopt when the file cannot be opened (missing, unreadable). Throws IoError when a read fails.
[[nodiscard]] std::optional<std::string> TryReadLeadingLines(const std::filesystem::path& path,
                                                             TLinesNeeded needed);

// The whole of a regular file or of a stream at the path (a pipe, a device, as a shell hands one
// over: "<(...)", /dev/stdin), read once to its end; more than `limit` bytes is an error. Throws
// IoError, with the system's reason, when it cannot be opened or read.
[[nodiscard]] std::vector<std::uint8_t> ReadInputFile(const std::filesystem::path& path, std::size_t limit);

// The leading lines of a regular file or of a stream, taken as TryReadLeadingLines takes them;
// throws IoError, with the system's reason, when it cannot be opened or read.
[[nodiscard]] std::string ReadInputLeadingLines(const std::filesystem::path& path, TLinesNeeded needed);

// Throws IoError ("Unable to open") naming what is at the path unless it is a regular file or
// nothing at all: a folder, a named pipe, a device, a socket, a link to nothing.
void RequireFileOrNothing(const std::filesystem::path& path);

// "Unable to open" the path, with the reason it cannot be read: what is, or is not, there.
[[nodiscard]] std::string UnableToOpenText(const std::filesystem::path& path);

// The one way a file is replaced. Only a regular file, or nothing, is replaced: a link is followed
// to the file it finally names, and that file's folder takes the new one. The new file is written
// beside it under a name no other program can foresee ("NAME.kalivo-XXXXXX.tmp", or
// ".kalivo-HHHHHHHH-XXXXXX.tmp" for a name too long to take more), created there exclusively,
// given the old file's owner, group, extended attributes (its ACL among them) and permissions,
// flushed to the disk, and renamed over it only if it is still the same file (the one read, where
// one was); then the folder is flushed, and temporaries an earlier, killed run left for the same
// target are removed. A failure before the rename leaves the old file whole and no temporary;
// nothing is visible at the target until Commit.
class TPendingFile {
public:
    // Throws NoNewFileError when the folder takes no new file, IoError for any other failure.
    // `readAs`: the file that was read from the target, which the replacement must meet there.
    TPendingFile(std::filesystem::path target, std::span<const std::uint8_t> bytes,
                 std::optional<TFileIdentity> readAs = std::nullopt);
    TPendingFile(const TPendingFile&) = delete;
    TPendingFile& operator=(const TPendingFile&) = delete;
    ~TPendingFile(); // removes the temporary file when not committed, and then the kept copy

    // MoveIntoPlace then Settle. Throws IoError; the target is unchanged when the rename failed.
    void Commit();
    // The new file flushed to the disk (its writing began when it was made), once; throws IoError,
    // the temporary then removed. MoveIntoPlace does it first.
    void Flush();
    // Throws IoError unless the target is still the file there when the replacement began.
    void RequireUnchanged() const;
    // Keeps the file replaced under a second name beside it (a hard link, or a copy where the file
    // system has none), so that PutBack can bring it back. Nothing to keep for a new file.
    void KeepOld();
    // The rename over the target, after RequireUnchanged.
    void MoveIntoPlace();
    // After MoveIntoPlace: the kept copy renamed back over the target (a new file removed).
    void PutBack();
    // The kept copy, no longer needed, removed.
    void DropKept();
    // After the rename: older temporaries removed and the folder flushed. Throws IoError when the
    // flush fails: the target is then the new file, which a power cut might still undo.
    void Settle();
    // Temporaries that an earlier, killed run left for the same target removed, where it can.
    void RemoveOlderTemporaries() const;
    [[nodiscard]] const std::filesystem::path& Target() const { return target_; }
    // The file replaced, links followed, and its folder.
    [[nodiscard]] const std::filesystem::path& Final() const { return final_; }
    [[nodiscard]] std::filesystem::path Folder() const;
    [[nodiscard]] const std::filesystem::path& Temporary() const { return temporary_; }
    [[nodiscard]] const std::filesystem::path& Kept() const { return kept_; }
    // The new file, as it is once renamed into place.
    [[nodiscard]] const TFileIdentity& NewFile() const { return written_; }
    // The file replaced and the names it had; nullopt for a new file.
    [[nodiscard]] const std::optional<TFileIdentity>& Replacing() const { return replacing_; }
    [[nodiscard]] unsigned NamesReplaced() const { return names_; }

private:
    std::filesystem::path target_; // as given, for messages
    std::filesystem::path final_;  // the file replaced: the target, links followed
    std::optional<TFileIdentity> replacing_; // nullopt: nothing was there
    unsigned names_ = 0;                      // the hard links of the file replaced
    std::filesystem::path temporary_;
    std::unique_ptr<TFileHandle> open_; // until flushed
    std::filesystem::path kept_;
    TFileIdentity written_;
    bool committed_ = false;
};

// The "[i] " line that says which names of a file keep its old bytes, when `replaced` of its
// `names` were given new files.
[[nodiscard]] std::optional<std::string> SplitLinksLine(const std::filesystem::path& target, unsigned names,
                                                        unsigned replaced);

// For the fault tests only, never made by the program: while one lives, TPendingFile fails as on a
// full disk once `bytes` more bytes have been written (0: it cannot even create its file).
class TWriteFaultForTests {
public:
    explicit TWriteFaultForTests(std::size_t bytes);
    TWriteFaultForTests(const TWriteFaultForTests&) = delete;
    TWriteFaultForTests& operator=(const TWriteFaultForTests&) = delete;
    ~TWriteFaultForTests();
};

// Writes the whole file at once through TPendingFile.
void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                 std::optional<TFileIdentity> readAs = std::nullopt);
void ReplaceFile(const std::filesystem::path& path, const std::string& text);

// The installed wristapp's bytes; nullopt when no regular file is there (a folder does not count).
// It is opened for reading and writing, as everything that reads it may go on to patch it: a file
// that cannot be opened so, whose status cannot be asked, or that fails while read, throws IoError.
// `identity`, when given, receives which file was read.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadWristappFile(const std::filesystem::path& path,
                                                                        TFileIdentity* identity = nullptr);

// The "[!] " line that says the wristapp is not patched, as its folder takes no new file.
[[nodiscard]] std::string FolderClosedLine(const NoNewFileError& error);

// Replaces the wristapp (the file `readAs`, when given) with its patched bytes. False, with a "[!] "
// line naming its folder and the system's reason, the file as it was, when the folder takes no new
// file beside it;
// throws IoError for other failures.
[[nodiscard]] bool ReplaceWristapp(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                   const LogSink& log, std::optional<TFileIdentity> readAs = std::nullopt);

// ReadWristapp on the file's bytes; a missing file has no block. Throws IoError as
// ReadWristappFile does.
[[nodiscard]] TWristappContents ReadWristapp(const std::filesystem::path& path);

} // namespace kalivo
