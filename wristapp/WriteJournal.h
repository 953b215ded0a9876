#pragma once

// The journal of a Write that replaces several files together. It is written and flushed beside
// them, in the app folder, after every new file and every copy of an old one is on the disk and
// before the first rename, and removed after the last: a journal found there later belongs to a
// Write that a kill or a power cut stopped between its renames, which the next writer of that
// folder undoes from the kept copies before it does anything else. Nothing else makes or leaves
// one. It is text, one line each:
//
//     kalivo-journal 1
//     file<TAB>TARGET<TAB>TEMPORARY<TAB>KEPT<TAB>DEVICE:INDEX
//     ...
//     end
//
// TARGET is the absolute path of a file replaced (its links followed), TEMPORARY the name of its new
// file in the same folder until it is renamed over TARGET, KEPT the name of the copy of the old
// file there ("-" when there was none), and DEVICE:INDEX which file the new one is, so that only
// that file is ever taken away again. Bytes below 0x20, "%" and 0x7f in the names are written as
// "%XX".

#include "wristapp/FileIo.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalivo {

class TWriteLock;

inline constexpr const char* kJournalFileName = ".kalivo-journal";

struct TJournalEntry {
    std::filesystem::path Target;
    std::filesystem::path Temporary; // a name in the target's folder
    std::filesystem::path Kept;      // a name there, empty when nothing was replaced
    std::uint64_t Device = 0;
    std::uint64_t Index = 0;

    friend bool operator==(const TJournalEntry&, const TJournalEntry&) = default;
};

[[nodiscard]] std::string FormatJournal(const std::vector<TJournalEntry>& entries);
// Nullopt for a journal that is not complete: it was cut before it was flushed, so before any rename.
[[nodiscard]] std::optional<std::vector<TJournalEntry>> ParseJournal(std::string_view text);

// Undoes the Write whose journal is in `folder`, if there is one: every file it renamed gets its kept
// copy back (a new one is removed), its other files are removed, and then the journal; a "[i] " line
// says so. The folders of its files are locked through `lock` first. Throws IoError when it cannot.
void FinishInterruptedWrite(const std::filesystem::path& folder, const LogSink& log, TWriteLock& lock);

} // namespace kalivo
