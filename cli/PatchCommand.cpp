// patch: only the blocks named, into an accepted wristapp, read once and replaced once.
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/NoWristappText.h"
#include "cli/OptionNames.h"
#include "cli/PatchOptions.h"
#include "cli/PatternSources.h"
#include "cli/StandardStreams.h"
#include "watches/WatchNames.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/Detection.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"
#include "wristapp/WristappFile.h"
#include "wristapp/WriteLock.h"

#include <charconv>
#include <string>
#include <vector>

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

// Nullopt means the option was not given, which keeps the count out of the patch. A value that
// does not fit throws instead of being clamped.
[[nodiscard]] std::optional<std::uint8_t> CountOption(const TCommandLine& line)
{
    const std::optional<std::string> value = line.Value(kCountOption);
    if (!value)
        return std::nullopt;
    int count = 0;
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, count);
    // The whole text must be the number: "5x" parses as 5 but stops at the x, and an empty value
    // or one too large for an int sets the error. The range is checked on the int, before the
    // narrowing to a byte, where 300 would turn into 44.
    if (error != std::errc() || stop != end || count < 1 || count > kWatchCount)
        throw TUsageError("the option " + std::string(kCountOption) + " takes a number from 1 to " +
                          std::to_string(kWatchCount) + ", not \"" + *value + "\"");
    return static_cast<std::uint8_t>(count);
}

// The count is the last byte of the version block, and ReadVersionBlock returns a shorter span
// when the file ends early, so only a block of full size has one.
[[nodiscard]] bool HasCountByte(std::span<const std::uint8_t> bytes)
{
    const auto block = ReadVersionBlock(bytes);
    return block && block->size() == kVersionBlockSize;
}

// The blocks named that the file cannot take, in the order of patching.
[[nodiscard]] std::vector<std::string> MissingBlocks(std::span<const std::uint8_t> bytes,
                                                     const TWristappContents& contents, const TWristappPatch& patch)
{
    std::vector<std::string> missing;
    if (patch.Days && !contents.Days)
        missing.push_back(MissingBlockText("day-of-week", kMarkerDays));
    if (patch.Letters && !contents.Letters)
        missing.push_back(MissingBlockText("letters", kMarkerLetters));
    // The count is looked up in the bytes themselves, while the other three blocks are judged by
    // what ReadWristapp made of the file.
    if (patch.Count && !HasCountByte(bytes))
        missing.push_back("no count byte after \"" + std::string(kMarkerVersion) + "\"");
    if (patch.Digits && !contents.Digits)
        missing.push_back(MissingBlockText("big-digit", kMarkerDigits));
    return missing;
}

// One block of a patch, with the name the messages give it.
struct TBlockPatch {
    std::string Name;
    // Holds a single kind of block, so that an empty result from PatchWristapp can be blamed on
    // this block alone.
    TWristappPatch Patch;
};

// The blocks named, one patch each, in the order of patching.
[[nodiscard]] std::vector<TBlockPatch> BlockPatches(const TWristappPatch& patch)
{
    std::vector<TBlockPatch> blocks;
    // The reference returned points into the vector and is good only until the next push_back, so
    // each call below assigns through it at once and keeps nothing.
    const auto add = [&blocks](std::string_view name, std::string_view marker) -> TWristappPatch& {
        blocks.push_back({std::string(name) + " after \"" + std::string(marker) + "\"", {}});
        return blocks.back().Patch;
    };
    if (patch.Days)
        add("day-of-week block", kMarkerDays).Days = patch.Days;
    if (patch.Letters)
        add("letters block", kMarkerLetters).Letters = patch.Letters;
    if (patch.Count)
        add("count byte", kMarkerVersion).Count = patch.Count;
    if (patch.Digits)
        add("big-digit block", kMarkerDigits).Digits = patch.Digits;
    return blocks;
}

struct TPatchedBlocks {
    std::vector<std::string> Lines; // those of the patched blocks and a "[!] " line for each one skipped
    // Turns the exit status into kExitNotPatched, even though the other blocks are written to the
    // file.
    bool Skipped = false;
};

// Patches the blocks one after the other, as one patch of them all would. Every block named was
// found before patching began, so one skipped lost its marker to a block patched before it.
[[nodiscard]] TPatchedBlocks PatchEachBlock(std::vector<std::uint8_t>& bytes, const TWristappPatch& patch)
{
    TPatchedBlocks patched;
    for (const TBlockPatch& block : BlockPatches(patch)) {
        // The bytes change in place, so each block is searched for in what the blocks before it
        // left behind. No lines back means that this block was not patched.
        const std::vector<std::string> lines = PatchWristapp(bytes, block.Patch);
        if (lines.empty()) {
            patched.Skipped = true;
            patched.Lines.push_back("[!] The " + block.Name +
                                    " is not patched: a block patched before it wrote over its marker");
        }
        patched.Lines.insert(patched.Lines.end(), lines.begin(), lines.end());
    }
    return patched;
}

// Puts ", " between the parts and none at the ends: "a" and "b" give "a, b", and no parts give an
// empty text.
[[nodiscard]] std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

} // namespace

int RunPatch(const TCommandLine& line, const TConsole& console)
{
    RequirePositionals(line, 1, 1, "CODEFILE");
    const fs::path path = PathFromUtf8(line.Positionals.front());
    if (IsStandardStream(path))
        throw TUsageError("CODEFILE is patched in place, so it cannot be standard input (\"-\")");
    // Held from the first read on, pattern files included (Windows replaces no file being read).
    const LogSink problem = [&console](const std::string& text) { console.Problem(text); };
    const TWriteLock lock({path}, problem);
    const TPatchOptions options = ReadPatchOptions(line);
    TPatchGiven given = PatchGiven(options);
    given.Count = CountOption(line);
    if (!given.Days && !given.Digits && !given.Count && !options.HasLetter())
        throw TUsageError("nothing to patch: name at least one of --days, --digits, --jd, --wn and --count");

    TFileIdentity identity;
    std::optional<std::vector<std::uint8_t>> bytes = ReadWristappFile(path, &identity);
    if (!bytes)
        throw IoError(UnableToOpenText(path));
    const TWristappContents contents = ReadWristapp(*bytes);
    const TDetectionResult detection = DetectWristapp(*bytes, PathText(path));
    if (detection.Outcome == TDetectionOutcome::NotFound) {
        // The window's words name its button; the tool says what it found.
        console.Problem(NoWristappText(path, true));
        return kExitNotPatched;
    }
    if (detection.Outcome != TDetectionOutcome::Accepted) {
        console.Problem(detection.LogLine + "; nothing was patched");
        return kExitNotPatched;
    }
    const TWristappPatch patch = PatchAfterReading(contents, given, TBlocksPatched::Given);
    if (const std::vector<std::string> missing = MissingBlocks(*bytes, contents, patch); !missing.empty()) {
        console.Problem(Quoted(path) + " holds " + Joined(missing) + "; nothing was patched");
        return kExitNotPatched;
    }
    const TPatchedBlocks patched = PatchEachBlock(*bytes, patch);
    const LogSink log = [&console](const std::string& text) { console.Line(text); };
    if (!ReplaceWristapp(path, *bytes, log, identity))
        return kExitNotPatched;
    for (const std::string& text : patched.Lines)
        log(text);
    return patched.Skipped ? kExitNotPatched : kExitSuccess;
}

} // namespace kalivo::cli
