#pragma once

// Several files replaced together, all or none: Write's parameter file, code file and wristapp.

#include "wristapp/FileIo.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kalivo {

// Some files renamed into place could not be put back: each file of the transaction holds either
// its old or its new bytes, as Lines say, one a file. The journal stays, for the next writer to
// undo what is left.
class TPutBackError : public IoError {
public:
    TPutBackError(const std::string& what, std::vector<std::string> lines) : IoError(what), Lines(std::move(lines)) {}
    std::vector<std::string> Lines;
};

class TFileTransaction {
public:
    // The journal goes into `journalFolder`, which the caller holds locked with every target's.
    explicit TFileTransaction(std::filesystem::path journalFolder);

    // Prepares one more file (see TPendingFile); throws as its constructor does, nothing replaced.
    void Add(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
             std::optional<TFileIdentity> readAs = std::nullopt);

    // Checks that every target is still what it was, keeps a copy of each old file, writes the
    // journal, then renames every file into place and flushes their folders. When a step fails, the
    // files renamed so far are put back and IoError says what failed, nothing changed; when putting
    // back fails too, TPutBackError. Returns the "[i] " lines of hard links split by the replacement.
    [[nodiscard]] std::vector<std::string> Commit();

private:
    [[noreturn]] void PutBack(std::size_t renamed, const std::string& failure);
    [[nodiscard]] std::vector<std::filesystem::path> Folders() const;
    void WriteJournal();
    void RemoveJournal() const;

    std::filesystem::path journal_;
    bool journalWritten_ = false;
    std::vector<std::unique_ptr<TPendingFile>> files_;
};

} // namespace kalivo
