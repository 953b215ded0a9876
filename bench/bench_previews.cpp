// Drawing all ten watch previews, as the main window does after every change of a pattern.

#include "watches/WatchDisplay.h"
#include "watches/WatchNames.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawAllTenWatchPreviews(benchmark::State& state)
{
    const kalivo::DayPatterns days = kalivo::BlankDays();
    const kalivo::DigitPatterns digits = kalivo::BlankDigits();
    for (auto _ : state)
        for (int watch = 1; watch <= kalivo::kWatchCount; ++watch) {
            const kalivo::TPixels picture = kalivo::DrawWatchPreview(watch, days, digits);
            benchmark::DoNotOptimize(picture.Width());
        }
}
BENCHMARK(BM_DrawAllTenWatchPreviews)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
