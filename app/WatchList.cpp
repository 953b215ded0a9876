// The watch list: which watches the wristapp offers, in which order, and the selected one's preview.
#include "app/Main.h"
#include "lcd/TPicture.h"

#include <QListWidget>
#include <QSignalBlocker>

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
