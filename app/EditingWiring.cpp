// The editing tools of both editors wired to their buttons and shortcuts, and when those apply.
#include "app/Main.h"
#include "editors/EditingTools.h"
#include "editors/TPatternEditor.h"
#include "lcd/window/TPicture.h"

#include <QApplication>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

// Pairs the tools with the buttons by position: the tool at index t gets the button at index t of
// buttons.All(), so both lists must keep one order and the buttons must not be the shorter list.
// Connections to the editor end with it, as it is their receiver.
void TFrmMain::WireEditing(TPatternEditor& editor, const TEditingButtons& buttons, QToolButton* copy, QToolButton* paste,
                           TPicture* picture, QWidget* page)
{
    connect(picture, &TPicture::CursorKey, &editor, &TPatternEditor::CursorKey);

    const auto& tools = EditingTools();
    const auto controls = buttons.All();
    std::vector<QShortcut*> shortcuts;
    for (std::size_t t = 0; t < tools.size(); ++t) {
        // The method pointer is copied into the closure, so a click long after this loop still
        // runs the right tool.
        const auto run = [this, &editor, action = tools[t].Run] { Guarded([&editor, action] { (editor.*action)(); }); };
        connect(controls[t], &QToolButton::clicked, &editor, run);
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(tools[t].Keys);
        connect(shortcut, &QShortcut::activated, &editor, run);
        shortcuts.push_back(shortcut);
    }

    const QUndoStack& history = editor.History();
    // Outlives this call, so the buttons are held by value, while the history and the tools are
    // held by reference and must live on.
    const auto showHistory = [buttons, &history, &tools] {
        buttons.Undo->setEnabled(history.canUndo());
        buttons.Redo->setEnabled(history.canRedo());
        buttons.Undo->setToolTip(ToolTipOf(tools[0], history.undoText()));
        buttons.Redo->setToolTip(ToolTipOf(tools[1], history.redoText()));
    };
    connect(&history, &QUndoStack::indexChanged, &editor, showHistory);
    // The signal reports later changes, so the initial state is set by hand.
    showHistory();
    // Starts at 2 because showHistory sets the tips of Undo (0) and Redo (1), which name the step
    // concerned.
    for (std::size_t t = 2; t < tools.size(); ++t)
        controls[t]->setToolTip(ToolTipOf(tools[t]));

    // Copy and Paste keep their own handlers; their keys click them.
    const auto clipboardKey = [this, &shortcuts](QToolButton* button, QKeyCombination keys, const QString& tip) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
        button->setToolTip(tip.arg(shortcut->key().toString(QKeySequence::NativeText)));
        shortcuts.push_back(shortcut);
    };
    clipboardKey(copy, Qt::CTRL | Qt::Key_C, QStringLiteral("Copy the selected pattern (%1)"));
    clipboardKey(paste, Qt::CTRL | Qt::Key_V, QStringLiteral("Paste the copied pattern into the selected one (%1)"));

    // The keys belong to the editor only while its tab is shown; in a text field they stay the field's.
    const auto applies = [this, page, shortcuts] {
        // Copies the shortcut list, so a shortcut added after this point would never be switched.
        // Both editors put the same keys on one window, and Qt activates neither of two enabled
        // shortcuts that share a key.
        const bool inTextField = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
        for (QShortcut* shortcut : shortcuts)
            shortcut->setEnabled(PageControl->currentWidget() == page && !inTextField);
    };
    connect(PageControl, &QTabWidget::currentChanged, &editor, applies);
    connect(qApp, &QApplication::focusChanged, &editor, applies);
    applies();
}
