#include "wristapp/FileIo.h"

#include "wristapp/FileHandle.h"
#include "wristapp/WriteLock.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <random>
#include <utility>

namespace kalivo {
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Pattern files and streams are read in pieces of this size, however long they are.
constexpr std::size_t kReadPiece = 1 << 20;
// As many links as the system itself follows before it calls them a loop.
constexpr int kMaxLinks = 40;
// A temporary is its target's name, this, kRandomLetters random letters and kTemporaryEnd.
constexpr std::string_view kTemporaryMark = ".kalivo-";
constexpr std::size_t kRandomLetters = 6;
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The longest name of a file the systems take (bytes on POSIX, UTF-16 units on Windows).
constexpr std::size_t kNameMax = 255;
// The ACL, among the extended attributes, by its own name in messages.
constexpr std::string_view kAccessAcl = "system.posix_acl_access";

constexpr const char* kLogFolderClosedBefore = "[!] The wristapp is not patched: its folder ";
constexpr const char* kLogFolderClosedAfter = " allows no new file beside it";

[[nodiscard]] std::string Quoted(const fs::path& path)
{
    return "\"" + PathText(path) + "\"";
}

[[nodiscard]] std::string Text(const std::string& what, const fs::path& path, const std::string& reason)
{
    return what + " " + Quoted(path) + ": " + reason;
}

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::string& reason)
{
    throw IoError(Text(what, path, reason));
}

// Why a thing of this kind is no file to read or replace.
[[nodiscard]] std::string NoFileReason(TFileKind kind)
{
    switch (kind) {
    case TFileKind::Missing:
        return ReasonOf(ENOENT);
    case TFileKind::Folder:
        return ReasonOf(EISDIR);
    case TFileKind::Pipe:
        return "it is a named pipe, not a regular file";
    case TFileKind::Device:
        return "it is a device, not a regular file";
    case TFileKind::Socket:
        return "it is a socket, not a regular file";
    case TFileKind::Link:
    case TFileKind::Regular:
    case TFileKind::Other:
        break;
    }
    return "it is not a regular file";
}

// The folder a file is in, "." for a bare name.
[[nodiscard]] fs::path FolderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// A regular file, opened, and what it is.
struct TOpened {
    TFileHandle File;
    TFileStatus Status;
};

// The regular file at the path, opened; nullopt when nothing or no regular file is there (also
// when it went between the look and the open). Throws TSystemError when the system cannot say or
// refuses to open it.
[[nodiscard]] std::optional<TOpened> OpenRegular(const fs::path& path, TFileHandle::TAccess access)
{
    // Looked at first, so that a device or a pipe is never opened.
    if (FinalStatus(path).Kind != TFileKind::Regular)
        return std::nullopt;
    try {
        TFileHandle file = TFileHandle::Open(path, access);
        const TFileStatus status = file.Status();
        if (status.Kind != TFileKind::Regular)
            return std::nullopt;
        return TOpened{std::move(file), status};
    } catch (const TSystemError& error) {
        if (error.Kind == TErrorKind::Missing)
            return std::nullopt;
        throw;
    }
}

// OpenRegular, its failures thrown as IoError.
[[nodiscard]] std::optional<TOpened> OpenRegularOrFail(const fs::path& path, TFileHandle::TAccess access)
{
    try {
        return OpenRegular(path, access);
    } catch (const TSystemError& error) {
        Fail("Unable to open", path, error.what());
    }
}

// OpenRegular, its failures taken for a file that cannot be opened.
[[nodiscard]] std::optional<TOpened> OpenRegularIfAble(const fs::path& path)
{
    try {
        return OpenRegular(path, TFileHandle::TAccess::Read);
    } catch (const TSystemError&) {
        return std::nullopt;
    }
}

[[nodiscard]] bool IsStream(TFileKind kind)
{
    return kind == TFileKind::Pipe || kind == TFileKind::Device;
}

[[noreturn]] void FailLarger(const fs::path& path, std::size_t limit)
{
    throw IoError("Unable to read " + Quoted(path) + ": it is larger than " + std::to_string(limit) + " bytes");
}

