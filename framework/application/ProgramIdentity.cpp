#include "application/ProgramIdentity.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

namespace
{

// The program's identity, stored among its resources by the program's build. The icon's
// name carries its format, so that Qt need not probe every image plugin to read it.
constexpr const char* DesktopIdResource = ":/application/desktop-id";
constexpr const char* VersionResource = ":/application/version";
constexpr const char* IconResource = ":/application/icon.png";

// The text of a stored resource, trimmed, or an empty text when the program stores none.
QString ResourceLine(const char* name)
{
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

std::string ProgramVersion()
{
    return ResourceLine(VersionResource).toStdString();
}

void ApplyProgramIdentity()
{
    if (const QString desktopId = ResourceLine(DesktopIdResource); !desktopId.isEmpty())
    {
        QGuiApplication::setDesktopFileName(desktopId);
    }
    if (const QString version = ResourceLine(VersionResource); !version.isEmpty())
    {
        QCoreApplication::setApplicationVersion(version);
    }
    if (QFile::exists(QString::fromLatin1(IconResource)))
    {
        QApplication::setWindowIcon(QIcon(QString::fromLatin1(IconResource)));
    }
}
