// Every file call of Write, of a patch and of a pattern save failed in turn, each with an error the
// system gives for such a call (a full disk at the create and the writes, a failing disk at the
// flushes, a refused mode): the run ends with an IoError that names the file and the system's
// reason, or a "[!] " line; every file is then its old or its new bytes, no temporary is left,
// and a Write that fails leaves every one of its files as it was.
#include "core/FolderSnapshot.h"
#include "core/PatchInPlace.h"
#include "core/TempFolder.h"
#include "tools/SampleSet.h"
#include "watches/WatchNames.h"
#include "wristapp/FileHandle.h"
#include "wristapp/FileIo.h"
#include "wristapp/FileTransaction.h"
#include "wristapp/Generation.h"
#include "wristapp/WriteFiles.h"
#include "wristapp/WriteLock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numeric>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

using kalivo::TFileCall;

const std::string kParameterName = kalivo::kParameterFileName;
const std::string kCodeName = kalivo::kCodeFileName;
const std::string kPatternName = "days.gdw";

// Each value is one data row of the test and one case in TFaultFolder::Run, so a new operation
// needs both.
enum class TOperation { WriteElsewhere, WriteInAppFolder, Patch, PatternOverOld, NewPattern };

// The error the system gives when such a call fails.
[[nodiscard]] int ErrorFor(TFileCall call)
{
    switch (call) {
    case TFileCall::Create:
    case TFileCall::Write:
        return ENOSPC;
    case TFileCall::Open:
    case TFileCall::Owner:
    case TFileCall::Mode:
        return EPERM;
    case TFileCall::Rename:
    case TFileCall::Link:
        return EBUSY;
    case TFileCall::Lock:
        return ENOLCK;
    case TFileCall::Attributes:
        return ENOTSUP;
    case TFileCall::Status:
    case TFileCall::Read:
    case TFileCall::Flush:
    case TFileCall::Close:
    case TFileCall::FolderFlush:
    case TFileCall::List:
    case TFileCall::Remove:
        break;
    }
    return EIO;
}

[[nodiscard]] bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

struct TOutcome {
    std::string Error;
    std::string Problems; // the "[!] " lines, each followed by a space
    bool PutBackFailed = false; // status 3, which no single fault may give
};

// An app folder with its sample set, a wristapp of its own patterns in a folder of its own, and an
// old pattern file.
class TFaultFolder {
public:
    TFaultFolder()
    {
        kalivo::InstallSampleSet(dir_.Path());
        fs::create_directory(dir_.File("watch"));
        fs::copy_file(dir_.File(kCodeName), Elsewhere());
        WriteBytes(dir_.File(kPatternName), Text("the old patterns"));
    }

    [[nodiscard]] const fs::path& Dir() const { return dir_.Path(); }

    [[nodiscard]] TOutcome Run(TOperation operation) const
    {
        TOutcome outcome;
        const kalivo::LogSink log = [&](const std::string& line) {
            if (line.starts_with("[!] "))
                outcome.Problems += line + " ";
        };
        kalivo::TWristappPatch patch;
        patch.Days = kalivo::BlankDays();
        patch.Days->front().SetDot(3, 2, true);
        patch.Count = 4;
        std::vector<int> watches(kalivo::kWatchCount);
        std::iota(watches.begin(), watches.end(), 1);
        const std::string pattern = "GDW2\r\nnew patterns\r\n";
        try {
            switch (operation) {
            case TOperation::WriteElsewhere:
                (void)kalivo::WriteWristapp(dir_.Path(), watches, Elsewhere(), patch, log);
                break;
            case TOperation::WriteInAppFolder:
                (void)kalivo::WriteWristapp(dir_.Path(), watches, dir_.File(kCodeName), patch, log);
                break;
            case TOperation::Patch:
                PatchInPlace(Elsewhere(), patch, log);
                break;
            case TOperation::PatternOverOld:
                kalivo::ReplaceFile(dir_.File(kPatternName), pattern);
                break;
            case TOperation::NewPattern:
                kalivo::ReplaceFile(dir_.File("new.gdw"), pattern);
                break;
            }
        } catch (const kalivo::TPutBackError& error) {
            outcome.Error = error.what();
            outcome.PutBackFailed = true;
        } catch (const kalivo::IoError& error) {
            outcome.Error = error.what();
        }
        return outcome;
    }

private:
    [[nodiscard]] fs::path Elsewhere() const { return dir_.File("watch") / kCodeName; }

    TTempFolder dir_;
};

// Sees every file call while it lives; fails the `failAt`-th (0: none).
class TCallCounter {
public:
    explicit TCallCounter(int failAt)
    {
        // The hook holds a pointer to this object, which is why copying is deleted and the
        // destructor has to take the hook away.
        kalivo::SetFileCallHookForTests([this, failAt](TFileCall call, std::size_t&) {
            // Counting starts at 1, so a failAt of 0 matches no call. With failAt 3, calls 1 and 2
            // go on, call 3 gets the error and call 4 goes on again: the clean-up after a fault
            // meets a working disk.
            if (++calls_ != failAt)
                return 0;
            failed_ = call;
            return ErrorFor(call);
        });
    }
    TCallCounter(const TCallCounter&) = delete;
    TCallCounter& operator=(const TCallCounter&) = delete;
    ~TCallCounter() { kalivo::SetFileCallHookForTests({}); }

