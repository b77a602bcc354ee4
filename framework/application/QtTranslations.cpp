#include "application/QtTranslations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void LoadQtTranslations()
{
    static bool loaded = false;
    if (loaded)
    {
        return;
    }
    loaded = true;
    // Owned by the running Qt application.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        QCoreApplication::installTranslator(translator);
    }
    // The windows' texts are the design's, German, and read left to right whatever the
    // user's language. Qt's translation for a language written right to left, such as
    // Hebrew or Arabic, would turn the whole program around, captions and all; set here,
    // the direction stays when Qt reads the translation.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
