/*
 * Gives the picture a new image from the draw callback once at construction, then on each pattern
 * or selection change; as the picture's child it is deleted with it.
 */
#include "window/editors/TEditorWatchView.h"

#include "document/TPatternDocument.h"
#include "window/lcd/TPicture.h"

TEditorWatchView::TEditorWatchView(TPatternDocument& document, TPicture& picture, TDraw draw)
    : QObject(&picture), document_(document), picture_(picture), draw_(std::move(draw))
{
    connect(&document, &TPatternDocument::PatternsChanged, this, &TEditorWatchView::Redraw);
    connect(&document, &TPatternDocument::SelectionChanged, this, &TEditorWatchView::Redraw);
    Redraw();
}

void TEditorWatchView::Redraw()
{
    picture_.SetImage(draw_(document_.Selected()));
}
