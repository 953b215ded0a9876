/*
 * Switches one page's shortcuts on and off together. Focus changes and the page's show and hide
 * events all lead to Apply, which works out the state afresh.
 */
#include "window/editors/TEditorKeys.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QShortcut>

TEditorKeys::TEditorKeys(QWidget& page) : QObject(&page), page_(page)
{
    page_.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TEditorKeys::Apply);
}

QShortcut* TEditorKeys::Add(const QList<QKeySequence>& keys)
{
    // Belongs to the window, not the page, so hiding the page does not silence it; Apply must.
    auto* shortcut = new QShortcut(page_.window());
    shortcut->setKeys(keys);
    keys_.push_back(shortcut);
    // Gives the new key the right state at once.
    Apply();
    return shortcut;
}

bool TEditorKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent: Apply(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void TEditorKeys::Apply()
{
    const bool inTextField = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
    const bool shown = page_.isVisibleTo(page_.window());
    for (QShortcut* key : keys_)
        key->setEnabled(shown && !inTextField);
}
