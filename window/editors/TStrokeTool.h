#pragma once

#include "window/editors/TDrawingTool.h"

// A tool whose press on a cell begins a stroke there.
class TStrokeTool : public TDrawingTool {
public:
    [[nodiscard]] std::optional<TStroke> Begin(TEditingMatrix& matrix, QPoint position,
                                               Qt::MouseButton button) const override;

protected:
    // The value the stroke gives its cells, from the pressed dot and the button.
    [[nodiscard]] virtual bool LitBy(bool pressedDotLit, Qt::MouseButton button) const = 0;
};
