#pragma once

#include "lcd/DotEdits.h"
#include "window/editors/TDrawingTool.h"

#include <QObject>
#include <QRect>

#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QKeySequence;
class QPushButton;
class QWidget;
class TEditingMatrix;
class TEditorKeys;
class TPatternDocument;
class TPicture;

// Where one editor's drawing controls lie, in their parent's coordinates.
struct TDrawingPlaces {
    QWidget* Parent = nullptr;
    QRect Tool;          // the "Tool" group
    int ToolColumns = 1; // its choices a row
    QRect Reference;     // "Show reference"
    QRect Choice;        // which pattern the reference shows
    QRect ChoiceLabel;   // its caption, to its left
    QRect Revert;
    // "More tools": the choices that do not fit in the "Tool" group, MoreColumns a row; empty where
    // the tab has no room.
    QRect MoreTools;
    int MoreColumns = 1;
    // The mirror's button, inside "More tools" or on its own; empty where the tab has no room.
    QRect Mirror;
};

// The drawing of one pattern editor: the tool that turns a press, a drag and a release of the
// pointer into one step, the reference shown behind the edited pattern, Revert, and the keys that
// choose a tool or a pattern and draw with the keyboard cursor, under the editor's keys' rule.
class TDrawingTools : public QObject {
    Q_OBJECT
public:
    // digitKeys: the keys 0 to 9 select that pattern.
    TDrawingTools(TPatternDocument& document, TEditingMatrix& matrix, TPicture& picture, TEditorKeys& keys,
                  const TDrawingPlaces& places, bool digitKeys);

    // The tool chosen in the group.
    [[nodiscard]] const TDrawingTool& Tool() const;
    // Ends the gesture under way, if any, as one step.
    void FinishGesture();
    // Whether, and about which axes, every tool draws mirrored; off at start.
    [[nodiscard]] kalivo::TMirror Mirror() const { return mirror_; }
    void SetMirror(kalivo::TMirror mirror);

private:
    void AddTools(const TDrawingPlaces& places);
    void AddMirror(QWidget* parent, QRect place);
    void AddReference(const TDrawingPlaces& places);
    void AddKeys(bool digitKeys);

    void Press(Qt::MouseButton button, QPoint position);
    void Drag(QPoint position);
    void Release();
    void DrawTo(kalivo::TCell cell);
    void DrawingCursorKey(Qt::Key key);
    void SelectStep(int step);
    void ShowReference();

    TPatternDocument& document_;
    TEditingMatrix& matrix_;
    TPicture& picture_;
    TEditorKeys& keys_;
    QButtonGroup* tools_ = nullptr;
    QCheckBox* showReference_ = nullptr;
    QComboBox* referenceChoice_ = nullptr;
    QPushButton* revert_ = nullptr;
    QPushButton* mirrorButton_ = nullptr;
    kalivo::TMirror mirror_ = kalivo::TMirror::Off;

    // The gesture under way: its tool and its stroke.
    struct TGesture {
        const TDrawingTool* Tool;
        TStroke Stroke;
    };
    std::optional<TGesture> gesture_;
};
