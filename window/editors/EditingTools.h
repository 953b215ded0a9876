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
    // The same on every pattern at once, chosen with Shift (its keys with Shift added); none for
    // the history's tools.
    void (*RunAll)(TPatternDocument&) = nullptr;
};

inline constexpr int kEditingToolCount = 6;

// Undo, Redo, Clear, Invert, Flip left-right, Flip top-bottom.
[[nodiscard]] const std::array<TEditingTool, kEditingToolCount>& EditingTools();
// "Invert (Ctrl+I)"; a step text, when given, follows the name: "Undo Paste (Ctrl+Z)".
[[nodiscard]] QString ToolTipOf(const TEditingTool& tool, const QString& stepText = {});
// The keys of a tool with Shift added: those that run it on every pattern at once.
[[nodiscard]] QList<QKeySequence> WholeSetKeysOf(const TEditingTool& tool);
// Whether Shift is held with the click now handled: the command then runs on every pattern at once.
[[nodiscard]] bool WholeSetChosen();
// "Invert (Ctrl+I); with Shift, all seven day patterns (Ctrl+Shift+I)", where several names them.
[[nodiscard]] QString WholeSetToolTipOf(const TEditingTool& tool, const QString& several);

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
