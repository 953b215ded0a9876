// The watch list: which watches the wristapp offers, in which order, and the selected one's preview.
#include "app/Main.h"
#include "lcd/window/TPicture.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>

#include <functional>

namespace {

// Dragging an item with the left button moves it along under the pointer, one place at a time,
// exactly as the arrow buttons would move it. Only a move past the platform's drag distance drags,
// so that a click with a shaking hand stays a click, on a check box too.
class TWatchDrag : public QObject {
public:
    TWatchDrag(QListWidget* list, std::function<int()> selectedRow, std::function<void(int)> move)
        : QObject(list), list_(list), selectedRow_(std::move(selectedRow)), move_(std::move(move))
    {
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            pressed_ = press->button() == Qt::LeftButton ? list_->itemAt(press->position().toPoint()) : nullptr;
            pressedAt_ = press->position().toPoint();
            dragging_ = false;
            break;
        }
        case QEvent::MouseButtonRelease: {
            const bool dragged = dragging_;
            pressed_ = nullptr;
            dragging_ = false;
            // A drag that ends on the item it started on is no click: the list would toggle its check box.
            if (dragged)
                return true;
            break;
        }
        case QEvent::MouseMove: {
            const auto* drag = static_cast<QMouseEvent*>(event);
            if (!pressed_)
                break;
            if (!(drag->buttons() & Qt::LeftButton)) {
                pressed_ = nullptr;
                dragging_ = false;
                break;
            }
            const QPoint at = drag->position().toPoint();
            if (!dragging_ && (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
                dragging_ = true;
                // What moves is the pressed item, which a press on its check box leaves unselected.
                list_->setCurrentItem(pressed_);
            }
            if (dragging_)
                Follow(at);
            // The list would otherwise move its selection along with the pointer.
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Follow(QPoint at)
    {
        const int count = list_->count();
        const QListWidgetItem* under = list_->itemAt(at);
        // Above the first item or below the last the item goes to that end.
        const int lastBottom = list_->visualItemRect(list_->item(count - 1)).bottom();
        const int target = under ? list_->row(under) : (at.y() > lastBottom ? count - 1 : 0);
        for (int row = selectedRow_(); row >= 0 && row != target; row = selectedRow_()) {
            move_(target < row ? -1 : +1);
            if (selectedRow_() == row)
                return; // the move was refused
        }
    }

    QListWidget* list_;
    std::function<int()> selectedRow_;
    std::function<void(int)> move_;
    QListWidgetItem* pressed_ = nullptr;
    QPoint pressedAt_;
    bool dragging_ = false;
};

} // namespace

// The highlighted row, -1 when none is. The current row may differ: the keyboard focus can rest
// on an item that is not selected.
int TFrmMain::SelectedWatchRow() const
{
    const QList<QListWidgetItem*> selected = CLBWatchType->selectedItems();
    return selected.isEmpty() ? -1 : CLBWatchType->row(selected.first());
}

void TFrmMain::CLBWatchTypeClick()
{
    const int row = SelectedWatchRow();
    const QString text = row >= 0 ? CLBWatchType->item(row)->text() : QString();
    for (int w = 0; w < kalivo::kWatchCount; ++w) {
        const std::string_view name = kalivo::WatchNames[static_cast<std::size_t>(w)];
        ImWatch[w]->setVisible(text == QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
}

void TFrmMain::SBWristUpClick()
{
    MoveWatch(-1);
}

void TFrmMain::SBWristDownClick()
{
    MoveWatch(+1);
}

void TFrmMain::MoveWatch(int step)
{
    const int row = SelectedWatchRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= CLBWatchType->count())
        return;
    // The selection still shows the same watch, so its preview stays.
    const QSignalBlocker quiet(CLBWatchType);
    QListWidgetItem* item = CLBWatchType->takeItem(row);
    CLBWatchType->insertItem(target, item);
    CLBWatchType->setCurrentRow(target);
}

void TFrmMain::WireWatchMoves()
{
    const auto key = [this](QKeyCombination keys, void (TFrmMain::*handler)(), QToolButton* button, const QString& tip) {
        auto* shortcut = new QShortcut(QKeySequence(keys), CLBWatchType, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
        button->setToolTip(tip.arg(shortcut->key().toString(QKeySequence::NativeText)));
    };
    key(Qt::ALT | Qt::Key_Up, &TFrmMain::SBWristUpClick, SBWristUp, QStringLiteral("Move the selected watch up (%1)"));
    key(Qt::ALT | Qt::Key_Down, &TFrmMain::SBWristDownClick, SBWristDown,
        QStringLiteral("Move the selected watch down (%1)"));
    new TWatchDrag(
        CLBWatchType, [this] { return SelectedWatchRow(); },
        [this](int step) { Guarded([this, step] { step < 0 ? SBWristUpClick() : SBWristDownClick(); }); });
}

std::vector<int> TFrmMain::CheckedWatches() const
{
    std::vector<int> order;
    for (int row = 0; row < CLBWatchType->count(); ++row) {
        const QListWidgetItem* item = CLBWatchType->item(row);
        if (item->checkState() == Qt::Checked)
            order.push_back(kalivo::WatchNumber(item->text().toStdString()));
    }
    return order;
}
