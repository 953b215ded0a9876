#include "window/editors/DrawingToolRows.h"

#include "window/editors/TBrushTool.h"
#include "window/editors/TLineTool.h"
#include "window/editors/TRectangleTool.h"
#include "window/editors/TToggleTool.h"

std::span<const TDrawingToolRow> DrawingToolRows()
{
    static const TToggleTool toggle;
    static const TBrushTool brush;
    static const TLineTool line;
    static const TRectangleTool rectangle;
    static const TDrawingToolRow rows[] = {
        {"Toggle", Qt::Key_T, "Each click toggles one dot", toggle},
        {"Brush", Qt::Key_B, "A click toggles one dot; dragging gives every cell the pointer enters the same value",
         brush},
        {"Line", Qt::Key_L, "Drag a straight line of lit dots; with the right button, of unlit dots", line},
        {"Rectangle", Qt::Key_R, "Drag the outline of a rectangle of lit dots; with the right button, of unlit dots",
         rectangle},
    };
    return rows;
}
