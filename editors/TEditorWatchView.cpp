/*
 * Repaints a picture through a supplied function whenever the editor signals; the constructor
 * draws once itself, and the picture, as QObject parent, deletes the view along with itself.
 */
#include "editors/TEditorWatchView.h"

#include "editors/TPatternEditor.h"
#include "lcd/window/TPicture.h"

TEditorWatchView::TEditorWatchView(TPatternEditor& editor, TPicture& picture, TDraw draw)
    : QObject(&picture), editor_(editor), picture_(picture), draw_(std::move(draw))
{
    connect(&editor, &TPatternEditor::PatternsChanged, this, &TEditorWatchView::Redraw);
    connect(&editor, &TPatternEditor::SelectionChanged, this, &TEditorWatchView::Redraw);
    Redraw();
}

void TEditorWatchView::Redraw()
{
    picture_.SetImage(draw_(editor_.Selected()));
}
