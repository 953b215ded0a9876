// Write of all ten watches, with its files and in memory, on the sample template set and on a
// template of about 30 KB, beside the bare durable replacement of its two files; and detection
// plus reading of the sample wristapp.

#include "lcd/ByteOrder.h"
#include "tools/SampleSet.h"
#include "wristapp/CodeDatabase.h"
#include "wristapp/Detection.h"
#include "wristapp/FileIo.h"
#include "wristapp/Generation.h"
#include "wristapp/WristappFile.h"
#include "wristapp/WriteFiles.h"
#include "wristapp/WriteLock.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <numeric>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Each sample record grows by this factor in the large template: about 30 KB in all.
constexpr std::size_t kLargeFactor = 17;

// Set up by main before any benchmark runs.
fs::path sampleDir;
fs::path largeDir;

[[nodiscard]] std::vector<int> AllWatches()
{
    std::vector<int> order(10);
    std::iota(order.begin(), order.end(), 1);
    return order;
}

[[nodiscard]] fs::path TemplateOf(const fs::path& dir, const char* name)
{
    return dir / kalivo::kTemplateFolder / name;
}

// The wristapp's patterns and letters, as the window patches them after reading them.
[[nodiscard]] kalivo::TWristappPatch PatchOf(const fs::path& dir)
{
    const kalivo::TWristappContents contents = kalivo::ReadWristapp(dir / kalivo::kCodeFileName);
    kalivo::TWristappPatch patch;
    patch.Days = contents.Days;
    patch.Letters = contents.Letters;
    patch.Digits = contents.Digits;
    return patch;
}

void Discard(const std::string& line)
{
    benchmark::DoNotOptimize(line.data());
}

// Take the lock, read both templates and the wristapp, build, write both files, keep the old ones,
// write the journal and rename both files; the wristapp is the new code file, patched before it is
// written.
void BM_Write(benchmark::State& state, const fs::path* dir)
{
    const kalivo::TWristappPatch patch = PatchOf(*dir);
    const fs::path wristapp = *dir / kalivo::kCodeFileName;
    for (auto _ : state) {
        const kalivo::TWriteLock lock(kalivo::WriteTargets(*dir, wristapp), Discard);
        if (kalivo::WriteWristapp(*dir, AllWatches(), wristapp, patch, Discard) != kalivo::TWriteOutcome::Done)
            state.SkipWithError("the Write stopped");
    }
}

// Write's input as BM_Write reads it: the folder's templates, the new code file as the wristapp.
[[nodiscard]] kalivo::TWriteInput InputOf(const fs::path& dir)
{
    kalivo::TWriteInput input;
    input.WatchOrder = AllWatches();
    input.ParameterTemplate.Bytes = kalivo::ReadFileBytes(TemplateOf(dir, kalivo::kParameterFileName));
    input.CodeTemplate.Bytes = kalivo::ReadFileBytes(TemplateOf(dir, kalivo::kCodeFileName));
    input.Target = kalivo::TPatchTarget::NewCodeFile;
    input.Patch = PatchOf(dir);
    return input;
}

// One durable replacement, and nothing else: a new file created beside the target, written,
// flushed to the disk, renamed over the target, then the folder flushed so that the rename lasts.
[[nodiscard]] bool ReplaceDurably(const fs::path& target, const Bytes& bytes, int folder)
{
    const std::string temporary = target.string() + ".bench-tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    bool written = true;
    for (std::size_t at = 0; written && at < bytes.size();) {
        const ssize_t count = write(file, bytes.data() + at, bytes.size() - at);
        written = count > 0;
        at += written ? static_cast<std::size_t>(count) : 0;
    }
    written = written && fsync(file) == 0;
    written = close(file) == 0 && written;
    return written && rename(temporary.c_str(), target.c_str()) == 0 && fsync(folder) == 0;
}

// The floor under Write with its files: the durable replacement of its two files with the bytes
// Write gives them, parameters first, without reading, generating or any check.
void BM_BareReplacement(benchmark::State& state, const fs::path* dir)
{
    const kalivo::TWriteResult result = kalivo::Write(InputOf(*dir));
    const int folder = open(dir->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (!result.Generated || folder < 0) {
        state.SkipWithError("nothing to replace");
        return;
    }
    for (auto _ : state)
        if (!ReplaceDurably(*dir / kalivo::kParameterFileName, result.Parameters, folder)
            || !ReplaceDurably(*dir / kalivo::kCodeFileName, result.Code, folder))
            state.SkipWithError("a replacement failed");
    close(folder);
}

// Each Write beside its floor, on the same folder and bytes, so both meet the same disk.
BENCHMARK_CAPTURE(BM_Write, sample, &sampleDir)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareReplacement, sample, &sampleDir)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Write, large_template, &largeDir)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareReplacement, large_template, &largeDir)->Unit(benchmark::kMicrosecond);

