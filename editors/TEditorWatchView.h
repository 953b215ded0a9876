#pragma once

#include <functional>

#include <QImage>
#include <QObject>

class TPatternEditor;
class TPicture;

// A picture of the watch's display where the pattern an editor is drawing appears: drawn anew
// whenever the editor's patterns or its selection change, and whenever Redraw is called for a
// change elsewhere that the picture shows.
class TEditorWatchView : public QObject {
    Q_OBJECT
public:
    // draw makes the picture for the editor's selected pattern.
    using TDraw = std::function<QImage(int selected)>;

    TEditorWatchView(TPatternEditor& editor, TPicture& picture, TDraw draw);

    void Redraw();

private:
    TPatternEditor& editor_;
    TPicture& picture_;
    TDraw draw_;
};
