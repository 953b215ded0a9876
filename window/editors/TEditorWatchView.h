#pragma once

#include <functional>

#include <QImage>
#include <QObject>

class TPatternDocument;
class TPicture;

// A picture of the watch's display where the selected pattern of a document appears: drawn anew
// whenever the document's patterns or its selection change, and whenever Redraw is called for a
// change elsewhere that the picture shows.
class TEditorWatchView : public QObject {
    Q_OBJECT
public:
    // draw makes the picture for the document's selected pattern.
    using TDraw = std::function<QImage(int selected)>;

    TEditorWatchView(TPatternDocument& document, TPicture& picture, TDraw draw);

    void Redraw();

private:
    TPatternDocument& document_;
    TPicture& picture_;
    TDraw draw_;
};
