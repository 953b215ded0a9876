// The editing tools of both editors: their names, their shortcuts and their tooltips.
#include "window/editors/EditingTools.h"

#include "document/TPatternDocument.h"

const std::array<TEditingTool, kEditingToolCount>& EditingTools()
{
    static const std::array<TEditingTool, kEditingToolCount> tools{{
        {QStringLiteral("Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &TPatternDocument::Undo},
        {QStringLiteral("Redo"), {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         &TPatternDocument::Redo},
        {QStringLiteral("Clear"), {QKeySequence(Qt::Key_Delete)}, &TPatternDocument::Clear},
        {QStringLiteral("Invert"), {QKeySequence(Qt::CTRL | Qt::Key_I)}, &TPatternDocument::Invert},
        {QStringLiteral("Flip left-right"), {QKeySequence(Qt::CTRL | Qt::Key_H)}, &TPatternDocument::FlipLeftRight},
        {QStringLiteral("Flip top-bottom"), {QKeySequence(Qt::CTRL | Qt::Key_J)}, &TPatternDocument::FlipTopBottom},
    }};
    return tools;
}

QString ToolTipOf(const TEditingTool& tool, const QString& stepText)
{
    QStringList keys;
    for (const QKeySequence& key : tool.Keys)
        keys << key.toString(QKeySequence::NativeText);
    const QString name = stepText.isEmpty() ? tool.Name : tool.Name + u' ' + stepText;
    return QStringLiteral("%1 (%2)").arg(name, keys.join(QStringLiteral(", ")));
}
