/*
 * Builds a tool window whose fixed-size layout keeps it as large as its one picture, named by the
 * title.
 */
#include "window/editors/TOnTheWatchWindow.h"

#include "window/lcd/TPicture.h"

#include <QVBoxLayout>

TOnTheWatchWindow::TOnTheWatchWindow(QWidget* owner, const QString& title) : QWidget(owner, Qt::Tool)
{
    setWindowTitle(title);
    Picture = new TPicture(this);
    Picture->setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Picture);
}
