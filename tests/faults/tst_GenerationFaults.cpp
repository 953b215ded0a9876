// Write's generation against failing writes and broken templates: every run ends with an IoError
// naming the file or a "[!] " line, and every file in the folder is then as it was.
#include "core/FolderSnapshot.h"
#include "core/TempFolder.h"
#include "tools/SampleSet.h"
#include "watches/WatchNames.h"
#include "wristapp/FileIo.h"
#include "wristapp/Generation.h"
#include "wristapp/WriteFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kParameterName = kalivo::kParameterFileName;
const std::string kCodeName = kalivo::kCodeFileName;
constexpr std::size_t kAllocationSizeOffset = 9;

[[nodiscard]] std::vector<int> AllWatches()
{
    std::vector<int> order(kalivo::kWatchCount);
    std::iota(order.rbegin(), order.rend(), 1);
    return order;
}

[[nodiscard]] bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The outcome of one Write's generation.
struct TRun {
    bool Written = false;
    std::string Error;    // the IoError's text; empty without one
    std::string LastLine; // the last message-list line
    std::vector<std::string> Lines;
};

// An app folder with the sample set installed.
class GenerationFaults : public testing::Test {
protected:
    void SetUp() override { kalivo::InstallSampleSet(dir_.Path()); }

    [[nodiscard]] fs::path Templates(const std::string& name) const
    {
        return dir_.File(kalivo::kTemplateFolder) / name;
    }
    void WriteTemplate(const std::string& name, const TBytes& bytes) const
    {
        kalivo::ReplaceFile(Templates(name), bytes);
    }
    [[nodiscard]] TRun Generate() const
    {
        TRun run;
        try {
            run.Written = kalivo::WriteWristapp(dir_.Path(), AllWatches(), std::nullopt, {},
                                                [&](const std::string& line) { run.Lines.push_back(line); }) !=
                          kalivo::TWriteOutcome::Stopped;
        } catch (const kalivo::IoError& error) {
            run.Error = error.what();
        }
        run.LastLine = run.Lines.empty() ? std::string() : run.Lines.back();
        return run;
    }
    // A stopped run: a "[!] " line or an IoError, and the folder as it was before.
    void CheckStoppedCleanly(const TRun& run, const TFolderSnapshot& before, const std::string& what) const
    {
        EXPECT_FALSE(run.Written) << what;
        EXPECT_TRUE(!run.Error.empty() || run.LastLine.starts_with("[!] ")) << what << ": " << run.LastLine;
        EXPECT_TRUE(std::none_of(run.Lines.begin(), run.Lines.end(),
                                 [](const std::string& line) { return Contains(line, "writed"); }))
            << what;
        EXPECT_TRUE(SnapshotOf(dir_.Path()) == before) << what << ": the folder changed";
    }

    TTempFolder dir_;
};

struct TWriteFaultCase {
    const char* Name;
    bool Installed;      // the two files existed before the Write
    int Writable;        // bytes written before the disk is full; -1: the code file but its last byte
    std::string Failing; // the file the IoError names
};

class FailedWriteKeepsEveryFile : public GenerationFaults, public testing::WithParamInterface<TWriteFaultCase> {};

TEST_P(FailedWriteKeepsEveryFile, AndTheSameWriteThenGoesThrough)
{
    const TWriteFaultCase& c = GetParam();
    const std::uintmax_t codeSize = fs::file_size(dir_.File(kCodeName));
    if (!c.Installed) {
        ASSERT_TRUE(fs::remove(dir_.File(kCodeName)));
        ASSERT_TRUE(fs::remove(dir_.File(kParameterName)));
    }
    const TFolderSnapshot before = SnapshotOf(dir_.Path());

    TRun run;
    {
        const kalivo::TWriteFaultForTests fault(
            c.Writable >= 0 ? std::size_t(c.Writable) : kalivo::kParameterRecordSize + std::size_t(codeSize) - 1);
        run = Generate();
    }
    EXPECT_TRUE(Contains(run.Error, kalivo::PathText(dir_.File(c.Failing)))) << run.Error;
    CheckStoppedCleanly(run, before, std::string());

    // The fault gone, the same Write goes through.
    EXPECT_TRUE(Generate().Written);
}

