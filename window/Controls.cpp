/*
 * Builds child widgets at fixed pixel positions for forms laid out without Qt layouts. Each
 * function allocates its widget with the given parent, which then owns and deletes it, so callers
 * must not delete the returned pointer while the parent lives. Positions count from the parent's
 * top left corner.
 */
#include "window/Controls.h"

#include "window/TGroupFrame.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

const QColor kMoneyGreen{0xC0, 0xDC, 0xC0};

} // namespace

TGroupFrame* Group(QWidget* parent, const QString& title, QRect place)
{
    auto* group = new TGroupFrame(title, parent);
    group->setGeometry(place);
    return group;
}

QFrame* LoweredPanel(QWidget* parent, QRect place)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setGeometry(place);
    return panel;
}

QPushButton* Button(QWidget* parent, const QString& text, QRect place)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(place);
    return button;
}

QToolButton* SmallButton(QWidget* parent, const QString& text, QRect place, const QString& accessibleName)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(place);
    // With no name given the property stays unset, leaving Qt to derive a name for screen readers.
    if (!accessibleName.isEmpty())
        button->setAccessibleName(accessibleName);
    return button;
}

QLabel* GreenLabel(QWidget* parent, const QString& text, QRect place)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    // A label does not paint its own background by default, so without this the green set below
    // would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kMoneyGreen);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setGeometry(place);
    return label;
}
