#pragma once

#include "lcd/DotEdits.h"
#include "lcd/LcdMatrix.h"
#include "lcd/StrokeCells.h"

#include <QPoint>
#include <QString>

#include <optional>

class TEditingMatrix;

// A stroke under way: the dots before it, the dots it shows now, where it started and last was,
// and the value it gives its cells; for a tool that selects, the selected cells it picked up to
// move and those it shows selected now.
struct TStroke {
    kalivo::TLcdMatrix Start;
    kalivo::TLcdMatrix Dots;
    kalivo::TCell Anchor;
    std::optional<kalivo::TCell> Last;
    bool Lit = true;
    std::optional<kalivo::TCellRect> Picked;
    std::optional<kalivo::TCellRect> Selection;
};

// One way the pointer draws on an editing matrix. A press either acts at once or begins a stroke,
// which follows the pointer until the button is let go and then becomes one step.
class TDrawingTool {
public:
    virtual ~TDrawingTool() = default;

    // The stroke a press begins, or none when the tool acted at once or the press hit no cell.
    [[nodiscard]] virtual std::optional<TStroke> Begin(TEditingMatrix& matrix, QPoint position,
                                                       Qt::MouseButton button) const = 0;
    // The stroke's dots with the pointer at the cell.
    virtual void DrawTo(TStroke& stroke, kalivo::TCell cell) const = 0;
    // Whether the pointer outside the matrix draws to the nearest cell; else it draws nothing there.
    [[nodiscard]] virtual bool FollowsOutside() const = 0;
    // The undo step's text of a stroke.
    [[nodiscard]] virtual QString StepText() const = 0;
    // Whether the press alone is the whole stroke, one step at once.
    [[nodiscard]] virtual bool EndsAtPress() const { return false; }
    // Whether the tool selects cells: the selection and its keys live only while such a tool is chosen.
    [[nodiscard]] virtual bool Selects() const { return false; }
};
