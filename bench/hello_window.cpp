// The yardstick of the configurator's start-up: a window of the main window's size that shows
// one label and nothing else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Hello"));
    window.setFixedSize(514, 547);
    auto* label = new QLabel(QStringLiteral("Hello, world"), &window);
    label->move(8, 8);
    window.show();
    return QApplication::exec();
}