// A regular file or a stream, opened for reading. Throws IoError naming the file and why not.
[[nodiscard]] TOpened OpenInput(const fs::path& path)
{
    const auto readable = [](TFileKind kind) { return kind == TFileKind::Regular || IsStream(kind); };
    try {
        // Looked at first, so that only a stream is opened in a way that waits.
        const TFileKind kind = FinalStatus(path).Kind;
        if (!readable(kind))
            Fail("Unable to open", path, NoFileReason(kind));
        TFileHandle file =
            IsStream(kind) ? TFileHandle::OpenStream(path) : TFileHandle::Open(path, TFileHandle::TAccess::Read);
        const TFileStatus status = file.Status();
        if (!readable(status.Kind))
            Fail("Unable to open", path, NoFileReason(status.Kind));
        return TOpened{std::move(file), status};
    } catch (const TSystemError& error) {
        Fail("Unable to open", path, error.what());
    }
}

// All of a stream, whose size nobody knows before its end; one byte past the limit is enough to
// refuse it.
[[nodiscard]] Bytes ReadStream(const TFileHandle& stream, const fs::path& path, std::size_t limit)
{
    Bytes bytes;
    try {
        for (;;) {
            const std::size_t had = bytes.size();
            const std::size_t piece = std::min(kReadPiece, limit + 1 - had);
            bytes.resize(had + piece);
            const std::size_t read = stream.ReadUpTo(std::span(bytes).subspan(had));
            bytes.resize(had + read);
            if (bytes.size() > limit)
                FailLarger(path, limit);
            if (read < piece)
                return bytes;
        }
    } catch (const TSystemError& error) {
        Fail("Unable to read", path, error.what());
    }
}

// The leading lines of an opened file or stream, read no further than they end.
[[nodiscard]] std::string LeadingLinesOf(const TFileHandle& file, const fs::path& path, TLinesNeeded needed)
{
    TLeadingLines lines(needed);
    Bytes piece(kReadPiece);
    // A piece that is not full ends the file.
    try {
        for (bool more = true; more;) {
            const std::size_t read = file.ReadUpTo(piece);
            more = lines.Add(std::string_view(reinterpret_cast<const char*>(piece.data()), read)) && read == piece.size();
        }
    } catch (const TSystemError& error) {
        Fail("Unable to read", path, error.what());
    }
    return lines.Text();
}

// The whole of an opened regular file; more than `limit` bytes is an error.
[[nodiscard]] Bytes ReadOpened(const TOpened& opened, const fs::path& path, std::size_t limit,
                               TFileIdentity* identity)
{
    const TFileStatus& status = opened.Status;
    if (status.Size > limit)
        FailLarger(path, limit);
    try {
        Bytes bytes(static_cast<std::size_t>(status.Size));
        if (opened.File.ReadUpTo(bytes) != bytes.size())
            Fail("Unable to read", path, "it became shorter while it was read");
        if (identity)
            *identity = status.Identity;
        return bytes;
    } catch (const TSystemError& error) {
        Fail("Unable to read", path, error.what());
    }
}

// The whole file, opened with the given access; nullopt when no regular file is there (missing, a
// folder). Throws IoError when it cannot be asked about, opened so or read.
[[nodiscard]] std::optional<Bytes> ReadIfFile(const fs::path& path, TFileHandle::TAccess access,
                                              std::size_t limit = kCodeFileReadLimit,
                                              TFileIdentity* identity = nullptr)
{
    const std::optional<TOpened> opened = OpenRegularOrFail(path, access);
    if (!opened)
        return std::nullopt;
    return ReadOpened(*opened, path, limit, identity);
}

// What a replacement of `path` replaces: the file its links finally name, which is a regular file
// this process may write, or nothing.
struct TTarget {
    fs::path Final;
    TFileStatus Status;
};

