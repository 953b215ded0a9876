#pragma once

#include <Qt>

#include <span>

class TDrawingTool;

// One choice of the "Tool" group: its caption, its key, its tooltip, the tool it draws with and
// whether its button fits in the group on the tab. A new tool is a class and a row; its button
// takes the group's next place, or else the next place of the tab's "More tools", and where a tab
// has neither, its key alone chooses it there.
struct TDrawingToolRow {
    const char* Name;
    Qt::Key Key;
    const char* Tip;
    const TDrawingTool& Tool;
    bool InToolGroup = true;
};

// Toggle, chosen at start, then Brush, Line, Rectangle, Fill and Select.
[[nodiscard]] std::span<const TDrawingToolRow> DrawingToolRows();
