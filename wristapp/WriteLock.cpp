#include "wristapp/WriteLock.h"

#include "wristapp/WriteJournal.h"

#include <algorithm>
#include <thread>

namespace kalivo {
namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kPoll{10};

[[nodiscard]] bool SameFile(const TFileIdentity& a, const TFileIdentity& b)
{
    return a.Device == b.Device && a.Index == b.Index;
}

// Whether nothing is at the path, so that a refused create means the folder takes no new file.
[[nodiscard]] bool NothingAt(const fs::path& path)
{
    try {
        return LinkStatus(path).Kind == TFileKind::Missing;
    } catch (const TSystemError&) {
        return false;
    }
}

} // namespace

fs::path ReplacedFolder(const fs::path& target)
{
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (ec)
        resolved = fs::absolute(target, ec).lexically_normal();
    return resolved.parent_path();
}

TWriteLock::TWriteLock(const std::vector<fs::path>& targets, const LogSink& log)
{
    std::vector<std::pair<fs::path, fs::path>> folders; // each folder with the first target in it
    for (const fs::path& target : targets) {
        const fs::path folder = ReplacedFolder(target);
        if (std::none_of(folders.begin(), folders.end(), [&](const auto& entry) { return entry.first == folder; }))
            folders.emplace_back(folder, target);
    }
    std::sort(folders.begin(), folders.end());
    try {
        for (const auto& [folder, target] : folders)
            Extend(target, log);
        for (const auto& [folder, target] : folders) {
            try {
                FinishInterruptedWrite(folder, log, *this);
            } catch (const IoError& error) {
                throw IoError("Unable to replace \"" + PathText(target) + "\": " + error.what());
            }
        }
    } catch (...) {
        Release();
        throw;
    }
}

void TWriteLock::Extend(const fs::path& target, const LogSink& log)
{
    const fs::path folder = ReplacedFolder(target);
    if (std::any_of(held_.begin(), held_.end(), [&](const THeld& held) { return held.Folder == folder; }))
        return;
    const fs::path file = folder / kLockFileName;
    const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
    bool said = false;
    for (;;) {
        try {
            TFileHandle handle = TFileHandle::OpenLockFile(file);
            if (handle.TryLock()) {
                // A lock file removed by the writer before, while this one waited for it, locks nothing.
                const TFileStatus there = LinkStatus(file);
                if (there.Kind == TFileKind::Regular && SameFile(there.Identity, handle.Status().Identity)) {
                    held_.push_back({folder, file, std::move(handle)});
                    return;
                }
                // Held, so any lock file there now is another writer's to come.
                if (there.Kind != TFileKind::Regular && there.Kind != TFileKind::Missing)
                    throw TSystemError(TErrorKind::Other, "it is not a regular file");
            }
        } catch (const TSystemError& error) {
            // A folder that is missing or takes no new file: nothing is replaced there.
            if (error.Kind == TErrorKind::Missing || (error.Kind == TErrorKind::Refused && NothingAt(file)))
                return;
            if (error.Kind != TErrorKind::Refused)
                throw IoError("Unable to replace \"" + PathText(target) + "\": its lock \"" + PathText(file) +
                              "\" cannot be taken: " + error.what() + "; nothing was written");
        }
        if (std::chrono::steady_clock::now() >= giveUp)
            throw IoError("Unable to replace \"" + PathText(target) + "\": another writer has held it for more than " +
                          std::to_string(kLockWait.count()) + " seconds; nothing was written");
        if (!said && log)
            log("[i] Waiting for another writer of \"" + PathText(target) + "\" to finish...");
        said = true;
        std::this_thread::sleep_for(kPoll);
    }
}

TWriteLock::~TWriteLock()
{
    Release();
}

void TWriteLock::Release()
{
    // Removed while still locked, so that a writer waiting for it sees it gone and makes a new one.
    for (THeld& held : held_) {
        try {
            RemoveLockFile(held.File);
        } catch (const TSystemError&) {
        }
    }
    held_.clear();
}

} // namespace kalivo
