#pragma once

#include <QString>

#include "window/TDialogs.h"

// The configurator's state: what more than one area of the window reads or writes. The main
// window holds it and hands each area the parts it works with.
struct TConfiguratorState {
    QString AppDir;
    QString WristappPath;
    bool WristappFound = false;
    QString DowPatternFile;
    QString BigPatternFile;
    QString LetterJD = QStringLiteral("D");
    QString LetterWN = QStringLiteral("W");
    // Like the dialogs they show, they keep their settings between uses.
    TFileDialog OpenDialog;
    TFileDialog SaveDialog;
    TFileDialog PictureDialog;
};
