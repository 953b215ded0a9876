#include "app/TPanel.h"

TPanel::TPanel(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAccessibleName(caption);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(15);
    setFont(bold);
    SetColor(Qt::black);
}

void TPanel::SetColor(const QColor& color)
{
    color_ = color;
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; border: none; }"
                                 "QPushButton:focus { border: 1px dotted white; }")
                      .arg(color.name()));
}
