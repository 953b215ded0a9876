#pragma once

// Write with its files: what it reads, in the order it needs them, and the files it writes through
// the one durable replacement.

#include "wristapp/FileIo.h"
#include "wristapp/WristappFile.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace kalivo {

enum class TWriteOutcome {
    Stopped,           // stopped with a logged reason; nothing was written
    NotPatched,        // both files written; no wristapp was given to patch
    WristappUnchanged, // both files written; the wristapp given took no block: gone (logged with a
                       // "[!] " line) or holding none
    Done,              // both files written and at least one block of the wristapp patched
};

// Write with its files: the templates in appDir/Kalivo and the wristapp (nullopt: none was found)
// read once each, then the new parameter and code files and the patched wristapp replaced together
// (TFileTransaction), all of them or none. The caller holds a TWriteLock of WriteTargets from its
// first read of the wristapp on. Throws std::invalid_argument for a bad watch order, IoError for a
// file that cannot be read or written (a wristapp whose folder takes no new file also logs a "[!] "
// line): every file is then as it was, but after TPutBackError, whose lines say which holds what.
[[nodiscard]] TWriteOutcome WriteWristapp(const std::filesystem::path& appDir, const std::vector<int>& watchOrder,
                                          const std::optional<std::filesystem::path>& wristapp,
                                          const TWristappPatch& patch, const LogSink& log);

// The files a Write of appDir replaces, for the lock it holds.
[[nodiscard]] std::vector<std::filesystem::path> WriteTargets(const std::filesystem::path& appDir,
                                                              const std::optional<std::filesystem::path>& wristapp);

} // namespace kalivo
