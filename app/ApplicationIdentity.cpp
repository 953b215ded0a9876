#include "app/ApplicationIdentity.h"

#include "window/Texts.h"

#include <QGuiApplication>

void SetApplicationIdentity()
{
    // The name reaches the window class, which groups the windows on the task bar. No display
    // name is set: the platform would append it to every title bar, and each window's title bar
    // reads exactly its own caption.
    QGuiApplication::setApplicationName(texts::kApplicationTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("kalivo-configurator"));
}
