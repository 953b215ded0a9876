#pragma once

#include <array>

#include <QKeySequence>
#include <QList>
#include <QString>

class QToolButton;
class TPatternDocument;

// The editing tools that both editors offer beside Copy, Paste and the moves, each a button and
// its shortcuts.
struct TEditingTool {
    QString Name; // the button's caption and accessible name
    QList<QKeySequence> Keys;
    void (TPatternDocument::*Run)();
};

inline constexpr int kEditingToolCount = 6;

// Undo, Redo, Clear, Invert, Flip left-right, Flip top-bottom.
[[nodiscard]] const std::array<TEditingTool, kEditingToolCount>& EditingTools();
// "Invert (Ctrl+I)"; a step text, when given, follows the name: "Undo Paste (Ctrl+Z)".
[[nodiscard]] QString ToolTipOf(const TEditingTool& tool, const QString& stepText = {});

// One editor's buttons, in the order of EditingTools().
struct TEditingButtons {
    QToolButton* Undo = nullptr;
    QToolButton* Redo = nullptr;
    QToolButton* Clear = nullptr;
    QToolButton* Invert = nullptr;
    QToolButton* FlipLeftRight = nullptr;
    QToolButton* FlipTopBottom = nullptr;

    [[nodiscard]] std::array<QToolButton*, kEditingToolCount> All() const
    {
        return {Undo, Redo, Clear, Invert, FlipLeftRight, FlipTopBottom};
    }
};
