#include "wristapp/WriteLock.h"

#include "wristapp/WriteJournal.h"

#include <algorithm>
#include <thread>

namespace kalivo {
namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kPoll{10};
// As many links as the system itself follows before it calls them a loop.
constexpr int kMaxLinks = 40;

[[nodiscard]] bool SameFile(const TFileIdentity& a, const TFileIdentity& b)
{
    return a.Device == b.Device && a.Index == b.Index;
}

// The folder as it is on its device; nullopt when it is not there.
[[nodiscard]] std::optional<TFileIdentity> FolderIdentity(const fs::path& folder)
{
    const TFileStatus status = FinalStatus(folder);
    if (status.Kind == TFileKind::Missing)
        return std::nullopt;
    return status.Identity;
}

[[noreturn]] void FailToLock(const fs::path& target, const std::string& reason)
{
    throw IoError("Unable to replace \"" + PathText(target) + "\": its folder cannot be locked: " + reason +
                  "; nothing was written");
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
    // The links of the name itself followed, as the replacement follows them; a loop leaves the
    // last name reached, whose replacement then fails with the reason.
    fs::path final = target;
    for (int links = 0; links < kMaxLinks && LinkStatus(final).Kind == TFileKind::Link; ++links) {
        const fs::path text = LinkText(final);
        final = text.is_absolute() ? text : final.parent_path() / text;
    }
    std::error_code ec;
    const fs::path absolute = fs::absolute(final, ec);
    return (ec ? final : absolute).lexically_normal().parent_path();
}

TWriteLock::TWriteLock(const std::vector<fs::path>& targets, const LogSink& log)
{
    // Each folder once, by what it is rather than by its name, in one order for every writer.
    struct TFolder {
        TFileIdentity Identity;
        fs::path Path;
        fs::path Target; // the first target in it
    };
    std::vector<TFolder> folders;
    for (const fs::path& target : targets) {
        try {
            const fs::path path = ReplacedFolder(target);
            const std::optional<TFileIdentity> folder = FolderIdentity(path);
            if (folder && std::none_of(folders.begin(), folders.end(),
                                       [&](const TFolder& entry) { return SameFile(entry.Identity, *folder); }))
                folders.push_back({*folder, path, target});
        } catch (const TSystemError& error) {
            FailToLock(target, error.what());
        }
    }
    std::sort(folders.begin(), folders.end(), [](const TFolder& a, const TFolder& b) {
        return std::pair(a.Identity.Device, a.Identity.Index) < std::pair(b.Identity.Device, b.Identity.Index);
    });
    try {
        for (const TFolder& folder : folders)
            Extend(folder.Target, log);
        for (const TFolder& folder : folders) {
            try {
                FinishInterruptedWrite(folder.Path, log, *this);
            } catch (const IoError& error) {
                throw IoError("Unable to replace \"" + PathText(folder.Target) + "\": " + error.what());
            }
        }
    } catch (...) {
        Release();
        throw;
    }
}

void TWriteLock::Extend(const fs::path& target, const LogSink& log)
{
    fs::path folder;
    std::optional<TFileIdentity> identity;
    try {
        folder = ReplacedFolder(target);
        identity = FolderIdentity(folder);
    } catch (const TSystemError& error) {
        FailToLock(target, error.what());
    }
    // A missing folder takes no file: nothing is replaced there.
    if (!identity || std::any_of(held_.begin(), held_.end(), [&](const THeld& held) { return SameFile(held.Folder, *identity); }))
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
                    held_.push_back({*identity, file, std::move(handle)});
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
                FailToLock(target, "\"" + PathText(file) + "\": " + error.what());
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