[[nodiscard]] TTarget ResolveTarget(const fs::path& path)
{
    TTarget target{path, {}};
    try {
        for (int links = 0;; ++links) {
            target.Status = LinkStatus(target.Final);
            if (target.Status.Kind == TFileKind::Missing && links > 0)
                throw IoError("Unable to write through the link " + Quoted(path) + ": what it points to, " +
                              Quoted(target.Final) + ", does not exist");
            if (target.Status.Kind != TFileKind::Link)
                break;
            if (links == kMaxLinks)
                Fail("Unable to replace", path, ReasonOf(ELOOP));
            const fs::path text = LinkText(target.Final);
            target.Final = text.is_absolute() ? text : target.Final.parent_path() / text;
        }
    } catch (const TSystemError& error) {
        Fail("Unable to replace", path, error.what());
    }
    if (target.Status.Kind == TFileKind::Missing)
        return target;
    if (target.Status.Kind != TFileKind::Regular)
        Fail("Unable to replace", path, NoFileReason(target.Status.Kind));
    try {
        // Renaming over a file the user made read-only would defeat that protection.
        RequireWritable(target.Final);
    } catch (const TSystemError& error) {
        Fail("Unable to write", path, error.what());
    }
    return target;
}

// The start of every temporary's name for this target: the target's name and kTemporaryMark, or for a
// name too long to take them, kTemporaryMark and a digest of the name, so that it stays within the
// longest name the system takes and is still found again.
[[nodiscard]] std::string TemporaryPrefix(const fs::path& final)
{
    const std::string name = PathText(final.filename());
    if (final.filename().native().size() + kTemporaryMark.size() + kRandomLetters + kTemporaryEnd.size() <= kNameMax)
        return name + std::string(kTemporaryMark);
    std::uint32_t digest = 2166136261u; // FNV-1a
    for (const char c : name)
        digest = (digest ^ static_cast<std::uint8_t>(c)) * 16777619u;
    static constexpr std::string_view kHex = "0123456789abcdef";
    std::string prefix(kTemporaryMark);
    for (int shift = 28; shift >= 0; shift -= 4)
        prefix += kHex[(digest >> shift) & 0xf];
    return prefix + "-";
}

[[nodiscard]] fs::path TemporaryName(const fs::path& final, std::random_device& random)
{
    std::string letters;
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    for (std::size_t i = 0; i < kRandomLetters; ++i)
        letters += kLetters[pick(random)];
    const std::string name = TemporaryPrefix(final) + letters + std::string(kTemporaryEnd);
    return fs::path(std::u8string(name.begin(), name.end()));
}

// A name TemporaryName made for this target.
[[nodiscard]] bool IsTemporaryOf(const fs::path& name, const fs::path& final)
{
    const std::string text = PathText(name);
    const std::string start = TemporaryPrefix(final);
    if (text.size() != start.size() + kRandomLetters + kTemporaryEnd.size() || !text.starts_with(start) ||
        !text.ends_with(kTemporaryEnd))
        return false;
    const std::string_view random = std::string_view(text).substr(start.size(), kRandomLetters);
    return std::all_of(random.begin(), random.end(), [](char c) { return kLetters.find(c) != std::string_view::npos; });
}

// A killed run leaves its temporaries; the next replacement of the same target takes them away.
// Only a help: what cannot be removed stays.
void RemoveOlderTemporaries(const fs::path& final)
{
    const fs::path folder = FolderOf(final);
    try {
        const std::string start = TemporaryPrefix(final);
        for (const fs::path& name : NamesStartingWith(folder, fs::path(std::u8string(start.begin(), start.end())))) {
            try {
                if (IsTemporaryOf(name, final) && LinkStatus(folder / name).Kind == TFileKind::Regular)
                    RemoveFile(folder / name);
            } catch (const TSystemError&) {
            }
        }
    } catch (const TSystemError&) {
    }
}

void RemoveQuietly(const fs::path& path)
{
    try {
        RemoveFile(path);
    } catch (const TSystemError&) {
    }
}

} // namespace

