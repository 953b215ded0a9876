#include "wristapp/FileIo.h"

#include "wristapp/FileHandle.h"
#include "wristapp/Generation.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <system_error>

namespace kalivo {
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Pattern files are read in pieces of this size, however long they are.
constexpr std::size_t kReadPiece = 1 << 20;

constexpr const char* kLogFolderClosedBefore = "[!] The wristapp is not patched: its folder ";
constexpr const char* kLogFolderClosedAfter = " allows no new file beside it";

// Bytes TPendingFile may still write before it fails; nullopt outside the fault tests.
std::optional<std::size_t> writeBudget;

// How many of `size` bytes get written before the injected failure.
[[nodiscard]] std::size_t WritableBytes(std::size_t size)
{
    if (!writeBudget)
        return size;
    const std::size_t writable = std::min(size, *writeBudget);
    *writeBudget -= writable;
    return writable;
}

[[nodiscard]] std::string Quoted(const fs::path& path)
{
    return "\"" + PathText(path) + "\"";
}

[[noreturn]] void Fail(const std::string& what, const fs::path& path)
{
    throw IoError(what + " " + Quoted(path));
}

fs::path TemporaryBeside(const fs::path& target)
{
    static std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate += ".tmp" + std::to_string(random() % 1000000);
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec)
            return candidate;
    }
    Fail("Unable to create a temporary file for", target);
}

// The whole of an opened file when it is a regular one; more than `limit` bytes is an error.
[[nodiscard]] std::optional<Bytes> ReadOpened(const TFileHandle& file, const fs::path& path, std::size_t limit)
{
    const std::optional<std::uintmax_t> size = file.RegularFileSize();
    if (!size)
        return std::nullopt;
    if (*size > limit)
        throw IoError("Unable to read " + Quoted(path) + ": it is larger than " + std::to_string(limit) + " bytes");
    Bytes bytes(static_cast<std::size_t>(*size));
    if (file.ReadUpTo(bytes) != bytes.size())
        Fail("Unable to read", path);
    return bytes;
}

// The whole file, opened with the given access; nullopt when it is no regular file (missing, a
// folder). Throws IoError when it cannot be opened so or read.
[[nodiscard]] std::optional<Bytes> ReadIfFile(const fs::path& path, TFileHandle::TAccess access,
                                              std::size_t limit = kCodeFileReadLimit)
{
    const std::optional<TFileHandle> file = TFileHandle::Open(path, access);
    if (!file) {
        // Only a regular file that refuses to open is an error.
        if (!IsFile(path))
            return std::nullopt;
        Fail("Unable to open", path);
    }
    return ReadOpened(*file, path, limit);
}

// One of Write's inputs: its bytes, or the error met reading it.
[[nodiscard]] TInputFile ReadInput(const fs::path& path, const std::function<Bytes()>& read)
{
    TInputFile input;
    input.Name = PathText(path);
    try {
        input.Bytes = read();
    } catch (const IoError& error) {
        input.ReadError = error.what();
    }
    return input;
}

// The parameter template's record and no further: its other bytes are never used.
[[nodiscard]] Bytes ReadParameterTemplate(const fs::path& path)
{
    const std::optional<TFileHandle> file = TFileHandle::Open(path, TFileHandle::TAccess::Read);
    if (!file || !file->RegularFileSize())
        Fail("Unable to open", path);
    Bytes bytes(kParameterRecordSize);
    const std::optional<std::size_t> read = file->ReadUpTo(bytes);
    if (!read)
        Fail("Unable to read", path);
    bytes.resize(*read);
    return bytes;
}

// Whether the wristapp, once Write has renamed its new code file into place, is that file.
[[nodiscard]] bool IsNewCodeFile(const fs::path& wristapp, const fs::path& codeFile)
{
    std::error_code ec;
    // The usual case, the same name, needs no look at the file system's links.
    if (fs::absolute(wristapp, ec).lexically_normal() == fs::absolute(codeFile, ec).lexically_normal() && !ec)
        return true;
    const fs::path resolvedWristapp = fs::weakly_canonical(wristapp, ec);
    if (ec)
        return wristapp == codeFile;
    const fs::path resolvedCode = fs::weakly_canonical(codeFile, ec);
    return !ec && resolvedWristapp == resolvedCode;
}

