// The bare Qt peer of the program, for comparing start-up time and memory.
#include "BareWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Qt's own texts in German in every locale, as the program's window speaks German.
    QTranslator translator;
    if (translator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        QApplication::installTranslator(&translator);
    }
    const auto window = MakeBareWindow();
    window->show();
    return QApplication::exec();
}
