#include "window/editors/TToggleTool.h"

#include "window/editors/TEditingMatrix.h"

std::optional<TStroke> TToggleTool::Begin(TEditingMatrix& matrix, QPoint position, Qt::MouseButton) const
{
    matrix.Press(position);
    return std::nullopt;
}

void TToggleTool::DrawTo(TStroke&, kalivo::TCell) const {}
