#pragma once

#include <QMainWindow>
#include <QSize>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolBar;
class TByteView;
class TDialogs;
class TDrawingTools;
class TEditingMatrix;
class TEditorKeys;
class TMarkedPicture;
class TPatternDocument;
class TTextClipboard;

// A window of its own that shows a document's selected pattern at any size, with every drawing
// tool, key and button of the editor and the pattern's bytes: a view of the same document and
// undo history as the editor on the tab. It keeps no settings.
class TLargeEditor : public QMainWindow {
    Q_OBJECT
public:
    TLargeEditor(TPatternDocument& document, TDialogs& dialogs, QWidget* parent);
    ~TLargeEditor() override;

    // How many times the editor's cells the cells are here; 1 to kMaxZoom.
    [[nodiscard]] double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    void ZoomIn();
    void ZoomOut();
    // The largest cells with which the whole pattern fits the window.
    void Fit();
    [[nodiscard]] QSize CellSize() const;

    [[nodiscard]] TMarkedPicture& Picture() const { return *picture_; }
    [[nodiscard]] TEditingMatrix& Matrix() const { return *matrix_; }
    [[nodiscard]] TByteView& Bytes() const { return *bytes_; }
    [[nodiscard]] TTextClipboard& Text() const { return *text_; }
    // The tab's buttons that draw all patterns anew (day labels, a picture, a font ...), offered
    // here too with their keys; each runs the tab's own handler.
    void AddStarts(const std::vector<QPushButton*>& buttons);
    // Every button of the tool bars by its accessible name.
    [[nodiscard]] QAction* Action(const QString& name) const;

    static constexpr double kMaxZoom = 40.0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddToolBars();
    QAction* AddAction(QToolBar* bar, const QString& name, const QList<QKeySequence>& keys, const QString& tip);
    void ShowTitle();
    // The byte under the pointer and its dots, marked here and in the byte view.
    void MarkByte(int index);

    TPatternDocument& document_;
    double zoom_ = 1.0;
    QScrollArea* scroll_ = nullptr;
    TMarkedPicture* picture_ = nullptr;
    QLabel* position_ = nullptr;
    TEditorKeys* keys_ = nullptr;
    TEditingMatrix* matrix_ = nullptr;
    TDrawingTools* drawing_ = nullptr;
    TByteView* bytes_ = nullptr;
    std::unique_ptr<TTextClipboard> text_;
    std::vector<QAction*> actions_;
};
