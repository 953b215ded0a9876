#pragma once

#include "window/TDialogs.h"

#include <QObject>
#include <QString>

#include <exception>
#include <type_traits>
#include <utility>

// Runs a handler; an error it does not handle ends it and is shown in the error box.
template <class Handler> void RunGuarded(TDialogs& dialogs, QWidget* window, Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        dialogs.ShowError(window, QString::fromUtf8(error.what()));
    }
}

// Where an area's handlers report an error they do not handle.
struct TGuard {
    TDialogs& Dialogs;
    QWidget* Window;
};

// Connects the signal to the handler, which runs guarded, with the signal's arguments where it takes them.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, QObject* context, TGuard guard, Handler handler)
{
    return QObject::connect(sender, signal, context, [guard, handler = std::move(handler)](auto... arguments) {
        RunGuarded(guard.Dialogs, guard.Window, [&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(arguments)...>)
                handler(arguments...);
            else
                handler();
        });
    });
}
