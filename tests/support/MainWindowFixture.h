#pragma once

#include <memory>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "FakeDialogs.h"
#include "app/Main.h"

// A main window started in a temporary application folder with fake dialogs, shown and past
// its first showing.
struct TMainWindowFixture {
    QTemporaryDir AppDir;
    TFakeDialogs* Dialogs = nullptr;
    std::unique_ptr<TFrmMain> Window;

    TMainWindowFixture() = default;

    void Start(bool show = true)
    {
        auto dialogs = std::make_unique<TFakeDialogs>();
        Dialogs = dialogs.get();
        Window = std::make_unique<TFrmMain>(AppDir.path(), std::move(dialogs));
        if (show) {
            Window->show();
            QCoreApplication::processEvents();
        }
    }

    [[nodiscard]] QString File(const QString& name) const { return AppDir.filePath(name); }
};
