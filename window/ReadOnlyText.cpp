#include "window/ReadOnlyText.h"

#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// A press inside the selection is where a text drag would start; with the selection gone first,
// the press starts a new selection there instead, as it does anywhere else.
class TNoTextDrag : public QObject {
public:
    explicit TNoTextDrag(QPlainTextEdit* text) : QObject(text), text_(text) { text->viewport()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            // Shift+press extends the selection, which takes no drag.
            if (press->button() == Qt::LeftButton && !(press->modifiers() & Qt::ShiftModifier)
                && text_->textCursor().hasSelection()) {
                QTextCursor cursor = text_->textCursor();
                cursor.clearSelection();
                text_->setTextCursor(cursor);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit* text_;
};

} // namespace

void KeepFromDraggingText(QPlainTextEdit* text)
{
    new TNoTextDrag(text);
}