INSTANTIATE_TEST_SUITE_P(
    GenerationFaults, FailedWriteKeepsEveryFile,
    testing::Values(TWriteFaultCase{"ReadOnlyFolder", true, 0, kParameterName},
                    TWriteFaultCase{"FullDiskInTheParameterFile", true, 10, kParameterName},
                    TWriteFaultCase{"FullDiskRightAfterTheParameterFile", true, 28, kCodeName},
                    TWriteFaultCase{"FullDiskInTheCodeFile", true, 28 + 100, kCodeName},
                    TWriteFaultCase{"FullDiskAtTheCodeFilesLastByte", true, -1, kCodeName},
                    TWriteFaultCase{"FirstWrite_ReadOnlyFolder", false, 0, kParameterName},
                    TWriteFaultCase{"FirstWrite_FullDiskInTheCodeFile", false, 28 + 100, kCodeName}),
    [](const testing::TestParamInfo<TWriteFaultCase>& info) { return std::string(info.param.Name); });

TEST_F(GenerationFaults, TruncatedCodeTemplate)
{
    const TBytes code = kalivo::SampleCodeTemplate();
    ASSERT_TRUE(Generate().Written);
    const TFolderSnapshot whole = SnapshotOf(dir_.Path());
    int stopped = 0;
    for (std::size_t length = 0; length < code.size(); ++length) {
        const std::string what = "cut to " + std::to_string(length) + " bytes";
        WriteTemplate(kCodeName, TBytes(code.begin(), code.begin() + std::ptrdiff_t(length)));
        const TFolderSnapshot before = SnapshotOf(dir_.Path());
        const TRun run = Generate();
        if (!run.Written) {
            ++stopped;
            CheckStoppedCleanly(run, before, what);
            continue;
        }
        // Only the padding after the last record is gone: the Write is that of the whole template.
        const std::string templateEntry = "/" + std::string(kalivo::kTemplateFolder) + "/" + kCodeName;
        TFolderSnapshot after = SnapshotOf(dir_.Path());
        after.erase(templateEntry);
        TFolderSnapshot expected = whole;
        expected.erase(templateEntry);
        EXPECT_TRUE(after == expected) << what;
    }
    EXPECT_GT(stopped, 0);
}

TEST_F(GenerationFaults, TruncatedParameterTemplate)
{
    const TBytes parameters = kalivo::SampleParameterTemplate();
    ASSERT_EQ(parameters.size(), kalivo::kParameterRecordSize);
    const TFolderSnapshot before = SnapshotOf(dir_.Path());
    for (std::size_t length = 0; length < parameters.size(); ++length) {
        WriteTemplate(kParameterName, TBytes(parameters.begin(), parameters.begin() + std::ptrdiff_t(length)));
        const TFolderSnapshot cut = SnapshotOf(dir_.Path());
        const TRun run = Generate();
        const std::string what = "cut to " + std::to_string(length) + " bytes";
        EXPECT_TRUE(Contains(run.Error, kalivo::PathText(Templates(kParameterName)))) << what << ": " << run.Error;
        CheckStoppedCleanly(run, cut, what);
    }
    WriteTemplate(kParameterName, parameters);
    EXPECT_TRUE(SnapshotOf(dir_.Path()) == before);
}

TEST_F(GenerationFaults, EveryCodeTemplateByteChanged)
{
    const TBytes code = kalivo::SampleCodeTemplate();
    for (std::size_t offset = 0; offset < code.size(); ++offset) {
        TBytes changed = code;
        changed[offset] ^= 0xFF;
        WriteTemplate(kCodeName, changed);
        const TFolderSnapshot before = SnapshotOf(dir_.Path());
        const TRun run = Generate();
        const std::string what = "byte " + std::to_string(offset) + " changed";
        EXPECT_TRUE(run.Error.empty()) << what << ": " << run.Error;
        if (!run.Written) {
            CheckStoppedCleanly(run, before, what);
            continue;
        }
        const std::uintmax_t written = fs::file_size(dir_.File(kCodeName));
        EXPECT_TRUE(written > 0 && written <= kalivo::kBufferSize) << what;
        EXPECT_EQ(fs::file_size(dir_.File(kParameterName)), kalivo::kParameterRecordSize) << what;
    }
}

TEST_F(GenerationFaults, EveryParameterTemplateByteChanged)
{
    const TBytes parameters = kalivo::SampleParameterTemplate();
    for (std::size_t offset = 0; offset < parameters.size(); ++offset) {
        TBytes changed = parameters;
        changed[offset] ^= 0xFF;
        WriteTemplate(kParameterName, changed);
        ASSERT_TRUE(Generate().Written);
        const TBytes written = ReadBytes(dir_.File(kParameterName));
        ASSERT_GE(written.size(), changed.size());
        // Every byte passes through but the allocation size, which the Write computes.
        for (std::size_t i = 0; i < changed.size(); ++i)
            if (i != kAllocationSizeOffset && i != kAllocationSizeOffset + 1) {
                ASSERT_EQ(written.at(i), changed[i]) << "byte " << offset << " changed, byte " << i;
            }
    }
}

} // namespace
