#pragma once

#include <QWidget>

#include "lcd/Pixels.h"
#include "window/lcd/TLcd.h"
#include "window/TDialogs.h"

class TPicture;

// A window that shows copies of all patterns of one kind side by side and saves what it shows
// as a BMP picture on the S key.
class TFrmPreview : public QWidget {
    Q_OBJECT
public:
    struct TSettings {
        QString Caption;
        bool ToolWindow;
        QPoint Place;
        QSize ClientSize;
        int Columns;
        int Rows;
    };

    TFrmPreview(QWidget* owner, TDialogs& dialogs, const TSettings& settings);

    // Makes the window visible, or only brings it to the front when it is.
    void ShowPreview();
    void FormKeyPress(QChar key);
    // The client area as the window shows it, drawn by the core: what S saves.
    [[nodiscard]] kalivo::TPixels ClientAreaPixels() const;

    TPicture* ImMain = nullptr;
    TFileDialog SaveDialog;
    TLcd LcdPreview;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TDialogs& dialogs_;
};
