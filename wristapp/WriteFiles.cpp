#include "wristapp/WriteFiles.h"

#include "wristapp/FileTransaction.h"
#include "wristapp/Generation.h"

#include <functional>
#include <string>
#include <system_error>

namespace kalivo {
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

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

} // namespace

TWriteOutcome WriteWristapp(const fs::path& appDir, const std::vector<int>& watchOrder,
                            const std::optional<fs::path>& wristapp, const TWristappPatch& patch, const LogSink& log)
{
    TWriteInput input;
    input.WatchOrder = watchOrder;
    input.Patch = patch;
    const fs::path codeFile = appDir / kCodeFileName;
    std::optional<TFileIdentity> wristappRead;
    // Without a watch, Write stops before it reads anything.
    if (!watchOrder.empty()) {
        const fs::path templates = appDir / kTemplateFolder;
        input.ParameterTemplate = ReadInput(templates / kParameterFileName, [&] {
            // The record and no further: the template's other bytes are never used.
            return ReadFileStart(templates / kParameterFileName, kParameterRecordSize);
        });
        input.CodeTemplate = ReadInput(templates / kCodeFileName, [&] { return ReadFileBytes(templates / kCodeFileName); });
        if (wristapp && IsNewCodeFile(*wristapp, codeFile)) {
            input.Target = TPatchTarget::NewCodeFile;
        } else if (wristapp) {
            bool gone = false;
            input.Wristapp = ReadInput(*wristapp, [&] {
                TFileIdentity identity;
                std::optional<Bytes> bytes = ReadWristappFile(*wristapp, &identity);
                gone = !bytes;
                if (bytes)
                    wristappRead = identity;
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
    // All files or none: a wristapp that cannot be read or replaced keeps the pair as it was too.
    if (input.Target != TPatchTarget::None && result.WristappFailure)
        throw IoError(*result.WristappFailure);
    TFileTransaction transaction(appDir);
    transaction.Add(appDir / kParameterFileName, result.Parameters);
    transaction.Add(codeFile, result.Code);
    if (result.Wristapp) {
        try {
            transaction.Add(*wristapp, *result.Wristapp, wristappRead);
        } catch (const NoNewFileError& error) {
            log(FolderClosedLine(error));
            throw;
        }
    }
    const std::vector<std::string> splitLines = transaction.Commit();
    LogAll(result.WrittenLines, log);
    LogAll(splitLines, log);
    if (input.Target == TPatchTarget::None)
        return TWriteOutcome::NotPatched;
    LogAll(result.PatchLines, log);
    // A gone wristapp's only line says so; any other line is a patched block.
    const bool patched = input.Target != TPatchTarget::Gone && !result.PatchLines.empty();
    return patched ? TWriteOutcome::Done : TWriteOutcome::WristappUnchanged;
}

std::vector<fs::path> WriteTargets(const fs::path& appDir, const std::optional<fs::path>& wristapp)
{
    std::vector<fs::path> targets{appDir / kParameterFileName, appDir / kCodeFileName};
    if (wristapp)
        targets.push_back(*wristapp);
    return targets;
}

} // namespace kalivo
