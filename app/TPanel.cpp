#include "app/TPanel.h"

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
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; border: none; }").arg(color.name()));
}
