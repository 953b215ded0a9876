/*
 * Moves patterns between a document and the system clipboard as text. Paste parses the text for
 * the document's own grid size and then goes by the number of patterns found: one is drawn as a
 * single step, as many as the document holds replace the set, and another number only brings up a
 * message.
 */
#include "window/editors/TTextClipboard.h"

#include "document/TPatternDocument.h"
#include "patterns/PatternAsText.h"
#include "window/TDialogs.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string>
#include <vector>

TTextClipboard::TTextClipboard(TPatternDocument& document, TDialogs& dialogs, QWidget* window)
    : document_(document), dialogs_(dialogs), window_(window)
{
}

QString TTextClipboard::CopyTip(const QString& keys, const QString& setKeys)
{
    // One arg call fills in both texts, so a place marker inside the first would not be replaced
    // by the second.
    return QStringLiteral("Copy the selected pattern to the clipboard as text, dots and bytes (%1); with Shift held, "
                          "or %2, the whole set")
        .arg(keys, setKeys);
}

void TTextClipboard::Copy(bool wholeSet) const
{
    // With 8 patterns and index 3 selected, this gives first 3 and count 1, or 0 and 8 for the
    // whole set. The titles are gathered over the same run, so they match the patterns by
    // position.
    const int first = wholeSet ? 0 : document_.Selected();
    const int count = wholeSet ? document_.Count() : 1;
    std::vector<std::string> titles;
    for (int i = first; i < first + count; ++i)
        titles.push_back(document_.NameOf(i).toStdString());
    const std::string text = kalivo::FormatPatternText(
        std::span(document_.Patterns()).subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(count)),
        titles);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TTextClipboard::Paste()
{
    const TPatternKind& kind = document_.Kind();
    const QString size = QStringLiteral("%1 x %2 dots").arg(kind.Columns).arg(kind.Rows);
    const QString text = QGuiApplication::clipboard()->text();
    std::vector<kalivo::TLcdMatrix> patterns;
    try {
        patterns = kalivo::ParsePatternText(text.toStdString(), kind.Columns, kind.Rows);
    } catch (const kalivo::TPatternTextError& error) {
        // The error's text is set into the middle of this sentence, so it has to read as a phrase
        // for what the clipboard holds.
        dialogs_.ShowInformation(window_, QStringLiteral("The clipboard holds %1, not patterns of %2. Nothing was pasted.")
                                              .arg(QString::fromStdString(error.what()), size));
        return;
    }
    // Tested before the full count, so a document of one pattern takes this path too.
    if (patterns.size() == 1) {
        document_.ShowDrawing(patterns.front());
        document_.EndDrawing(QStringLiteral("Paste text"));
        return;
    }
    if (static_cast<int>(patterns.size()) == document_.Count()) {
        document_.ReplaceAll(patterns, QStringLiteral("Paste text"));
        return;
    }
    dialogs_.ShowInformation(window_, QStringLiteral("The clipboard holds %1 patterns of %2; Paste text takes one "
                                                     "pattern or all %3. Nothing was pasted.")
                                          .arg(patterns.size())
                                          .arg(size, kind.Several));
}
