#include "app/Main.h"
#include "app/Texts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(texts::kApplicationTitle);
    QApplication::setApplicationDisplayName(texts::kApplicationTitle);
    TFrmMain window(QApplication::applicationDirPath());
    window.show();
    return QApplication::exec();
}
