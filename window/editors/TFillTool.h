#pragma once

#include "window/editors/TStrokeTool.h"

// Gives the 4-connected region of the pressed cell the press's value: lit with the left button,
// unlit with the right.
class TFillTool : public TStrokeTool {
public:
    void DrawTo(TStroke& stroke, kalivo::TCell cell) const override;
    [[nodiscard]] bool FollowsOutside() const override { return false; }
    [[nodiscard]] QString StepText() const override { return QStringLiteral("Fill"); }
    [[nodiscard]] bool EndsAtPress() const override { return true; }

protected:
    [[nodiscard]] bool LitBy(bool, Qt::MouseButton button) const override { return button != Qt::RightButton; }
};
