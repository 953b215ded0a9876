// The editing tools of both editors: their names, their shortcuts and their tooltips.
#include "editors/EditingTools.h"

#include "editors/TPatternEditor.h"

// Keeps one table that ties each editing tool's name and shortcuts to the TPatternEditor method it
// runs, and makes tooltips from its entries. The order of the entries is that of
// TEditingButtons::All(), so one index finds both a tool and its button; a change to one order
// needs the same change in the other.
const std::array<TEditingTool, kEditingToolCount>& EditingTools()
{
    static const std::array<TEditingTool, kEditingToolCount> tools{{
        {QStringLiteral("Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &TPatternEditor::Undo},
        {QStringLiteral("Redo"), {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         &TPatternEditor::Redo},
        {QStringLiteral("Clear"), {QKeySequence(Qt::Key_Delete)}, &TPatternEditor::Clear},
        {QStringLiteral("Invert"), {QKeySequence(Qt::CTRL | Qt::Key_I)}, &TPatternEditor::Invert},
        {QStringLiteral("Flip left-right"), {QKeySequence(Qt::CTRL | Qt::Key_H)}, &TPatternEditor::FlipLeftRight},
        {QStringLiteral("Flip top-bottom"), {QKeySequence(Qt::CTRL | Qt::Key_J)}, &TPatternEditor::FlipTopBottom},
    }};
    return tools;
}

QString ToolTipOf(const TEditingTool& tool, const QString& stepText)
{
    QStringList keys;
    // A tool with several keys lists them all, in the platform's own spelling, as in "Redo
    // (Ctrl+Y, Ctrl+Shift+Z)".
    for (const QKeySequence& key : tool.Keys)
        keys << key.toString(QKeySequence::NativeText);
    const QString name = stepText.isEmpty() ? tool.Name : tool.Name + u' ' + stepText;
    // Both texts go in with one call, so a "%2" inside the step text is not taken for a place
    // marker.
    return QStringLiteral("%1 (%2)").arg(name, keys.join(QStringLiteral(", ")));
}
