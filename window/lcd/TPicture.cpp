/*
 * Shows an image that is given at once or drawn on first need, and turns mouse and key events into
 * signals. SetImageSource only stores the function; Image runs it once, keeps the result and drops
 * the function, so later paints reuse the pixels. The cursor is painted on the widget alone, so
 * Image returns the picture without it.
 */
#include "window/lcd/TPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Stands out from the grid and from lit and unlit dots, and leaves the middle of the cell free.
const QColor kCursorColor{0xE0, 0x20, 0x20};
}

TPicture::TPicture(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void TPicture::SetImage(const QImage& image)
{
    // A function still waiting would otherwise replace this image at the next call of Image.
    draw_ = nullptr;
    image_ = image;
    setFixedSize(image_.size());
    update();
}

void TPicture::SetImageSource(QSize size, std::function<QImage()> draw)
{
    // A function that was waiting here is replaced without having run, so several changes between
    // two paints cost one drawing.
    draw_ = std::move(draw);
    image_ = QImage();
    setFixedSize(size);
    update();
}

const QImage& TPicture::Image() const
{
    if (draw_) {
        image_ = draw_();
        draw_ = nullptr;
    }
    return image_;
}

void TPicture::SetCursor(const QRect& cell)
{
    if (cell == cursor_)
        return;
    cursor_ = cell;
    update();
    emit CursorChanged();
}

void TPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Image());
    if (hasFocus() && cursor_.isValid()) {
        // Two pixels wide: the cell's grid lines and the dot's outer ring.
        painter.setPen(QPen(kCursorColor, 1));
        // A one-pixel pen covers one pixel more than the rectangle's width and height, hence the
        // -1: a cell of 7 by 10 gets an outline of just 7 by 10, and the second lies one pixel
        // further in.
        painter.drawRect(cursor_.adjusted(0, 0, -1, -1));
        painter.drawRect(cursor_.adjusted(1, 1, -2, -2));
    }
}

void TPicture::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(event->button(), event->position().toPoint());
}

void TPicture::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(event->position().toPoint());
}

void TPicture::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->button(), event->position().toPoint());
}

void TPicture::keyPressEvent(QKeyEvent* event)
{
    const auto key = static_cast<Qt::Key>(event->key());
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((arrow || key == Qt::Key_Space) && modifiers == Qt::NoModifier) {
        emit CursorKey(key);
        return;
    }
    if (arrow && modifiers == Qt::ShiftModifier) {
        emit DrawingCursorKey(key);
        return;
    }
    // QWidget leaves the key unaccepted, so that it can go on to the parent.
    QWidget::keyPressEvent(event);
}

void TPicture::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The cursor is painted only with the focus, so gaining and losing it both need a repaint.
    update();
}

void TPicture::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

TPicture* Picture(QWidget* parent, int left, int top, const QString& accessibleName)
{
    // The parent owns the picture and deletes it; the caller only borrows the pointer.
    auto* picture = new TPicture(parent);
    picture->move(left, top);
    picture->setAccessibleName(accessibleName);
    return picture;
}
