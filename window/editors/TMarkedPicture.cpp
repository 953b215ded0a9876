/*
 * Paints a translucent, outlined rectangle over the picture and signals when the pointer leaves.
 */
#include "window/editors/TMarkedPicture.h"

#include <QPainter>

namespace {
// Blue shows through lit and unlit dots alike and differs from the cursor's red.
const QColor kMarkColor{0x20, 0x60, 0xE0};
}

TMarkedPicture::TMarkedPicture(QWidget* parent) : TPicture(parent) {}

void TMarkedPicture::SetMark(const QRect& area)
{
    if (area == mark_)
        return;
    mark_ = area;
    update();
}

void TMarkedPicture::paintEvent(QPaintEvent* event)
{
    // The picture is painted first, since it would otherwise cover the mark.
    TPicture::paintEvent(event);
    if (mark_.isEmpty())
        return;
    QPainter painter(this);
    QColor fill = kMarkColor;
    fill.setAlpha(60);
    painter.fillRect(mark_, fill);
    painter.setPen(QPen(kMarkColor, 2));
    // Inset by one so that the 2-pixel pen stays inside the marked area.
    painter.drawRect(mark_.adjusted(1, 1, -1, -1));
}

void TMarkedPicture::leaveEvent(QEvent* event)
{
    TPicture::leaveEvent(event);
    emit PointerLeft();
}
