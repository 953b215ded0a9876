#pragma once

#include "window/editors/TStrokeTool.h"

#include <vector>

// Draws a shape from the press cell to the pointer's cell, shown while dragging, in lit dots (with
// the right button, unlit ones); outside the matrix it follows the pointer to the nearest cell.
class TShapeTool : public TStrokeTool {
public:
    void DrawTo(TStroke& stroke, kalivo::TCell cell) const override;
    [[nodiscard]] bool FollowsOutside() const override { return true; }

protected:
    [[nodiscard]] bool LitBy(bool, Qt::MouseButton button) const override { return button != Qt::RightButton; }
    // The shape's cells between its two corner cells.
    [[nodiscard]] virtual std::vector<kalivo::TCell> Cells(kalivo::TCell from, kalivo::TCell to) const = 0;
};
