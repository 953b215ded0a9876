/*
 * Supplies the shape that TShapeTool draws: each DrawTo there asks Cells for the dots between the
 * press cell and the pointer's.
 */
#pragma once

#include "window/editors/TShapeTool.h"

// A rectangle's outline of dots.
class TRectangleTool : public TShapeTool {
public:
    [[nodiscard]] QString StepText() const override { return QStringLiteral("Rectangle"); }

protected:
    [[nodiscard]] std::vector<kalivo::TCell> Cells(kalivo::TCell from, kalivo::TCell to) const override
    {
        return kalivo::RectangleCells(from, to);
    }
};
