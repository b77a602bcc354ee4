#include "system/ProgramFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QString>

void LoadProgramFonts()
{
    // Windows has no Liberation Sans, the font that stands for the design's "MS Sans Serif"
    // as on Linux, so the program brings it in the folder "fonts" beside itself. Should a file
    // be missing, Qt draws the text in the font it finds closest.
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
    {
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    }
}
