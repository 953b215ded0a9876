// The watch list: which watches the wristapp offers, in which order, and the selected one's preview.
#include "window/watches/TWatchList.h"

#include "document/TPatternDocument.h"
#include "window/lcd/TPicture.h"
#include "window/watches/TCheckListStyle.h"
#include "window/watches/TPreviewClock.h"
#include "render/WatchPreviews.h"
#include "render/ButtonIcons.h"
#include "window/Controls.h"
#include "window/Guarded.h"
#include "window/TGroupFrame.h"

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
                origin_ = list_->row(pressed_);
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
        // Below the last item the item goes to the end; anywhere else outside the rows, beside
        // or above the list, it goes back where the drag found it, so that a drop there moves nothing.
        const bool besideList = at.x() < 0 || at.x() >= list_->viewport()->width();
        const int lastBottom = list_->visualItemRect(list_->item(count - 1)).bottom();
        int target = origin_;
        if (!besideList && under)
            target = list_->row(under);
        else if (!besideList && at.y() > lastBottom)
            target = count - 1;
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
    // The pressed item's row when the drag started.
    int origin_ = -1;
    bool dragging_ = false;
};

} // namespace

TWatchList::TWatchList(QWidget* page, const TWatchListLinks& links, QObject* parent) : QObject(parent), links_(links)
{
    auto* order = Group(page, QStringLiteral(" Select and order wristapps "), {0, 64, 181, 198});
    clbWatchType_ = new QListWidget(order);
    clbWatchType_->setGeometry(8, 16, 145, 173);
    clbWatchType_->setAccessibleName(QStringLiteral("Watches"));
    clbWatchType_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* listStyle = new TCheckListStyle;
    listStyle->setParent(clbWatchType_);
    clbWatchType_->setStyle(listStyle);
    sbWristUp_ = SmallButton(order, QString(), {154, 56, 23, 42}, QStringLiteral("Move up"));
    sbWristUp_->setIcon(kalivo::UpArrowIcon());
    sbWristUp_->setIconSize({16, 24});
    sbWristDown_ = SmallButton(order, QString(), {154, 100, 23, 42}, QStringLiteral("Move down"));
    sbWristDown_->setIcon(kalivo::DownArrowIcon());
    sbWristDown_->setIconSize({16, 24});

    auto* preview = Group(page, QStringLiteral(" Preview "), {185, 64, 312, 198});
    for (int w = 0; w < kalivo::kWatchCount; ++w) {
        const std::string_view name = kalivo::WatchNames[static_cast<std::size_t>(w)];
        imWatch_[w] = Picture(preview, kalivo::kWatches[static_cast<std::size_t>(w)].PreviewLeft, 16,
                              QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + QStringLiteral(" preview"));
        imWatch_[w]->hide();
    }
    previewClock_ = new TPreviewClock(preview, {244, 58});

    for (std::string_view name : kalivo::WatchNames) {
        auto* item = new QListWidgetItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                         clbWatchType_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint({0, TCheckListStyle::kItemHeight});
    }
    clbWatchType_->setCurrentRow(-1);

    const TGuard guard = Guard();
    ConnectGuarded(sbWristUp_, &QAbstractButton::clicked, this, guard, [this] { SBWristUpClick(); });
    ConnectGuarded(sbWristDown_, &QAbstractButton::clicked, this, guard, [this] { SBWristDownClick(); });
    ConnectGuarded(clbWatchType_, &QListWidget::itemSelectionChanged, this, guard, [this] { CLBWatchTypeClick(); });
    WireWatchMoves();

    // The previews show the patterns as they are drawn, loaded or read, without a step of their own.
    for (const TPatternDocument* document : {&links.DowDocument, &links.BigDocument})
        ConnectGuarded(document, &TPatternDocument::PatternsChanged, this, guard, [this] { DrawWatchPreviews(); });
    ConnectGuarded(previewClock_, &TPreviewClock::MomentChanged, this, guard, [this] { DrawWatchPreviews(); });
    ConnectGuarded(previewClock_, &TPreviewClock::SecondsChanged, this, guard, [this] { DrawBigTimePreview(); });
    DrawWatchPreviews();
}

TWatchList::~TWatchList() = default;

