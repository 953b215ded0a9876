#pragma once

#include "window/editors/TStrokeTool.h"

// Toggles the dot pressed and draws nothing while the pointer moves.
class TToggleTool : public TStrokeTool {
public:
    void DrawTo(TStroke& stroke, kalivo::TCell cell) const override;
    [[nodiscard]] bool FollowsOutside() const override { return false; }
    [[nodiscard]] QString StepText() const override { return QStringLiteral("Draw"); }
    [[nodiscard]] bool EndsAtPress() const override { return true; }

protected:
    [[nodiscard]] bool LitBy(bool pressedDotLit, Qt::MouseButton) const override { return !pressedDotLit; }
};
