// The bare Qt peer of the program, for comparing start-up time and memory.
#include "BareWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Qt's own texts in German, as the program loads them.
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        QApplication::installTranslator(&translator);
    }
    const auto window = MakeBareWindow();
    window->show();
    return QApplication::exec();
}
