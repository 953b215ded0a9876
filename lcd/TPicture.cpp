/*
 * Shows an image at its own size, so that mouse positions in the widget are also image pixels, and
 * passes presses and moves on as signals.
 */
#include "lcd/TPicture.h"

#include <QMouseEvent>
#include <QPainter>

TPicture::TPicture(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
}

void TPicture::SetImage(const QImage& image)
{
    image_ = image;
    setFixedSize(image_.size());
    update();
}

void TPicture::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, image_);
}

void TPicture::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(event->button(), event->position().toPoint());
}

void TPicture::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(event->position().toPoint());
}
