// The editing tools of both editors: their names, their shortcuts and their tooltips.
#include "window/editors/EditingTools.h"

#include "document/TPatternDocument.h"
#include "document/WholeSet.h"

#include <QApplication>

// The position in this table is what pairs a tool with its button: TEditingButtons::All() lists
// the buttons in the same order, so a change of order here needs the same change there.
const std::array<TEditingTool, kEditingToolCount>& EditingTools()
{
    // Undo and Redo have a null RunAll, so a caller has to test it before running a tool on every
    // pattern.
    static const std::array<TEditingTool, kEditingToolCount> tools{{
        {QStringLiteral("Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &TPatternDocument::Undo, nullptr},
        {QStringLiteral("Redo"), {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         &TPatternDocument::Redo, nullptr},
        {QStringLiteral("Clear"), {QKeySequence(Qt::Key_Delete)}, &TPatternDocument::Clear, wholeset::Clear},
        {QStringLiteral("Invert"), {QKeySequence(Qt::CTRL | Qt::Key_I)}, &TPatternDocument::Invert, wholeset::Invert},
        {QStringLiteral("Flip left-right"), {QKeySequence(Qt::CTRL | Qt::Key_H)}, &TPatternDocument::FlipLeftRight, wholeset::FlipLeftRight},
        {QStringLiteral("Flip top-bottom"), {QKeySequence(Qt::CTRL | Qt::Key_J)}, &TPatternDocument::FlipTopBottom, wholeset::FlipTopBottom},
    }};
    return tools;
}

// Lists all the keys, in the platform's own notation: Redo may read "Redo (Ctrl+Y, Ctrl+Shift+Z)".
QString ToolTipOf(const TEditingTool& tool, const QString& stepText)
{
    QStringList keys;
    for (const QKeySequence& key : tool.Keys)
        keys << key.toString(QKeySequence::NativeText);
    const QString name = stepText.isEmpty() ? tool.Name : tool.Name + u' ' + stepText;
    return QStringLiteral("%1 (%2)").arg(name, keys.join(QStringLiteral(", ")));
}

// Reads the first chord of each sequence, which is the whole of it for the keys above; a sequence
// must not be empty. A key that already has Shift comes out unchanged.
QList<QKeySequence> WholeSetKeysOf(const TEditingTool& tool)
{
    QList<QKeySequence> keys;
    for (const QKeySequence& key : tool.Keys)
        keys << QKeySequence(QKeyCombination(key[0].keyboardModifiers() | Qt::ShiftModifier, key[0].key()));
    return keys;
}

QString WholeSetToolTipOf(const TEditingTool& tool, const QString& several)
{
    QStringList keys;
    for (const QKeySequence& key : WholeSetKeysOf(tool))
        keys << key.toString(QKeySequence::NativeText);
    return QStringLiteral("%1; with Shift, all %2 (%3)").arg(ToolTipOf(tool), several, keys.join(QStringLiteral(", ")));
}

// Reads the modifiers as of the event last handled, so call it while handling the click, not
// later.
bool WholeSetChosen()
{
    return QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}
