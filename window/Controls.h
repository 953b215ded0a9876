#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFrame;
class TGroupFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The plain controls of every tab, each made at its place.
TGroupFrame* Group(QWidget* parent, const QString& title, QRect place);
QFrame* LoweredPanel(QWidget* parent, QRect place);
QPushButton* Button(QWidget* parent, const QString& text, QRect place);
// The small flat buttons never take the keyboard focus.
QToolButton* SmallButton(QWidget* parent, const QString& text, QRect place, const QString& accessibleName = {});
// Black on the light green of the position and file labels, centred.
QLabel* GreenLabel(QWidget* parent, const QString& text, QRect place);
