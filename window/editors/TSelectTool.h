#pragma once

#include "window/editors/TDrawingTool.h"

// Drags a rectangle of cells to select it; a press inside the selection drags its dots instead,
// leaving unlit cells behind and dropping what crosses an edge. A click outside it drops it.
class TSelectTool : public TDrawingTool {
public:
    [[nodiscard]] std::optional<TStroke> Begin(TEditingMatrix& matrix, QPoint position,
                                               Qt::MouseButton button) const override;
    void DrawTo(TStroke& stroke, kalivo::TCell cell) const override;
    [[nodiscard]] bool FollowsOutside() const override { return true; }
    [[nodiscard]] QString StepText() const override { return QStringLiteral("Move selection"); }
    [[nodiscard]] bool Selects() const override { return true; }
};
