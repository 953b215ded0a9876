// The large editor at 1000 x 800: one zoom step, the matrix drawn anew at its new cells and the
// window painted, as the screen shows it after Ctrl+plus; and one repaint of the window as it is.

#include "FakeDialogs.h"
#include "document/TPatternDocument.h"
#include "window/editors/TLargeEditor.h"
#include "window/editors/TMarkedPicture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The window drawn whole, as a repaint of the screen draws it.
void Paint(QWidget& window, QImage& target)
{
    window.render(&target);
    benchmark::DoNotOptimize(target.constBits());
}

struct TLargeWindow {
    TLargeWindow()
    {
        Editor.resize(1000, 800);
        Editor.show();
        Editor.Fit();
    }
    TFakeDialogs Dialogs;
    TPatternDocument Document{DigitKind()};
    TLargeEditor Editor{Document, Dialogs, nullptr};
    QImage Target{1000, 800, QImage::Format_RGB32};
};

void BM_ZoomStepAndRepaint(benchmark::State& state)
{
    TLargeWindow window;
    const double fit = window.Editor.Zoom();
    bool in = false;
    for (auto _ : state) {
        // Between the fitted cells and a step smaller, so that every step draws cells of that size.
        window.Editor.SetZoom(in ? fit : fit / 1.25);
        in = !in;
        Paint(window.Editor, window.Target);
    }
}
BENCHMARK(BM_ZoomStepAndRepaint)->Unit(benchmark::kMillisecond);

void BM_RepaintAfterAnEdit(benchmark::State& state)
{
    TLargeWindow window;
    for (auto _ : state) {
        window.Document.Toggle(3, 4);
        Paint(window.Editor, window.Target);
    }
}
BENCHMARK(BM_RepaintAfterAnEdit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
