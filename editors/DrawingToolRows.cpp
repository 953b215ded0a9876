/*
 * Offers the drawing tools as one fixed table, each row joining a tool to its name, key and tip.
 */
#include "editors/DrawingToolRows.h"

#include "editors/TBrushTool.h"
#include "editors/TLineTool.h"
#include "editors/TRectangleTool.h"
#include "editors/TToggleTool.h"

std::span<const TDrawingToolRow> DrawingToolRows()
{
    // All of these are static because the returned span only points at the rows, which must
    // outlive the call. The tools come first, as the rows are initialized from them.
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