void LogAll(const std::vector<std::string>& lines, const LogSink& log)
{
    for (const std::string& line : lines)
        log(line);
}

// Both files are complete on disk before either replaces its old version.
void WriteBoth(const fs::path& appDir, std::span<const std::uint8_t> parameters, std::span<const std::uint8_t> code)
{
    const fs::path parameterPath = appDir / kParameterFileName;
    const std::optional<Bytes> oldParameters = ReadIfFile(parameterPath, TFileHandle::TAccess::Read);
    TPendingFile parameterFile(parameterPath, parameters);
    TPendingFile codeFile(appDir / kCodeFileName, code);
    CommitPair(parameterFile, codeFile, oldParameters);
}

} // namespace

std::string PathText(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

bool IsFile(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::vector<std::uint8_t> ReadFileBytes(const fs::path& path, std::size_t limit)
{
    std::optional<Bytes> bytes = ReadIfFile(path, TFileHandle::TAccess::Read, limit);
    if (!bytes)
        Fail("Unable to open", path);
    return std::move(*bytes);
}

std::optional<std::vector<std::uint8_t>> TryReadFileBytes(const fs::path& path, std::size_t limit)
{
    const std::optional<TFileHandle> file = TFileHandle::Open(path, TFileHandle::TAccess::Read);
    if (!file)
        return std::nullopt;
    return ReadOpened(*file, path, limit);
}

std::optional<std::string> TryReadLeadingLines(const fs::path& path, TLinesNeeded needed)
{
    const std::optional<TFileHandle> file = TFileHandle::Open(path, TFileHandle::TAccess::Read);
    if (!file || !file->RegularFileSize())
        return std::nullopt;
    TLeadingLines lines(needed);
    Bytes piece(kReadPiece);
    // A piece that is not full ends the file.
    for (bool more = true; more;) {
        const std::optional<std::size_t> read = file->ReadUpTo(piece);
        if (!read)
            Fail("Unable to read", path);
        more = lines.Add(std::string_view(reinterpret_cast<const char*>(piece.data()), *read)) && *read == piece.size();
    }
    return lines.Text();
}

TPendingFile::TPendingFile(fs::path target, std::span<const std::uint8_t> bytes)
    : target_(std::move(target))
{
    std::error_code ec;
    fs::file_status status = fs::symlink_status(target_, ec);
    if (fs::is_symlink(status)) {
        target_ = fs::weakly_canonical(target_, ec);
        status = fs::status(target_, ec);
    }
    const bool replacing = fs::exists(status);
    if (replacing) {
        // Renaming over a file the user made read-only would defeat that protection.
        std::ofstream probe(target_, std::ios::binary | std::ios::app);
        if (!probe)
            Fail("Unable to write", target_);
    }
    temporary_ = TemporaryBeside(target_);
    {
        std::ofstream out;
        if (writeBudget != 0u) // a used-up fault budget refuses creation, as a read-only folder does
            out.open(temporary_, std::ios::binary | std::ios::trunc);
        if (!out.is_open())
            throw NoNewFileError("Unable to create " + Quoted(target_));
        const std::size_t writable = WritableBytes(bytes.size());
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(writable));
        out.close();
        if (!out || writable < bytes.size()) {
            fs::remove(temporary_, ec);
            Fail("Unable to write", target_);
        }
    }
    if (replacing)
        fs::permissions(temporary_, status.permissions(), ec);
}

TPendingFile::~TPendingFile()
{
    if (!committed_) {
        std::error_code ec;
        fs::remove(temporary_, ec);
    }
}

void TPendingFile::Commit()
{
    std::error_code ec;
    fs::rename(temporary_, target_, ec);
    if (ec)
        Fail("Unable to replace", target_);
    committed_ = true;
}

TWriteFaultForTests::TWriteFaultForTests(std::size_t bytes)
{
    writeBudget = bytes;
}

TWriteFaultForTests::~TWriteFaultForTests()
{
    writeBudget.reset();
}

void ReplaceFile(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    TPendingFile file(path, bytes);
    file.Commit();
}

void ReplaceFile(const fs::path& path, const std::string& text)
{
    ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void CommitPair(TPendingFile& first, TPendingFile& second, const std::optional<std::vector<std::uint8_t>>& firstOldBytes)
{
    first.Commit();
    try {
        second.Commit();
    } catch (const IoError& failure) {
        try {
            if (firstOldBytes) {
                ReplaceFile(first.Target(), *firstOldBytes);
            } else {
                std::error_code ec;
                fs::remove(first.Target(), ec);
                if (ec)
                    Fail("Unable to remove", first.Target());
            }
        } catch (const IoError& restore) {
            throw IoError(std::string(failure.what()) + "; " + restore.what());
        }
        throw;
    }
}

std::optional<std::vector<std::uint8_t>> ReadWristappFile(const fs::path& path)
{
    return ReadIfFile(path, TFileHandle::TAccess::ReadWrite);
}

bool ReplaceWristapp(const fs::path& path, std::span<const std::uint8_t> bytes, const LogSink& log)
{
    try {
        ReplaceFile(path, bytes);
        return true;
    } catch (const NoNewFileError&) {
        std::error_code ec;
        log(kLogFolderClosedBefore + PathText(fs::absolute(path, ec).parent_path()) + kLogFolderClosedAfter);
        return false;
    }
}

TDetectionResult DetectWristapp(const fs::path& candidate)
{
    return DetectWristapp(ReadWristappFile(candidate).value_or(Bytes()), PathText(candidate));
}

TWristappContents ReadWristapp(const fs::path& path)
{
    return ReadWristapp(ReadWristappFile(path).value_or(Bytes()));
}

void PatchWristapp(const fs::path& path, const TWristappPatch& patch, const LogSink& log)
{
    std::optional<Bytes> bytes = ReadWristappFile(path);
    if (!bytes) {
        log(WristappGoneLine(PathText(path)));
        return;
    }
    const std::vector<std::string> lines = PatchWristapp(*bytes, patch);
    if (!lines.empty() && ReplaceWristapp(path, *bytes, log))
        LogAll(lines, log);
}

TWriteOutcome WriteWristapp(const fs::path& appDir, const std::vector<int>& watchOrder,
                            const std::optional<fs::path>& wristapp, const TWristappPatch& patch, const LogSink& log)
{
    TWriteInput input;
    input.WatchOrder = watchOrder;
    input.Patch = patch;
    const fs::path codeFile = appDir / kCodeFileName;
    // Without a watch, Write stops before it reads anything.
    if (!watchOrder.empty()) {
        const fs::path templates = appDir / kTemplateFolder;
        input.ParameterTemplate = ReadInput(templates / kParameterFileName,
                                            [&] { return ReadParameterTemplate(templates / kParameterFileName); });
        input.CodeTemplate = ReadInput(templates / kCodeFileName, [&] { return ReadFileBytes(templates / kCodeFileName); });
        if (wristapp && IsNewCodeFile(*wristapp, codeFile)) {
            input.Target = TPatchTarget::NewCodeFile;
        } else if (wristapp) {
            bool gone = false;
            input.Wristapp = ReadInput(*wristapp, [&] {
                std::optional<Bytes> bytes = ReadWristappFile(*wristapp);
                gone = !bytes;
                return bytes.value_or(Bytes());
            });
            input.Target = gone ? TPatchTarget::Gone : TPatchTarget::Installed;
        }
    }

    const TWriteResult result = Write(input);
    LogAll(result.Lines, log);
    if (result.Failure)
        throw IoError(*result.Failure);
    if (!result.Generated)
        return TWriteOutcome::Stopped;
    WriteBoth(appDir, result.Parameters, result.Code);
    LogAll(result.WrittenLines, log);
    if (input.Target == TPatchTarget::None)
        return TWriteOutcome::NotPatched;
    if (result.WristappFailure)
        throw IoError(*result.WristappFailure);
    if (result.Wristapp && !ReplaceWristapp(*wristapp, *result.Wristapp, log))
        return TWriteOutcome::WristappUnchanged;
    LogAll(result.PatchLines, log);
    // A gone wristapp's only line says so; any other line is a patched block.
    const bool patched = input.Target != TPatchTarget::Gone && !result.PatchLines.empty();
    return patched ? TWriteOutcome::Done : TWriteOutcome::WristappUnchanged;
}

} // namespace kalivo
