/*
 * Supplies a shape tool with its step's name and the cells of a line between two given cells.
 */
#pragma once

#include "window/editors/TShapeTool.h"

// A straight line of dots.
class TLineTool : public TShapeTool {
public:
    [[nodiscard]] QString StepText() const override { return QStringLiteral("Line"); }

protected:
    [[nodiscard]] std::vector<kalivo::TCell> Cells(kalivo::TCell from, kalivo::TCell to) const override
    {
        return kalivo::LineCells(from, to);
    }
};
