#pragma once

#include <QString>

class QWidget;
class TDialogs;
class TPatternDocument;

// A document's patterns as text on the system clipboard: the selected pattern or the whole set
// copied as art with its bytes, and text of one pattern or of the whole set pasted as one step.
class TTextClipboard {
public:
    TTextClipboard(TPatternDocument& document, TDialogs& dialogs, QWidget* window);

    void Copy(bool wholeSet) const;
    // Text that is not one pattern or the whole set of this kind gets a box naming what it holds,
    // and nothing changes.
    void Paste();

    [[nodiscard]] static QString CopyTip(const QString& keys, const QString& setKeys);

private:
    TPatternDocument& document_;
    TDialogs& dialogs_;
    QWidget* window_;
};
