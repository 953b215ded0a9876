#include "window/TPanel.h"

#include <QPainter>

TPanel::TPanel(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAccessibleName(caption);
    // A label, not a control of its own: a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(15);
    setFont(bold);
    SetColor(Qt::black);
}

void TPanel::SetColor(const QColor& color)
{
    color_ = color;
    update();
}

// Painted here rather than by a style sheet: seventeen style sheets, set again at every selection,
// took a good part of the window's start.
void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
