#include "application/ProgramIdentity.h"

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace
{

// The program's identity, stored among its resources by the program's build.
constexpr const char* DesktopIdResource = ":/application/desktop-id";
constexpr const char* VersionResource = ":/application/version";
// The icon as bare pixels, IconSize by IconSize, as Qt keeps them (32-bit 0xAARRGGBB, the
// colours multiplied by the alpha): Qt takes them as they are, where a picture file would
// cost it a decoder and a search of its image plugins at every start.
constexpr const char* IconResource = ":/application/icon.argb";
constexpr int IconSize = 32;

// The bytes of a stored resource; empty when the program stores none. Read from the
// resource itself, which costs less than opening it as a file.
QByteArray ResourceBytes(const char* name)
{
    const QResource resource(QString::fromLatin1(name));
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

// The text of a stored resource, trimmed, or an empty text when the program stores none.
QString ResourceLine(const char* name)
{
    return QString::fromUtf8(ResourceBytes(name)).trimmed();
}

// The program's icon, or an empty icon when the program stores none of the right size.
QIcon ProgramIcon()
{
    const QByteArray bytes = ResourceBytes(IconResource);
    constexpr qsizetype rowBytes = qsizetype{IconSize} * 4;
    if (bytes.size() != rowBytes * IconSize)
    {
        return {};
    }
    // The image only looks at the bytes; the pixmap takes a copy of them.
    const QImage pixels(reinterpret_cast<const uchar*>(bytes.constData()), IconSize, IconSize,
                        rowBytes, QImage::Format_ARGB32_Premultiplied);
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
