// Write of all ten watches, and detection plus reading, on the sample template set.

#include "tools/SampleSet.h"
#include "wristapp/Detection.h"
#include "wristapp/Generation.h"
#include "wristapp/WristappFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <numeric>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Set up by main before any benchmark runs.
fs::path sampleDir;

void BM_WriteAllTenWatches(benchmark::State& state)
{
    std::vector<int> allWatches(10);
    std::iota(allWatches.begin(), allWatches.end(), 1);
    for (auto _ : state) {
        const bool written = kalivo::GenerateWristapp(sampleDir, allWatches, [](const std::string& line) {
            benchmark::DoNotOptimize(line.data());
        });
        if (!written)
            state.SkipWithError("the generation stopped");
    }
}
BENCHMARK(BM_WriteAllTenWatches)->Unit(benchmark::kMicrosecond);

void BM_DetectAndRead(benchmark::State& state)
{
    const fs::path code = sampleDir / kalivo::kCodeFileName;
    for (auto _ : state) {
        const kalivo::TDetectionResult detection = kalivo::DetectWristapp(code);
        if (detection.Outcome != kalivo::TDetectionOutcome::Accepted)
            state.SkipWithError("the sample wristapp was not accepted");
        kalivo::TWristappContents contents = kalivo::ReadWristapp(code);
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

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    sampleDir = FreshTemporaryDir();
    int status = 0;
    try {
        kalivo::InstallSampleSet(sampleDir);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << "bench_wristapp: " << error.what() << '\n';
        status = 2;
    }
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(sampleDir, ec);
    return status;
}
