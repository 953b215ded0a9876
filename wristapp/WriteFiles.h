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
    WristappUnchanged, // both files written; the wristapp given took no block: gone or in a folder
                       // that takes no new file (either logged with a "[!] " line), or holding none
    Done,              // both files written and at least one block of the wristapp patched
};

// Write with its files: the templates in appDir/Kalivo and the wristapp (nullopt: none was found)
// read once each, the new parameter and code files written into appDir, then the wristapp
// replaced by its patched bytes. Throws std::invalid_argument for a bad watch order, IoError for
// a file that cannot be read or written; every file written so far is then whole, the one that
// failed as it was.
[[nodiscard]] TWriteOutcome WriteWristapp(const std::filesystem::path& appDir, const std::vector<int>& watchOrder,
                                          const std::optional<std::filesystem::path>& wristapp,
                                          const TWristappPatch& patch, const LogSink& log);

} // namespace kalivo
