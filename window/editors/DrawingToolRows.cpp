/*
 * Builds the six drawing tools once and offers them as one fixed table. Each row ties a caption,
 * key and tooltip to a reference to its tool, so whoever draws through a row uses the same shared
 * const object.
 */
#include "window/editors/DrawingToolRows.h"

#include "window/editors/TBrushTool.h"
#include "window/editors/TFillTool.h"
#include "window/editors/TLineTool.h"
#include "window/editors/TRectangleTool.h"
#include "window/editors/TSelectTool.h"
#include "window/editors/TToggleTool.h"

std::span<const TDrawingToolRow> DrawingToolRows()
{
    // Static, because the rows refer to these objects and the returned span points into the array:
    // both must outlive the call.
    static const TToggleTool toggle;
    static const TBrushTool brush;
    static const TLineTool line;
    static const TRectangleTool rectangle;
    static const TFillTool fill;
    static const TSelectTool select;
    // Callers get the rows in this order. The last field keeps Fill and Select out of the group on
    // the tab.
    static const TDrawingToolRow rows[] = {
        {"Toggle", Qt::Key_T, "Each click toggles one dot", toggle, true},
        {"Brush", Qt::Key_B, "A click toggles one dot; dragging gives every cell the pointer enters the same value",
         brush, true},
        {"Line", Qt::Key_L, "Drag a straight line of lit dots; with the right button, of unlit dots", line, true},
        {"Rectangle", Qt::Key_R, "Drag the outline of a rectangle of lit dots; with the right button, of unlit dots",
         rectangle, true},
        {"Fill", Qt::Key_F, "Click a cell to light the whole region of touching dots like it; with the right button, "
         "to unlight it", fill, false},
        {"Select", Qt::Key_S, "Drag a rectangle to select it; drag inside it or use the arrow keys to move its dots, "
         "Delete clears it, Ctrl+C and Ctrl+V copy it and paste it at the cursor, Escape or a click outside drops it",
         select, false},
    };
    return rows;
}
