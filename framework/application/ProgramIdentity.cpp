#include "application/ProgramIdentity.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace
{

// The program's identity, stored among its resources by the program's build.
constexpr const char* DesktopIdResource = ":/application/desktop-id";
constexpr const char* VersionResource = ":/application/version";
// The icon as bare pixels, IconSize by IconSize, four bytes each in the order red, green,
// blue, alpha, the colours multiplied by the alpha: Qt takes them as they are, where a
// picture file would cost it a decoder and a search of its image plugins at every start.
constexpr const char* IconResource = ":/application/icon.rgba";
constexpr int IconSize = 32;

// The text of a stored resource, trimmed, or an empty text when the program stores none.
QString ResourceLine(const char* name)
{
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// The program's icon, or an empty icon when the program stores none of the right size.
QIcon ProgramIcon()
{
    const QResource resource(QString::fromLatin1(IconResource));
    constexpr qint64 bytes = qint64{IconSize} * IconSize * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytes)
    {
        return {};
    }
    const QImage pixels(resource.data(), IconSize, IconSize, IconSize * 4,
                        QImage::Format_RGBA8888_Premultiplied);
    return QIcon(QPixmap::fromImage(pixels));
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
    if (const QIcon icon = ProgramIcon(); !icon.isNull())
    {
        QApplication::setWindowIcon(icon);
    }
}
