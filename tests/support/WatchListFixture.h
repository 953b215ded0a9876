#pragma once

#include <memory>

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

#include "FakeDialogs.h"
#include "document/TPatternDocument.h"
#include "window/watches/TWatchList.h"

// The watch list alone on a window of its own, with the two documents its previews draw and fake
// dialogs: its controls where the main window's first tab has them, and nothing else.
class TWatchListWindow : public QWidget {
public:
    TWatchListWindow() : FirstField(this), Days(DayKind()), Digits(DigitKind()), List(this, {this, Dialogs, Days, Digits})
    {
        FirstField.setGeometry(8, 16, 369, 21);
        resize(497, 272);
    }

    [[nodiscard]] TWatchList& WatchList() { return List; }
    [[nodiscard]] const TWatchList& WatchList() const { return List; }

    TFakeDialogs Dialogs;
    // The window's first control, which takes the focus at the first showing, as the wristapp's
    // location does on the main window.
    QLineEdit FirstField;
    TPatternDocument Days;
    TPatternDocument Digits;
    TWatchList List;
};

// A watch list window, shown and past its first showing.
struct TWatchListFixture {
    std::unique_ptr<TWatchListWindow> Window;

    void Start(bool show = true)
    {
        Window = std::make_unique<TWatchListWindow>();
        if (show) {
            Window->show();
            QCoreApplication::processEvents();
        }
    }
};