std::string PathText(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> ReadFileBytes(const fs::path& path, std::size_t limit)
{
    std::optional<Bytes> bytes = ReadIfFile(path, TFileHandle::TAccess::Read, limit);
    if (!bytes)
        throw IoError(UnableToOpenText(path));
    return std::move(*bytes);
}

std::optional<std::vector<std::uint8_t>> ReadFileIfThere(const fs::path& path, TFileIdentity* identity)
{
    return ReadIfFile(path, TFileHandle::TAccess::Read, kCodeFileReadLimit, identity);
}

std::vector<std::uint8_t> ReadFileStart(const fs::path& path, std::size_t length)
{
    const std::optional<TOpened> opened = OpenRegularOrFail(path, TFileHandle::TAccess::Read);
    if (!opened)
        throw IoError(UnableToOpenText(path));
    Bytes bytes(length);
    try {
        bytes.resize(opened->File.ReadUpTo(bytes));
    } catch (const TSystemError& error) {
        Fail("Unable to read", path, error.what());
    }
    return bytes;
}

std::optional<std::vector<std::uint8_t>> TryReadFileBytes(const fs::path& path, std::size_t limit)
{
    const std::optional<TOpened> opened = OpenRegularIfAble(path);
    if (!opened)
        return std::nullopt;
    return ReadOpened(*opened, path, limit, nullptr);
}

std::optional<std::string> TryReadLeadingLines(const fs::path& path, TLinesNeeded needed)
{
    const std::optional<TOpened> opened = OpenRegularIfAble(path);
    if (!opened)
        return std::nullopt;
    return LeadingLinesOf(opened->File, path, needed);
}

std::vector<std::uint8_t> ReadInputFile(const fs::path& path, std::size_t limit)
{
    const TOpened opened = OpenInput(path);
    if (opened.Status.Kind == TFileKind::Regular)
        return ReadOpened(opened, path, limit, nullptr);
    return ReadStream(opened.File, path, limit);
}

std::string ReadInputLeadingLines(const fs::path& path, TLinesNeeded needed)
{
    return LeadingLinesOf(OpenInput(path).File, path, needed);
}

void RequireFileOrNothing(const fs::path& path)
{
    try {
        const TFileKind kind = FinalStatus(path).Kind;
        if (kind != TFileKind::Regular && kind != TFileKind::Missing)
            Fail("Unable to open", path, NoFileReason(kind));
        if (kind == TFileKind::Missing && LinkStatus(path).Kind == TFileKind::Link)
            Fail("Unable to open", path, "it is a link to " + Quoted(LinkText(path)) + ", which does not exist");
    } catch (const TSystemError& error) {
        Fail("Unable to open", path, error.what());
    }
}

std::string UnableToOpenText(const fs::path& path)
{
    try {
        const TFileStatus status = FinalStatus(path);
        // A regular file here went or changed kind since the caller looked.
        return Text("Unable to open", path, NoFileReason(status.Kind == TFileKind::Regular ? TFileKind::Missing : status.Kind));
    } catch (const TSystemError& error) {
        return Text("Unable to open", path, error.what());
    }
}

namespace {

// What an attribute is called in a message.
[[nodiscard]] std::string AttributeText(const TAttribute& attribute)
{
    return attribute.Name == kAccessAcl ? std::string("ACL") : "extended attribute \"" + attribute.Name + "\"";
}

// A new file beside `final` holding `bytes`, given the owner, group, extended attributes and mode of
// `like` (the file it replaces, or nullopt for the mode a new file gets), its path and what it is;
// left open with its writing to the disk begun, for FinishWriting. Any failure removes it and throws
// IoError naming `target`.
struct TWritten {
    fs::path Path;
    TFileIdentity Identity;
    std::unique_ptr<TFileHandle> File;
};

[[noreturn]] void FailWriting(TWritten& written, const fs::path& target, bool replacing, const std::string& what,
                              const std::string& after, const TSystemError& error)
{
    // Closed first: Windows removes no file that is still open.
    written.File.reset();
    RemoveQuietly(written.Path);
    const std::string kept = replacing ? "; it is left as it was" : "";
    throw IoError(what + " " + Quoted(target) + after + ": " + error.what() + kept);
}

[[nodiscard]] TWritten WriteBeside(const fs::path& target, const fs::path& final, std::span<const std::uint8_t> bytes,
                                   const std::optional<TFileStatus>& like)
{
    static std::random_device random;
    TWritten written;
    for (int attempt = 0; !written.File; ++attempt) {
        written.Path = FolderOf(final) / TemporaryName(final, random);
        try {
            written.File = std::make_unique<TFileHandle>(TFileHandle::CreateNew(written.Path));
        } catch (const TSystemError& error) {
            if (error.Kind == TErrorKind::Exists && attempt < 100)
                continue;
            if (error.Kind == TErrorKind::Refused)
                throw NoNewFileError(Text("Unable to create", target, error.what()), final, error.what());
            Fail("Unable to create", target, error.what());
        }
    }
    TFileHandle& file = *written.File;
    std::string step = "Unable to write";
    try {
        file.WriteAll(bytes);
        step = "Unable to keep the permissions of";
        if (like) {
            file.TakeOwner(*like);
            // Before the mode: setting an ACL sets the group bits from its mask, which the old mode
            // then sets back to the mask it had.
            step = "Unable to read the extended attributes of";
            for (const TAttribute& attribute : ExtendedAttributes(final)) {
                step = "Unable to keep the " + AttributeText(attribute) + " of";
                file.SetAttribute(attribute);
            }
            step = "Unable to keep the permissions of";
            file.SetMode(like->Mode);
        } else {
            file.SetMode(NewFileMode());
        }
        step = "Unable to write";
        written.Identity = file.Status().Identity;
        // Begun now, so that the flushes of several new files wait for the disk together.
        file.StartFlush();
    } catch (const TSystemError& error) {
        FailWriting(written, target, like.has_value(), step, "", error);
    }
    return written;
}

// The new file flushed to the disk and closed.
void FinishWriting(TWritten& written, const fs::path& target, bool replacing)
{
    try {
        written.File->Flush();
    } catch (const TSystemError& error) {
        FailWriting(written, target, replacing, "Unable to flush", " to the disk", error);
    }
    try {
        written.File->Close();
    } catch (const TSystemError& error) {
        FailWriting(written, target, replacing, "Unable to write", "", error);
    }
    written.File.reset();
}

} // namespace

TPendingFile::TPendingFile(fs::path target, std::span<const std::uint8_t> bytes, std::optional<TFileIdentity> readAs)
    : target_(std::move(target))
{
    const TTarget resolved = ResolveTarget(target_);
    final_ = resolved.Final;
    if (resolved.Status.Kind == TFileKind::Regular) {
        replacing_ = resolved.Status.Identity;
        names_ = resolved.Status.Links;
    }
    if (readAs && replacing_ != readAs)
        Fail("Unable to replace", target_, "it is no longer the file that was read; nothing was written");
    TWritten written = WriteBeside(target_, final_, bytes, replacing_ ? std::optional(resolved.Status) : std::nullopt);
    temporary_ = written.Path;
    written_ = written.Identity;
    open_ = std::move(written.File);
}

void TPendingFile::Flush()
{
    if (!open_)
        return;
    TWritten written{temporary_, written_, std::move(open_)};
    try {
        FinishWriting(written, target_, replacing_.has_value());
    } catch (const IoError&) {
        temporary_.clear();
        throw;
    }
}

TPendingFile::~TPendingFile()
{
    // Closed first: Windows removes no file that is still open.
    open_.reset();
    if (committed_)
        return;
    if (!temporary_.empty())
        RemoveQuietly(temporary_);
    DropKept();
}

fs::path TPendingFile::Folder() const
{
    return FolderOf(final_);
}

void TPendingFile::RequireUnchanged() const
{
    try {
        const TFileStatus now = LinkStatus(final_);
        const bool same = replacing_ ? now.Kind == TFileKind::Regular && now.Identity == *replacing_
                                     : now.Kind == TFileKind::Missing;
        if (!same)
            Fail("Unable to replace", target_,
                 "it is no longer the file that was there when its replacement began; nothing was written");
    } catch (const TSystemError& error) {
        Fail("Unable to replace", target_, error.what());
    }
}

void TPendingFile::KeepOld()
{
    if (!replacing_)
        return;
    static std::random_device random;
    try {
        for (int attempt = 0;; ++attempt) {
            const fs::path kept = FolderOf(final_) / TemporaryName(final_, random);
            try {
                MakeLink(final_, kept);
                kept_ = kept;
                return;
            } catch (const TSystemError& error) {
                if (error.Kind == TErrorKind::Exists && attempt < 100)
                    continue;
                if (error.Kind == TErrorKind::Missing)
                    throw;
                break;
            }
        }
    } catch (const TSystemError& error) {
        Fail("Unable to keep a copy of", target_, error.what() + std::string("; it is left as it was"));
    }
    // No hard link here (a file system without them, a file this user may not link): a copy.
    const std::optional<TOpened> old = OpenRegularOrFail(final_, TFileHandle::TAccess::Read);
    if (!old || old->Status.Identity != *replacing_)
        Fail("Unable to replace", target_,
             "it is no longer the file that was there when its replacement began; nothing was written");
    const Bytes bytes = ReadOpened(*old, target_, old->Status.Size, nullptr);
    TWritten copy = WriteBeside(target_, final_, bytes, old->Status);
    FinishWriting(copy, target_, true);
    kept_ = copy.Path;
}

void TPendingFile::MoveIntoPlace()
{
    Flush();
    RequireUnchanged();
    try {
        RenameOver(temporary_, final_);
    } catch (const TSystemError& error) {
        Fail("Unable to replace", target_, error.what());
    }
    committed_ = true;
}

void TPendingFile::PutBack()
{
    try {
        if (kept_.empty())
            RemoveFile(final_);
        else
            RenameOver(kept_, final_);
        kept_.clear();
    } catch (const TSystemError& error) {
        Fail("Unable to put back the old", target_, error.what());
    }
}

void TPendingFile::DropKept()
{
    if (!kept_.empty())
        RemoveQuietly(std::exchange(kept_, fs::path()));
}

void TPendingFile::RemoveOlderTemporaries() const
{
    kalivo::RemoveOlderTemporaries(final_);
}

void TPendingFile::Settle()
{
    RemoveOlderTemporaries();
    try {
        FlushFolder(FolderOf(final_));
    } catch (const TSystemError& error) {
        Fail("Unable to flush the folder of", target_,
             error.what() + std::string("; the file is replaced, but a power cut may still undo that"));
    }
}

void TPendingFile::Commit()
{
    MoveIntoPlace();
    Settle();
}

std::optional<std::string> SplitLinksLine(const fs::path& target, unsigned names, unsigned replaced)
{
    if (names <= replaced)
        return std::nullopt;
    const unsigned others = names - replaced;
    return "[i] " + Quoted(target) + " was one of " + std::to_string(names) + " names of a file: " +
           (others == 1 ? std::string("the other name keeps") : std::to_string(others) + " other names keep") +
           " its old bytes";
}

TWriteFaultForTests::TWriteFaultForTests(std::size_t bytes)
{
    SetFileCallHookForTests([budget = bytes](TFileCall call, std::size_t& count) mutable {
        // A used-up budget refuses creation, as a read-only folder does.
        if (call == TFileCall::Create && budget == 0)
            return EACCES;
        if (call != TFileCall::Write)
            return 0;
        if (budget == 0)
            return ENOSPC;
        count = std::min(count, budget);
        budget -= count;
        return 0;
    });
}

TWriteFaultForTests::~TWriteFaultForTests()
{
    SetFileCallHookForTests({});
}

void ReplaceFile(const fs::path& path, std::span<const std::uint8_t> bytes, std::optional<TFileIdentity> readAs)
{
    const TWriteLock lock({path}, {});
    TPendingFile file(path, bytes, readAs);
    file.Commit();
}

void ReplaceFile(const fs::path& path, const std::string& text)
{
    ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> ReadWristappFile(const fs::path& path, TFileIdentity* identity)
{
    return ReadIfFile(path, TFileHandle::TAccess::ReadWrite, kCodeFileReadLimit, identity);
}

std::string FolderClosedLine(const NoNewFileError& error)
{
    std::error_code ec;
    return kLogFolderClosedBefore + PathText(fs::absolute(error.File, ec).parent_path()) + kLogFolderClosedAfter +
           ": " + error.Reason;
}

bool ReplaceWristapp(const fs::path& path, std::span<const std::uint8_t> bytes, const LogSink& log,
                     std::optional<TFileIdentity> readAs)
{
    try {
        TPendingFile file(path, bytes, readAs);
        file.Commit();
        if (const auto line = SplitLinksLine(path, file.NamesReplaced(), 1))
            log(*line);
        return true;
    } catch (const NoNewFileError& error) {
        log(FolderClosedLine(error));
        return false;
    }
}

TWristappContents ReadWristapp(const fs::path& path)
{
    return ReadWristapp(ReadWristappFile(path).value_or(Bytes()));
}

} // namespace kalivo
