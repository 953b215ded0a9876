// A fill of the whole big-digit matrix, and an editing command on all ten digits at once as the
// document records it, each against the 1 ms a key press or click may take.

#include "document/WholeSet.h"
#include "lcd/DotEdits.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FillTheWholeDigit(benchmark::State& state)
{
    const kalivo::TLcdMatrix blank(kalivo::kDigitColumns, kalivo::kDigitRows);
    for (auto _ : state) {
        kalivo::TLcdMatrix dots = blank;
        kalivo::FillRegion(dots, {kalivo::kDigitColumns / 2, kalivo::kDigitRows / 2}, true);
        benchmark::DoNotOptimize(dots);
    }
}
BENCHMARK(BM_FillTheWholeDigit)->Unit(benchmark::kMicrosecond);

// Each iteration is one step of the history, which keeps every step, as the editor's does.
void BM_InvertAllDigits(benchmark::State& state)
{
    TPatternDocument document(DigitKind());
    for (auto _ : state)
        wholeset::Invert(document);
    benchmark::DoNotOptimize(document.Patterns());
}
BENCHMARK(BM_InvertAllDigits)->Unit(benchmark::kMicrosecond);

void BM_RotateAllDaysLeft(benchmark::State& state)
{
    TPatternDocument document(DayKind());
    kalivo::TLcdMatrix dots(kalivo::kDayColumns, kalivo::kDayRows);
    dots.SetDot(0, 0, true);
    document.Select(0);
    document.ShowDrawing(dots);
    document.EndDrawing(QStringLiteral("Draw"));
    for (auto _ : state)
        wholeset::Move(document, &kalivo::TLcdMatrix::ShiftLeft, true);
    benchmark::DoNotOptimize(document.Patterns());
}
BENCHMARK(BM_RotateAllDaysLeft)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
