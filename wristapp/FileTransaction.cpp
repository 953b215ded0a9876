/*
 * Replaces a set of prepared files as one unit, with the help of a journal on disk and a kept copy
 * of each old file. Add only collects the pending files; Commit then checks them, keeps the old
 * ones, writes the journal, renames, flushes, removes the journal and cleans up, in that order.
 * The journal is on the disk before the first rename and goes after the last, so an interrupted
 * run leaves a record to undo from. PutBack is the error exit for a failed rename or a failed
 * flush after it, and it ends in an exception.
 */
#include "wristapp/FileTransaction.h"

#include "wristapp/FileHandle.h"
#include "wristapp/WriteJournal.h"

#include <algorithm>

namespace kalivo {
namespace fs = std::filesystem;

namespace {

[[nodiscard]] std::string Quoted(const fs::path& path)
{
    return "\"" + PathText(path) + "\"";
}

} // namespace

TFileTransaction::TFileTransaction(fs::path journalFolder) : journal_(std::move(journalFolder) / kJournalFileName) {}

void TFileTransaction::Add(const fs::path& target, std::span<const std::uint8_t> bytes,
                           std::optional<TFileIdentity> readAs)
{
    // The pending file is built before the list grows, so a constructor that throws leaves files_
    // as it was.
    files_.push_back(std::make_unique<TPendingFile>(target, bytes, readAs));
}

std::vector<fs::path> TFileTransaction::Folders() const
{
    // The journal's folder comes first, so it is flushed even when no target lives there; each
    // further folder is listed once.
    std::vector<fs::path> folders{journal_.parent_path()};
    for (const auto& file : files_)
        if (std::find(folders.begin(), folders.end(), file->Folder()) == folders.end())
            folders.push_back(file->Folder());
    return folders;
}

void TFileTransaction::WriteJournal()
{
    std::vector<TJournalEntry> entries;
    // The target is stored as an absolute path, so that the entry does not depend on the working
    // directory of whoever reads it later.
    for (const auto& file : files_)
        entries.push_back({fs::absolute(file->Final()).lexically_normal(), file->Temporary().filename(), file->Kept().filename(),
                           file->NewFile().Device, file->NewFile().Index});
    const std::string text = FormatJournal(entries);
    const auto fail = [this](const std::string& reason) {
        // When CreateNew itself failed, the flag is still false and whatever lies at the journal's
        // path is left alone.
        if (journalWritten_)
            RemoveJournal();
        throw IoError("Unable to replace " + Quoted(files_.front()->Target()) + " and the files with it: their journal " +
                      Quoted(journal_) + " cannot be written: " + reason + "; nothing was written");
    };
    try {
        std::optional<TFileHandle> journal(TFileHandle::CreateNew(journal_));
        // Set before the first byte is written, so that a half-written journal is removed too.
        journalWritten_ = true;
        journal->WriteAll(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        journal->StartFlush();
        // The new files and the journal, whose writing to the disk has begun, are waited for together.
        try {
            for (const auto& file : files_)
                file->Flush();
        } catch (const IoError&) {
            // The handle is let go before the file under it is removed.
            journal.reset();
            RemoveJournal();
            throw;
        }
        journal->Flush();
        journal->Close();
        // The journal, the new files' names and the kept copies' reach the disk before any rename.
        for (const fs::path& folder : Folders())
            FlushFolder(folder);
    } catch (const TSystemError& error) {
        fail(error.what());
    }
}

void TFileTransaction::RemoveJournal() const
{
    try {
        // The callers are about to throw for an earlier failure, which an error from here must not
        // replace.
        RemoveFile(journal_);
    } catch (const TSystemError&) {
    }
}

std::vector<std::string> TFileTransaction::Commit()
{
    for (const auto& file : files_)
        file->RequireUnchanged();
    for (const auto& file : files_)
        file->KeepOld();
    WriteJournal();
    std::size_t renamed = 0;
    try {
        // On a throw, renamed is the index of the file that failed and so the count of those done:
        // if the third of three fails, it is 2, and PutBack undoes files 1 and 0.
        for (; renamed < files_.size(); ++renamed)
            files_[renamed]->MoveIntoPlace();
    } catch (const IoError& error) {
        PutBack(renamed, error.what());
    }
    try {
        // The other folders' renames are flushed while the journal still exists. Its own folder
        // waits until the journal is removed, so that one flush covers the removal as well.
        for (const fs::path& folder : Folders())
            if (folder != journal_.parent_path())
                FlushFolder(folder);
        RemoveFile(journal_);
        FlushFolder(journal_.parent_path());
    } catch (const TSystemError& error) {
        PutBack(files_.size(), "Unable to flush the folders of " + Quoted(files_.front()->Target()) + ": " + error.what());
    }
    std::vector<std::string> lines;
    for (const auto& file : files_) {
        // Kept copies can go only now, since PutBack may need them up to the last flush.
        file->DropKept();
        file->RemoveOlderTemporaries();
        const auto same = [&](const auto& other) { return other->Replacing() && other->Replacing() == file->Replacing(); };
        // Targets that were names of one old file share a single line, made at the first of them.
        // With two such targets, replaced is 2 and the second adds nothing.
        if (file->Replacing() && std::find_if(files_.begin(), files_.end(), same)->get() == file.get()) {
            const auto replaced = static_cast<unsigned>(std::count_if(files_.begin(), files_.end(), same));
            if (const auto line = SplitLinksLine(file->Target(), file->NamesReplaced(), replaced))
                lines.push_back(*line);
        }
    }
    return lines;
}

void TFileTransaction::PutBack(std::size_t renamed, const std::string& failure)
{
    std::string problems;
    std::vector<bool> isNew(files_.size(), false);
    for (std::size_t i = renamed; i-- > 0;) {
        try {
            files_[i]->PutBack();
        } catch (const IoError& error) {
            // A file that cannot be put back does not stop the loop; the others still get their
            // old bytes.
            isNew[i] = true;
            problems += std::string("; ") + error.what();
        }
    }
    if (problems.empty()) {
        try {
            for (const fs::path& folder : Folders())
                FlushFolder(folder);
        } catch (const TSystemError& error) {
            problems = "; Unable to flush the folders put back: " + std::string(error.what());
        }
    }
    // The lines are built before files_ is cleared, because they need the targets' paths.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < files_.size(); ++i)
        lines.push_back(Quoted(files_[i]->Target()) + (isNew[i] ? " holds its new bytes" : " holds its old bytes"));
    // The temporaries not renamed go now; a kept copy not put back stays, for the journal.
    files_.clear();
    if (problems.empty()) {
        RemoveJournal();
        throw IoError(failure + "; every file is as it was");
    }
    throw TPutBackError(failure + problems, std::move(lines));
}

} // namespace kalivo
