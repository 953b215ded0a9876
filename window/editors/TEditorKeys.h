#pragma once

#include <QObject>

#include <vector>

class QKeySequence;
class QShortcut;
class QWidget;

// The keys of one editor, all under one rule: they apply while the editor's page is shown and no
// letter field has the keyboard focus, so that both editors may have the same keys and a field
// keeps its own.
class TEditorKeys : public QObject {
    Q_OBJECT
public:
    explicit TEditorKeys(QWidget& page);

    // A key of the editor's window, under the rule; its caller connects what it runs.
    QShortcut* Add(const QList<QKeySequence>& keys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QWidget& page_;
    std::vector<QShortcut*> keys_;
};
