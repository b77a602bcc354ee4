// The bare Qt peer of the program, for comparing start-up time and memory.
#include "BareWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const auto window = MakeBareWindow();
    window->show();
    return QApplication::exec();
}
