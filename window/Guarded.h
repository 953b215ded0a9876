#pragma once

#include <exception>

#include <QString>

#include "window/TDialogs.h"

// Runs a handler; an error it does not handle ends it and is shown in the error box.
template <class Handler> void RunGuarded(TDialogs& dialogs, QWidget* window, Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        dialogs.ShowError(window, QString::fromUtf8(error.what()));
    }
}