    [[nodiscard]] int Calls() const { return calls_; }
    [[nodiscard]] std::optional<TFileCall> Failed() const { return failed_; }

private:
    int calls_ = 0;
    // Stays empty if the run ends before the failAt-th call.
    std::optional<TFileCall> failed_;
};

// The entry's bytes in the snapshot; a value no entry has when it is not there.
[[nodiscard]] std::optional<TBytes> ValueIn(const TFolderSnapshot& snapshot, const std::string& key)
{
    const auto entry = snapshot.find(key);
    return entry == snapshot.end() ? std::optional(Text("\1")) : entry->second;
}

struct TOperationCase {
    const char* Name;
    TOperation Operation;
};

class EveryCallFailsInTurn : public testing::TestWithParam<TOperationCase> {};

TEST_P(EveryCallFailsInTurn, LeavingOldOrNewFilesAndSayingWhy)
{
    const TOperation operation = GetParam().Operation;
    TFolderSnapshot before;
    TFolderSnapshot after;
    int calls = 0;
    {
        const TFaultFolder undisturbed;
        before = SnapshotOf(undisturbed.Dir());
        const TCallCounter counter(0);
        const TOutcome outcome = undisturbed.Run(operation);
        ASSERT_TRUE(outcome.Error.empty() && outcome.Problems.empty()) << outcome.Error << outcome.Problems;
        after = SnapshotOf(undisturbed.Dir());
        calls = counter.Calls();
    }

    for (int failAt = 1; failAt <= calls; ++failAt) {
        const TFaultFolder folder;
        TOutcome outcome;
        std::optional<TFileCall> failed;
        {
            const TCallCounter counter(failAt);
            outcome = folder.Run(operation);
            failed = counter.Failed();
        }
        ASSERT_TRUE(failed);
        const std::string reason = std::strerror(ErrorFor(*failed));
        const std::string said = outcome.Error + outcome.Problems;
        const std::string at =
            "call " + std::to_string(failAt) + " (" + std::to_string(int(*failed)) + ") failed: " + said;
        ASSERT_FALSE(outcome.PutBackFailed) << at << ": a single fault left files that could not be put back";
        TFolderSnapshot left = SnapshotOf(folder.Dir());
        // A lock file that a failed call left (its lock failed, so it cannot be removed safely, or
        // its removal failed) holds nothing, and the next writer takes it away.
        left.erase("/" + std::string(kalivo::kLockFileName));
        for (const auto& [key, bytes] : left)
            ASSERT_TRUE(bytes == ValueIn(before, key) || bytes == ValueIn(after, key))
                << at << ": " << key << " is neither old nor new";
        for (const auto& entry : before)
            ASSERT_TRUE(left.contains(entry.first)) << at << ": " << entry.first << " is gone";
        const std::string parameters = "/" + kParameterName;
        const std::string code = "/" + kCodeName;
        if (ValueIn(left, code) == ValueIn(after, code) && ValueIn(before, code) != ValueIn(after, code)) {
            ASSERT_TRUE(ValueIn(left, parameters) == ValueIn(after, parameters)) << at << ": the pair";
        }

        if (said.empty()) {
            // Only removing an older temporary may fail unsaid, as it is no part of the replacement,
            // and a hard link for a kept copy, which a copy then replaces.
            ASSERT_TRUE(*failed == TFileCall::List || *failed == TFileCall::Remove || *failed == TFileCall::Link)
                << at << " passed unsaid";
            ASSERT_TRUE(left == after) << at;
            continue;
        }
        ASSERT_TRUE(Contains(said, kalivo::PathText(folder.Dir()))) << at;
        ASSERT_TRUE(Contains(said, reason)) << at;
        if (*failed == TFileCall::Mode) {
            ASSERT_TRUE(Contains(said, "Unable to keep the permissions of")) << at;
        }
        const bool write = operation == TOperation::WriteElsewhere || operation == TOperation::WriteInAppFolder;
        if (*failed == TFileCall::FolderFlush) {
            // Write puts back what it renamed; a single file is replaced, and says it is not yet safe.
            ASSERT_TRUE(write ? Contains(said, "nothing was written") || Contains(said, "every file is as it was")
                              : Contains(said, "the file is replaced"))
                << at;
        }
        if (write) {
            // All files or none: a Write that says why it failed changed nothing.
            ASSERT_TRUE(left == before) << at << ": a failed Write changed files";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ReplacementFaults, EveryCallFailsInTurn,
    testing::Values(TOperationCase{"Write_TheWristappInAFolderOfItsOwn", TOperation::WriteElsewhere},
                    TOperationCase{"Write_TheWristappInTheAppFolder", TOperation::WriteInAppFolder},
                    TOperationCase{"APatch", TOperation::Patch},
                    TOperationCase{"APatternFileOverAnOldOne", TOperation::PatternOverOld},
                    TOperationCase{"ANewPatternFile", TOperation::NewPattern}),
    [](const testing::TestParamInfo<TOperationCase>& info) { return std::string(info.param.Name); });

} // namespace
