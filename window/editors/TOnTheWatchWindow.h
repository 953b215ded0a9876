#pragma once

#include <QWidget>

class TPicture;

// A small window beside the main window with one picture of the watch's display, for an editor
// whose tab has no room for it.
class TOnTheWatchWindow : public QWidget {
    Q_OBJECT
public:
    TOnTheWatchWindow(QWidget* owner, const QString& title);

    TPicture* Picture = nullptr;
};
