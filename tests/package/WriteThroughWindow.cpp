// kalivo-write-through-window: started from an unpacked package's folder, opens the configurator's
// window on that folder as kalivo-configurator does, ticks every watch, presses Write, and prints
// the message list from "-- Watch list --" on. The package test runs it under wine, so that Write
// takes the Windows build's own path through the window, with the package's DLLs and plugins.
// Exit status: 0 when Write showed no error and no question, else 1 (each error on standard error).
#include "FakeDialogs.h"
#include "app/Main.h"
#include "window/watches/TWatchList.h"
#include "window/wristapp/TWristappArea.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdio>
#include <memory>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char* argv[])
{
#ifdef _WIN32
    // The lines are compared with the Linux tool's, which end in a bare line feed.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    QApplication application(argc, argv);
    auto dialogs = std::make_unique<TFakeDialogs>();
    TFakeDialogs& answers = *dialogs;
    TFrmMain window(QCoreApplication::applicationDirPath(), std::move(dialogs));
    window.show();
    QCoreApplication::processEvents();
    if (!window.State().WristappFound) {
        std::fprintf(stderr, "no wristapp found beside the executable\n");
        return 1;
    }
    QListWidget* watches = window.WatchList().CLBWatchType();
    for (int row = 0; row < watches->count(); ++row)
        watches->item(row)->setCheckState(Qt::Checked);
    window.Wristapp().BtWrite()->click();
    QCoreApplication::processEvents();

    const QStringList messages = window.Debug()->toPlainText().split(u'\n');
    for (const QString& line : messages.mid(messages.indexOf(QStringLiteral("-- Watch list --"))))
        std::printf("%s\n", line.toUtf8().constData());
    for (const QString& error : answers.Errors)
        std::fprintf(stderr, "error: %s\n", error.toUtf8().constData());
    const bool clean = answers.Errors.isEmpty() && answers.Questions.isEmpty();
    window.close();
    return clean ? 0 : 1;
}
