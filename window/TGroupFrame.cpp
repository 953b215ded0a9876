#include "window/TGroupFrame.h"

#include <QPainter>
#include <QStyle>

namespace {

// Where the caption begins on the top line, as the classic look places it.
constexpr int kCaptionLeft = 8;

} // namespace

TGroupFrame::TGroupFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

int TGroupFrame::FrameTop() const
{
    return fontMetrics().height() / 2;
}

void TGroupFrame::InterruptTopLine(const QRect& area)
{
    interrupted_ += area;
    update();
}

void TGroupFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()), metrics.height());

    // The caption interrupts the line; its own spaces leave the gap on either side.
    painter.save();
    painter.setClipRegion(QRegion(rect()) - caption - interrupted_);
    const QRect frame = rect().adjusted(0, FrameTop(), -2, -2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.restore();

    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}
