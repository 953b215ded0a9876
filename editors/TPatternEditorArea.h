#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QImage>
#include <QObject>
#include <QPoint>

#include "editors/EditingTools.h"
#include "lcd/window/TLcd.h"
#include "patterns/PictureImport.h"
#include "window/TDialogs.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TDayLabelDialog;
class TDigitStyleDialog;
class TDrawingTools;
class TEditorWatchView;
class TFontPatternDialog;
class TOnTheWatchWindow;
class TPanel;
class TPatternEditor;
class TPicture;

// What an editor area works with beyond its own controls.
struct TPatternEditorLinks {
    QWidget* Window;
    TDialogs& Dialogs;
    // Shared by both editors' Import picture, so that it comes back where it was last used.
    TFileDialog& PictureDialog;
    // The editor's keys apply only while its page is the tab shown.
    QTabWidget* PageControl;
    QWidget* Page;
    // The picture of the watch with the selected pattern.
    std::function<QImage(int selected)> DrawOnTheWatch;
};

// One pattern editor of the window, for the seven day-of-week patterns or the ten big digits: its
// matrices, labels, position, Copy and Paste, moves and editing tools with their keys, its starts
// (day labels or digit styles, a font, a picture) with their dialogs, and the pattern as the
// watch shows it; the patterns and their undo history are its TPatternEditor.
class TPatternEditorArea : public QObject {
    Q_OBJECT
public:
    // Builds the matrices, labels, position, Copy, Paste, moves and the help text on the panel.
    TPatternEditorArea(kalivo::TPictureKind kind, QWidget* panel, QObject* parent = nullptr);
    ~TPatternEditorArea() override;
    // The day-of-week editor's pattern on the watch, below its panel.
    void AddOnTheWatch(QWidget* page);
    // The editing tools and the starts, each in its turn among the tab's controls.
    void AddTools(QWidget* parent);
    // Wires the editing tools, the drawing tools, the starts and "On the watch", and the keys.
    void Link(TPatternEditorLinks links);

    [[nodiscard]] TPatternEditor& Editor() const { return *editor_; }
    [[nodiscard]] TLcd& Edit() { return edit_; }
    [[nodiscard]] std::vector<TLcd>& Patterns() { return patterns_; }
    [[nodiscard]] TPicture* EditPicture() const { return editPicture_; }
    [[nodiscard]] const std::vector<TPicture*>& PatternPictures() const { return patternPictures_; }
    [[nodiscard]] const std::vector<TPanel*>& Labels() const { return labels_; }
    [[nodiscard]] QLabel* Position() const { return position_; }
    [[nodiscard]] QToolButton* Copy() const { return copy_; }
    [[nodiscard]] QToolButton* Paste() const { return paste_; }
    // Shift up, down, left, right, then rotate up, down, left, right.
    [[nodiscard]] const std::array<QToolButton*, 8>& Moves() const { return moves_; }
    [[nodiscard]] const TEditingButtons& Editing() const { return editing_; }
    // "Day labels..." or "Digit styles...".
    [[nodiscard]] QPushButton* BtStyles() const { return btStyles_; }
    [[nodiscard]] QPushButton* BtPicture() const { return btPicture_; }
    // The digits' alone: "From font..." and "On the watch...".
    [[nodiscard]] QPushButton* BtFromFont() const { return btFromFont_; }
    [[nodiscard]] QPushButton* BtOnWatch() const { return btOnWatch_; }
    // The days' picture on the tab; the digits' window, made at the first "On the watch...".
    [[nodiscard]] TPicture* ImOnWatch() const { return imOnWatch_; }
    [[nodiscard]] TOnTheWatchWindow* FrmOnWatch() const { return frmOnWatch_; }

    // What the labels, the pointer over the matrix, Copy, Paste and the moves do, under each
    // editor's own handler names in the main window; the other controls, and the presses on the
    // matrix (the drawing tools'), the area wires itself.
    void LabelClick(TPanel* sender);
    void MouseMove(QPoint position);
    void CopyClick();
    void PasteClick();
    void ShiftClick(void (TLcd::*shift)(bool), bool wrap);
    void StylesClick();
    void PictureClick();
    void FromFontClick();
    void OnWatchClick();
    // The pattern on the watch drawn anew, for a change outside the editor that it shows.
    void RedrawOnTheWatch();
    // A drawing gesture still held becomes its step, as if the button were let go.
    void FinishDrawing();

private:
    template <class Handler> void Guarded(Handler&& handler);
    void WireEditing();

    kalivo::TPictureKind kind_;
    TLcd edit_;
    std::vector<TLcd> patterns_;
    TPicture* editPicture_ = nullptr;
    std::vector<TPicture*> patternPictures_;
    std::vector<TPanel*> labels_;
    QLabel* position_ = nullptr;
    QToolButton* copy_ = nullptr;
    QToolButton* paste_ = nullptr;
    std::array<QToolButton*, 8> moves_{};
    TEditingButtons editing_;
    QPushButton* btStyles_ = nullptr;
    QPushButton* btPicture_ = nullptr;
    QPushButton* btFromFont_ = nullptr;
    QPushButton* btOnWatch_ = nullptr;
    TPicture* imOnWatch_ = nullptr;
    TOnTheWatchWindow* frmOnWatch_ = nullptr;
    TEditorWatchView* onWatchView_ = nullptr;
    // Made at their first use; like the file dialogs they keep their settings between uses.
    TFontPatternDialog* fontDialog_ = nullptr;
    TDayLabelDialog* dayLabelDialog_ = nullptr;
    TDigitStyleDialog* digitStyleDialog_ = nullptr;
    std::unique_ptr<TPatternEditor> editor_;
    std::unique_ptr<TPatternEditorLinks> links_;
    // Made at Link, with the page whose keys it takes; after the editor, so that it goes first.
    std::unique_ptr<TDrawingTools> drawing_;
};
