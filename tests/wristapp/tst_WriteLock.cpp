// One writer at a time: a second writer of the same folder, in this process or another, waits for
// the first, saying so once, and goes on when it is done, or refuses with a message naming its
// target when it is not done in time; the lock file goes with the lock.
#include "core/TempFolder.h"
#include "core/Unwritable.h"
#include "wristapp/WriteLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

using namespace std::chrono_literals;

struct TWaitCase {
    const char* Name;
    std::optional<std::chrono::milliseconds> FirstHolds; // nullopt: past the wait
};

class ASecondWriter : public testing::TestWithParam<TWaitCase> {};

TEST_P(ASecondWriter, WaitsForTheFirst)
{
    const TTempFolder dir;
    const fs::path target = dir.File("days.gdw");
    std::vector<std::string> said;
    std::string refused;
    {
        std::optional<kalivo::TWriteLock> first(std::in_place, std::vector{dir.File("other.gdw")}, kalivo::LogSink());
        std::thread letGo;
        if (GetParam().FirstHolds)
            letGo = std::thread([&first, hold = *GetParam().FirstHolds] {
                std::this_thread::sleep_for(hold);
                first.reset();
            });
        const auto start = std::chrono::steady_clock::now();
        try {
            const kalivo::TWriteLock second({target}, [&](const std::string& line) { said.push_back(line); });
        } catch (const kalivo::IoError& error) {
            refused = error.what();
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        if (letGo.joinable())
            letGo.join();
        if (GetParam().FirstHolds) {
            EXPECT_EQ(refused, std::string());
            EXPECT_GE(waited, *GetParam().FirstHolds);
        } else {
            EXPECT_EQ(refused, "Unable to replace \"" + kalivo::PathText(target) +
                                   "\": another writer has held it for more than 5 seconds; nothing was written");
            EXPECT_GE(waited, kalivo::kLockWait);
        }
    }
    EXPECT_EQ(said, std::vector<std::string>{"[i] Waiting for another writer of \"" + kalivo::PathText(target) +
                                             "\" to finish..."});
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

INSTANTIATE_TEST_SUITE_P(WriteLock, ASecondWriter,
                         testing::Values(TWaitCase{"GoesOnWhenTheFirstIsDone", 300ms},
                                         TWaitCase{"RefusesWhenTheFirstTakesTooLong", std::nullopt}),
                         [](const testing::TestParamInfo<TWaitCase>& info) { return std::string(info.param.Name); });

TEST(WriteLock, WritersOfOtherFoldersGoOnAtOnce)
{
    const TTempFolder one;
    const TTempFolder other;
    std::vector<std::string> said;
    const kalivo::LogSink log = [&](const std::string& line) { said.push_back(line); };
    const kalivo::TWriteLock first({one.File("a.gdw")}, log);
    const kalivo::TWriteLock second({other.File("a.gdw")}, log);
    EXPECT_TRUE(said.empty());
    EXPECT_TRUE(fs::exists(one.File(kalivo::kLockFileName)));
}

// No writer can replace anything in a folder that takes no new file, so none needs its lock there.
TEST(WriteLock, AFolderThatTakesNoNewFileNeedsNone)
{
    const TTempFolder dir;
    const TUnwritable closed(dir.Path());
    if (!closed.Holds())
        GTEST_SKIP() << "this file system lets the test's user write into any folder";
    EXPECT_NO_THROW(kalivo::TWriteLock({dir.File("days.gdw")}, {}));
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

} // namespace
