// A Brush stroke across the whole big-digit matrix, as the editor draws it: each step is one
// pointer move into the next cell, with both pictures drawn anew as the screen would show them.

#include "document/TPatternDocument.h"
#include "window/editors/TDrawingTools.h"
#include "window/editors/TEditingMatrix.h"
#include "window/editors/TEditorKeys.h"
#include "window/editors/TPatternPictures.h"
#include "window/lcd/TLcd.h"
#include "window/lcd/TPicture.h"
#include "window/TPanel.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

#include <benchmark/benchmark.h>

namespace {

void SendMouse(TPicture& picture, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // A move changes no button, so it carries NoButton here, while the buttons still held go into
    // the separate set.
    QMouseEvent event(type, at, picture.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    // sendEvent returns only after the handlers have run, so their work falls inside the timed
    // step and the event can live on the stack.
    QCoreApplication::sendEvent(&picture, &event);
}

void BM_BrushStrokeAcrossTheMatrix(benchmark::State& state)
{
    // Declared first and so destroyed last: the objects below that hold references to its child
    // widgets are gone before it deletes them.
    QWidget page;
    auto* editPicture = new TPicture(&page);
    auto* patternPicture = new TPicture(&page);
    auto* label = new TPanel(QStringLiteral("Digit 0"), &page);
    auto* position = new QLabel(&page);
    TPatternDocument document(DigitKind());
    TEditingMatrix matrix(document, *editPicture, *position);
    const TPatternPictures pictures(document, {patternPicture}, {label});
    TEditorKeys keys(page);
    const TDrawingTools tools(document, matrix, *editPicture, keys,
                              {&page, {0, 200, 160, 60}, 2, {0, 270, 110, 17}, {50, 290, 110, 20}, {0, 290, 49, 20},
                               {0, 320, 110, 20}, {}, 1, {}},
                              true);
    const TLcd& edit = matrix.Lcd();
    for (QRadioButton* tool : page.findChildren<QRadioButton*>())
        if (tool->accessibleName() == u"Brush")
            tool->click();

    // Along each row in turn, alternating direction: every cell of the matrix, one step each.
    std::vector<QPoint> path;
    for (int row = 0; row < kalivo::kDigitRows; ++row)
        for (int i = 0; i < kalivo::kDigitColumns; ++i) {
            // Odd rows run backwards, so the step between rows also enters a neighbouring cell:
            // row 0 ends at column kDigitColumns - 1 and row 1 begins there.
            const int column = row % 2 == 0 ? i : kalivo::kDigitColumns - 1 - i;
            path.push_back({edit.CellX(column), edit.CellY(row)});
        }
    for (auto _ : state) {
        SendMouse(*editPicture, QEvent::MouseButtonPress, path.front(), Qt::LeftButton);
        for (std::size_t i = 1; i < path.size(); ++i) {
            SendMouse(*editPicture, QEvent::MouseMove, path[i], Qt::LeftButton);
            benchmark::DoNotOptimize(editPicture->Image().constBits());
            benchmark::DoNotOptimize(patternPicture->Image().constBits());
        }
        SendMouse(*editPicture, QEvent::MouseButtonRelease, path.back(), Qt::NoButton);
    }
    // Each iteration makes path.size() - 1 moves; the inverted rate gives seconds per move, so 99
    // moves in 99 ms show as 1 ms. The press and release count in that time.
    state.counters["per step"] =
        benchmark::Counter(static_cast<double>(path.size() - 1),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // An empty history means the stroke recorded no edit, so its time would measure nothing
    // useful.
    if (document.History().count() == 0)
        state.SkipWithError("the stroke drew nothing");
}
BENCHMARK(BM_BrushStrokeAcrossTheMatrix)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // This must come before QApplication, whose constructor picks the platform plugin. A value
    // already set wins; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
