/*
 * Runs the main window; the QApplication comes first because widgets need it to exist.
 */
#include "app/ApplicationIdentity.h"
#include "app/Main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetApplicationIdentity();
    TFrmMain window(QApplication::applicationDirPath());
    window.show();
    return QApplication::exec();
}
