#pragma once

#include "window/editors/TStrokeTool.h"

// Toggles the dot pressed and gives every cell the pointer then enters, button held, the same value.
class TBrushTool : public TStrokeTool {
public:
    void DrawTo(TStroke& stroke, kalivo::TCell cell) const override;
    // A brush paints only the cells it enters, and starts afresh where it comes back in.
    [[nodiscard]] bool FollowsOutside() const override { return false; }
    [[nodiscard]] QString StepText() const override { return QStringLiteral("Brush stroke"); }

protected:
    [[nodiscard]] bool LitBy(bool pressedDotLit, Qt::MouseButton) const override { return !pressedDotLit; }
};