// The highlighted row, -1 when none is. The current row may differ: the keyboard focus can rest
// on an item that is not selected.
int TWatchList::SelectedWatchRow() const
{
    const QList<QListWidgetItem*> selected = clbWatchType_->selectedItems();
    return selected.isEmpty() ? -1 : clbWatchType_->row(selected.first());
}

void TWatchList::CLBWatchTypeClick()
{
    const int row = SelectedWatchRow();
    const QString text = row >= 0 ? clbWatchType_->item(row)->text() : QString();
    for (int w = 0; w < kalivo::kWatchCount; ++w) {
        const std::string_view name = kalivo::WatchNames[static_cast<std::size_t>(w)];
        imWatch_[w]->setVisible(text == QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
}

void TWatchList::SBWristUpClick()
{
    MoveWatch(-1);
}

void TWatchList::SBWristDownClick()
{
    MoveWatch(+1);
}

void TWatchList::MoveWatch(int step)
{
    const int row = SelectedWatchRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= clbWatchType_->count())
        return;
    // The selection still shows the same watch, so its preview stays.
    const QSignalBlocker quiet(clbWatchType_);
    QListWidgetItem* item = clbWatchType_->takeItem(row);
    clbWatchType_->insertItem(target, item);
    clbWatchType_->setCurrentRow(target);
}

void TWatchList::WireWatchMoves()
{
    const auto key = [this](QKeyCombination keys, void (TWatchList::*handler)(), QToolButton* button, const QString& tip) {
        auto* shortcut = new QShortcut(QKeySequence(keys), clbWatchType_, nullptr, nullptr, Qt::WidgetShortcut);
        ConnectGuarded(shortcut, &QShortcut::activated, this, Guard(), [this, handler] { (this->*handler)(); });
        button->setToolTip(tip.arg(shortcut->key().toString(QKeySequence::NativeText)));
    };
    key(Qt::ALT | Qt::Key_Up, &TWatchList::SBWristUpClick, sbWristUp_, QStringLiteral("Move the selected watch up (%1)"));
    key(Qt::ALT | Qt::Key_Down, &TWatchList::SBWristDownClick, sbWristDown_,
        QStringLiteral("Move the selected watch down (%1)"));
    new TWatchDrag(
        clbWatchType_, [this] { return SelectedWatchRow(); },
        [this](int step) {
            RunGuarded(links_.Dialogs, links_.Window, [this, step] { step < 0 ? SBWristUpClick() : SBWristDownClick(); });
        });
}

std::vector<int> TWatchList::CheckedWatches() const
{
    std::vector<int> order;
    for (int row = 0; row < clbWatchType_->count(); ++row) {
        const QListWidgetItem* item = clbWatchType_->item(row);
        if (item->checkState() == Qt::Checked)
            order.push_back(kalivo::WatchNumber(item->text().toStdString()));
    }
    return order;
}

// Nine of the ten previews are hidden at any time: each is drawn only once it is shown.
void TWatchList::DrawWatchPreviews()
{
    const auto days = std::make_shared<const kalivo::DayPatterns>(Days());
    const auto digits = std::make_shared<const kalivo::DigitPatterns>(Digits());
    for (int w = 1; w <= kalivo::kWatchCount; ++w)
        DrawWatchPreview(w, days, digits);
}

void TWatchList::DrawBigTimePreview()
{
    DrawWatchPreview(kalivo::BigDigitsWatch(), std::make_shared<const kalivo::DayPatterns>(Days()),
                     std::make_shared<const kalivo::DigitPatterns>(Digits()));
}

kalivo::DayPatterns TWatchList::Days() const
{
    return PatternsOf<kalivo::DayPatterns>(links_.DowDocument);
}

kalivo::DigitPatterns TWatchList::Digits() const
{
    return PatternsOf<kalivo::DigitPatterns>(links_.BigDocument);
}

void TWatchList::DrawWatchPreview(int watch, const std::shared_ptr<const kalivo::DayPatterns>& days,
                                  const std::shared_ptr<const kalivo::DigitPatterns>& digits)
{
    imWatch_[watch - 1]->SetImageSource({kalivo::kWatchPreviewWidth, kalivo::kWatchPreviewHeight},
                                        [watch, days, digits, moment = previewClock_->Moment()] {
                                            return kalivo::WatchPreview(watch, *days, *digits, moment);
                                        });
}
