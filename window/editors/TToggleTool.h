#pragma once

#include "window/editors/TDrawingTool.h"

// Toggles the dot pressed and draws nothing while the pointer moves.
class TToggleTool : public TDrawingTool {
public:
    [[nodiscard]] std::optional<TStroke> Begin(TEditingMatrix& matrix, QPoint position,
                                               Qt::MouseButton button) const override;
    void DrawTo(TStroke& stroke, kalivo::TCell cell) const override;
    [[nodiscard]] bool FollowsOutside() const override { return false; }
    [[nodiscard]] QString StepText() const override { return QStringLiteral("Draw"); }
};
