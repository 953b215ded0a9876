#pragma once

#include "document/TPatternDocument.h"
#include "window/editors/EditingTools.h"
#include "window/Guarded.h"
#include "window/lcd/TLcd.h"
#include "window/TDialogs.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class TDayLabelDialog;
class TDigitStyleDialog;
class TDrawingTools;
class TEditingMatrix;
class TEditorKeys;
class TEditorWatchView;
class TFontPatternDialog;
class TLargeEditor;
class TOnTheWatchWindow;
class TPanel;
class TPatternPictures;
class TPicture;
class TTextClipboard;

// What an editor area works with beyond its own controls.
struct TPatternEditorLinks {
    QWidget* Window;
    TDialogs& Dialogs;
    // Shared by both editors' Import picture, so that it comes back where it was last used.
    TFileDialog& PictureDialog;
    // The editor's keys apply only while this page is shown.
    QWidget* Page;
    // The picture of the watch with the selected pattern.
    std::function<QImage(int selected)> DrawOnTheWatch;
};

// One pattern editor of the window, for the seven day-of-week patterns or the ten big digits: its
// matrices, labels, position, Copy and Paste, moves and editing tools with their keys, its starts
// (day labels or digit styles, a font, a picture) with their dialogs, and the pattern as the
// watch shows it. Its views draw the document it edits and turn presses into its commands.
class TPatternEditorArea : public QObject {
    Q_OBJECT
public:
    // Builds the matrices, labels, position, Copy, Paste, moves and the help text on the panel,
    // wired to the document.
    TPatternEditorArea(TPatternDocument& document, QWidget* panel, TPatternEditorLinks links, QObject* parent = nullptr);
    ~TPatternEditorArea() override;
    // The day-of-week editor's pattern on the watch, below its panel.
    void AddOnTheWatch(QWidget* page);
    // The editing tools, the drawing tools and the starts with their keys, each in its turn among
    // the tab's controls.
    void AddTools(QWidget* parent);

    [[nodiscard]] TPatternDocument& Document() const { return document_; }
    [[nodiscard]] TLcd& Edit();
    [[nodiscard]] std::vector<TLcd>& Patterns();
    [[nodiscard]] TPicture* EditPicture() const { return editPicture_; }
    [[nodiscard]] const std::vector<TPicture*>& PatternPictures() const { return patternPictures_; }
    [[nodiscard]] const std::vector<TPanel*>& Labels() const;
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
    // "Large editor...", and its window, made at its first use.
    [[nodiscard]] QPushButton* BtLargeEditor() const { return btLargeEditor_; }
    [[nodiscard]] TLargeEditor* LargeEditor() const { return largeEditor_; }

    // What the labels, the pointer over the matrix, Copy, Paste and the moves do; each control's
    // handler of the window's own name runs one of these (see the handler table of each kind).
    void LabelClick(TPanel* sender);
    void MouseMove(QPoint position);
    void CopyClick();
    void PasteClick();
    void ShiftClick(TPatternDocument::TMove move, bool wrap);
    void StylesClick();
    void PictureClick();
    void FromFontClick();
    void OnWatchClick();
    void LargeEditorClick();
    // The selected pattern, or the whole set, to the clipboard as text; the clipboard's text back.
    void CopyTextClick(bool wholeSet);
    void PasteTextClick();
    // The pattern on the watch drawn anew, for a change outside the editor that it shows.
    void RedrawOnTheWatch();
    // A drawing gesture still held becomes its step, as if the button were let go.
    void FinishDrawing();

private:
    [[nodiscard]] TGuard Guard() const { return {links_.Dialogs, links_.Window}; }
    void WireControls();
    void WireEditing();
    void AddLargeEditor(QWidget* parent, QRect place);

    TPatternDocument& document_;
    TPatternEditorLinks links_;
    TPicture* editPicture_ = nullptr;
    std::vector<TPicture*> patternPictures_;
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
    QPushButton* btLargeEditor_ = nullptr;
    TLargeEditor* largeEditor_ = nullptr;
    std::unique_ptr<TTextClipboard> text_;
    TEditorWatchView* onWatchView_ = nullptr;
    // Made at their first use; like the file dialogs they keep their settings between uses.
    TFontPatternDialog* fontDialog_ = nullptr;
    TDayLabelDialog* dayLabelDialog_ = nullptr;
    TDigitStyleDialog* digitStyleDialog_ = nullptr;
    TEditorKeys* keys_ = nullptr;
    TEditingMatrix* matrix_ = nullptr;
    TPatternPictures* pictures_ = nullptr;
    TDrawingTools* drawing_ = nullptr;
};
