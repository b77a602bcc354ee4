#include "application/QtTranslations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

void LoadQtTranslations()
{
    static bool loaded = false;
    if (loaded)
    {
        return;
    }
    loaded = true;
    // The windows' own texts are German whatever the user's language, so Qt's texts inside
    // them, such as a text box's context menu or a message box's buttons, are German as
    // well: one window speaks one language. Owned by the running Qt application.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        QCoreApplication::installTranslator(translator);
    }
    // The windows read left to right; set here, the direction stays also should Qt's
    // translation ask for another.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
