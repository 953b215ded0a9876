#pragma once

// One writer at a time. Every operation that replaces files holds the lock of their folders from
// its first read to its last replacement, so that two writers, in one process or in two, never
// interleave: each reads what the other finished. The lock is the system's lock of a lock file,
// ".kalivo-lock", in each folder (an open file description lock, F_OFD_SETLK; LockFileEx on
// Windows), which the system lets go when its holder dies, so no stale lock outlives a killed run;
// the file itself is removed when the lock is let go.

#include "wristapp/FileHandle.h"
#include "wristapp/FileIo.h"

#include <chrono>
#include <filesystem>
#include <vector>

namespace kalivo {

inline constexpr const char* kLockFileName = ".kalivo-lock";
// How long a writer waits for another before it gives up.
inline constexpr std::chrono::seconds kLockWait{5};

class TWriteLock {
public:
    // Locks the folders of the targets (links followed), in one order for every writer, and then
    // finishes a Write that a kill cut short in any of them (see WriteJournal.h). Waits up to
    // kLockWait for another writer, saying so once through `log`, then throws IoError naming the
    // target. A folder that takes no new file needs no lock: no writer can replace anything there.
    TWriteLock(const std::vector<std::filesystem::path>& targets, const LogSink& log);
    TWriteLock(const TWriteLock&) = delete;
    TWriteLock& operator=(const TWriteLock&) = delete;
    ~TWriteLock();

    // Locks the folder of one more target, without finishing anything there; nothing when it is held
    // already.
    void Extend(const std::filesystem::path& target, const LogSink& log);

private:
    void Release();

    struct THeld {
        TFileIdentity Folder;
        std::filesystem::path File;
        TFileHandle Handle;
    };

    std::vector<THeld> held_;
};

// The folder that replacing `target` writes into: its links followed, absolute.
[[nodiscard]] std::filesystem::path ReplacedFolder(const std::filesystem::path& target);

} // namespace kalivo
