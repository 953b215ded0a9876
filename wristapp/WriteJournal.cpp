/*
 * Turns a list of replaced files into journal text and back, and uses that text to undo a
 * replacement of several files that stopped midway. FinishInterruptedWrite reads and parses the
 * journal, has the caller's lock cover the folder of each target, undoes the entries from last to
 * first, and removes the journal once the restored folders are flushed. If the undo itself is cut
 * short, the journal is still there and the next run repeats it; Undo judges each file by what is
 * on the disk, so a file already restored is left alone. FormatJournal and ParseJournal must
 * change together.
 */
#include "wristapp/WriteJournal.h"

#include "wristapp/FileHandle.h"
#include "wristapp/WriteLock.h"

#include <charconv>
#include <set>

namespace kalivo {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFirstLine = "kalivo-journal 1";
constexpr std::string_view kFileWord = "file";
constexpr std::string_view kLastLine = "end";
constexpr std::string_view kNone = "-";

// Tabs separate fields and line feeds separate lines, so neither may appear raw in a name; "%" is
// escaped too, so that reading back is unambiguous. A name "a<TAB>b%" becomes "a%09b%25".
[[nodiscard]] std::string Escaped(const fs::path& path)
{
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string text;
    for (const char c : PathText(path)) {
        // Through a signed char, bytes from 0x80 up would be negative, count as below 0x20 and
        // index kHex out of range.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '%') {
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 0xf];
        } else {
            text += c;
        }
    }
    return text;
}

[[nodiscard]] std::optional<fs::path> Unescaped(std::string_view text)
{
    std::u8string path;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            path += static_cast<char8_t>(text[i]);
            continue;
        }
        unsigned byte = 0;
        // Two characters must follow the "%", checked before the pointers are formed; the end
        // pointer then proves both were hex digits: "%4g" stops after the "4" and is refused.
        if (i + 2 >= text.size() ||
            std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16).ptr != text.data() + i + 3)
            return std::nullopt;
        path += static_cast<char8_t>(byte);
        i += 2;
    }
    return fs::path(path);
}

// Keeps empty parts and returns at least one: "a::b" gives "a", "" and "b". The parts are views
// into the text, which must outlive them.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

[[nodiscard]] bool ReadNumber(std::string_view text, std::uint64_t& number)
{
    // For an empty text the pointer comparison alone would succeed, hence the separate test; "12x"
    // fails because parsing stops at the "x".
    return !text.empty() && std::from_chars(text.data(), text.data() + text.size(), number).ptr == text.data() + text.size();
}

[[nodiscard]] std::optional<TJournalEntry> ParseEntry(std::string_view line)
{
    const std::vector<std::string_view> fields = Split(line, '\t');
    if (fields.size() != 5 || fields[0] != kFileWord)
        return std::nullopt;
    const std::vector<std::string_view> file = Split(fields[4], ':');
    TJournalEntry entry;
    const auto target = Unescaped(fields[1]);
    const auto temporary = Unescaped(fields[2]);
    // "-" gives an empty path, which is a valid value here, while nullopt means a name that could
    // not be unescaped.
    const auto kept = fields[3] == kNone ? std::optional(fs::path()) : Unescaped(fields[3]);
    if (!target || !temporary || !kept || file.size() != 2 || !ReadNumber(file[0], entry.Device) ||
        !ReadNumber(file[1], entry.Index))
        return std::nullopt;
    entry.Target = *target;
    entry.Temporary = *temporary;
    entry.Kept = *kept;
    return entry;
}

[[nodiscard]] bool Exists(const fs::path& path)
{
    return LinkStatus(path).Kind != TFileKind::Missing;
}

// Puts one file of the journal back as it was before its Write.
void Undo(const TJournalEntry& entry)
{
    const fs::path folder = entry.Target.parent_path();
    const fs::path temporary = folder / entry.Temporary;
    const fs::path kept = entry.Kept.empty() ? fs::path() : folder / entry.Kept;
    if (Exists(temporary)) {
        // Never renamed: the target is still the old file.
        RemoveFile(temporary);
    } else {
        // A rename keeps a file's device and index, so they tell whether the target's name now
        // belongs to the new file.
        const TFileStatus target = LinkStatus(entry.Target);
        const bool written = target.Kind == TFileKind::Regular && target.Identity.Device == entry.Device &&
                             target.Identity.Index == entry.Index;
        // A target that is not the new file was put back already.
        if (written && kept.empty()) {
            RemoveFile(entry.Target);
            return;
        }
        if (written && Exists(kept)) {
            RenameOver(kept, entry.Target);
            return;
        }
    }
    // A copy still here was not needed to restore the target, so it is surplus.
    if (!kept.empty() && Exists(kept))
        RemoveFile(kept);
}

} // namespace

std::string FormatJournal(const std::vector<TJournalEntry>& entries)
{
    std::string text = std::string(kFirstLine) + "\n";
    for (const TJournalEntry& entry : entries)
        text += std::string(kFileWord) + "\t" + Escaped(entry.Target) + "\t" + Escaped(entry.Temporary) + "\t" +
                (entry.Kept.empty() ? std::string(kNone) : Escaped(entry.Kept)) + "\t" + std::to_string(entry.Device) +
                ":" + std::to_string(entry.Index) + "\n";
    return text + std::string(kLastLine) + "\n";
}

std::optional<std::vector<TJournalEntry>> ParseJournal(std::string_view text)
{
    // The shortest journal, without entries, splits into three parts: first line, "end" and the
    // empty part.
    std::vector<std::string_view> lines = Split(text, '\n');
    // The last line ends in a line feed, which leaves an empty part after it.
    if (lines.size() < 3 || lines.front() != kFirstLine || !lines.back().empty() || lines[lines.size() - 2] != kLastLine)
        return std::nullopt;
    std::vector<TJournalEntry> entries;
    // With one entry there are four parts, and the loop visits index 1 alone. One bad entry
    // rejects the whole journal, so that no partial list is undone.
    for (std::size_t i = 1; i + 2 < lines.size(); ++i) {
        std::optional<TJournalEntry> entry = ParseEntry(lines[i]);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

void FinishInterruptedWrite(const fs::path& folder, const LogSink& log, TWriteLock& lock)
{
    const fs::path journal = folder / kJournalFileName;
    try {
        const std::optional<std::vector<std::uint8_t>> bytes = ReadFileIfThere(journal);
        if (!bytes)
            return;
        const std::optional<std::vector<TJournalEntry>> entries =
            ParseJournal(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        std::set<fs::path> folders{folder};
        if (entries) {
            for (const TJournalEntry& entry : *entries) {
                // Locking has its own loop, so that a lock that cannot be had stops the undo
                // before any file is touched.
                lock.Extend(entry.Target, log);
                folders.insert(entry.Target.parent_path());
            }
            for (auto entry = entries->rbegin(); entry != entries->rend(); ++entry)
                Undo(*entry);
            // Flushed before the journal goes: otherwise a power cut could keep its removal but
            // lose some of the restores.
            for (const fs::path& each : folders)
                FlushFolder(each);
        }
        RemoveFile(journal);
        FlushFolder(folder);
        if (entries && log)
            log("[i] A Write cut short in \"" + PathText(folder) + "\" is undone: its files are as they were before it");
    } catch (const TSystemError& error) {
        throw IoError("Unable to undo the Write cut short in \"" + PathText(folder) + "\" (" + PathText(journal) +
                      "): " + error.what());
    }
}

} // namespace kalivo