// The same Write on bytes already read: what the core does between reading and writing.
void BM_WriteInMemory(benchmark::State& state, const fs::path* dir)
{
    const kalivo::TWriteInput input = InputOf(*dir);
    for (auto _ : state) {
        const kalivo::TWriteResult result = kalivo::Write(input);
        if (!result.Generated)
            state.SkipWithError("the Write stopped");
        benchmark::DoNotOptimize(result.Code.data());
    }
}
BENCHMARK_CAPTURE(BM_WriteInMemory, sample, &sampleDir)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WriteInMemory, large_template, &largeDir)->Unit(benchmark::kMicrosecond);

void BM_DetectAndRead(benchmark::State& state)
{
    const fs::path code = sampleDir / kalivo::kCodeFileName;
    for (auto _ : state) {
        const Bytes bytes = kalivo::ReadWristappFile(code).value_or(Bytes());
        const kalivo::TDetectionResult detection = kalivo::DetectWristapp(bytes, kalivo::PathText(code));
        if (detection.Outcome != kalivo::TDetectionOutcome::Accepted)
            state.SkipWithError("the sample wristapp was not accepted");
        kalivo::TWristappContents contents = kalivo::ReadWristapp(bytes);
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(BM_DetectAndRead)->Unit(benchmark::kMicrosecond);

[[nodiscard]] fs::path FreshTemporaryDir()
{
    std::random_device seed;
    const fs::path dir = fs::temp_directory_path() / ("kalivo-bench-" + std::to_string(seed()));
    fs::create_directories(dir);
    return dir;
}

// The sample code template with every record padded to kLargeFactor times its size, blocks and
// all, in a folder of its own with the wristapp generated from it.
void InstallLargeSet(const fs::path& dir)
{
    kalivo::InstallSampleSet(dir);
    const Bytes sample = kalivo::SampleCodeTemplate();
    const auto layout = kalivo::ReadDatabaseLayout(sample);
    if (!layout)
        throw std::runtime_error("the sample template has no database layout");
    const std::size_t count = layout->Records.size();
    Bytes large(kalivo::kRecordTableOffset + 2 * count, 0);
    std::size_t address = 2 * count;
    for (std::size_t k = 0; k < count; ++k) {
        const kalivo::TDatabaseRecord& record = layout->Records[k];
        const std::size_t size = record.Size * kLargeFactor;
        kalivo::WriteU16Le(large, kalivo::kRecordTableOffset + 2 * k, address);
        const auto from = sample.begin() + static_cast<std::ptrdiff_t>(kalivo::kRecordTableOffset + record.Address);
        large.insert(large.end(), from, from + record.Size);
        large.resize(large.size() + size - record.Size, 0x20);
        kalivo::WriteU16Le(large, large.size() - size, size);
        address += size;
    }
    const std::size_t databaseSize = large.size();
    large.resize((databaseSize + 63) / 64 * 64, 0);
    kalivo::WriteU16Le(large, 0, large.size());
    kalivo::WriteU16Le(large, 2, databaseSize);
    std::copy(sample.begin() + kalivo::kHeaderSizeOffset, sample.begin() + kalivo::kRecordCountOffset + 2,
              large.begin() + kalivo::kHeaderSizeOffset);
    kalivo::ReplaceFile(TemplateOf(dir, kalivo::kCodeFileName), large);
    if (kalivo::WriteWristapp(dir, AllWatches(), dir / kalivo::kCodeFileName, {}, Discard) !=
        kalivo::TWriteOutcome::Done)
        throw std::runtime_error("the large template does not generate");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    sampleDir = FreshTemporaryDir();
    largeDir = FreshTemporaryDir();
    int status = 0;
    try {
        kalivo::InstallSampleSet(sampleDir);
        InstallLargeSet(largeDir);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << "bench_wristapp: " << error.what() << '\n';
        status = 2;
    }
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(sampleDir, ec);
    fs::remove_all(largeDir, ec);
    return status;
}
