#pragma once

#include <Qt>

#include <span>

class TDrawingTool;

// One choice of the "Tool" group: its caption, its key, its tooltip and the tool it draws with.
// A new tool is a class and a row; its button takes the group's next place.
struct TDrawingToolRow {
    const char* Name;
    Qt::Key Key;
    const char* Tip;
    const TDrawingTool& Tool;
};

// Toggle, chosen at start, then Brush, Line and Rectangle.
[[nodiscard]] std::span<const TDrawingToolRow> DrawingToolRows();
