// Build tool: writes a picture scaled up by a whole factor, so that pixel art stays sharp: as
// PNG, or, for an output named *.argb, as its bare pixels, row by row from the top, each a
// 32-bit number 0xAARRGGBB with the colours multiplied by the alpha, in the byte order of the
// machine that runs the tool: the pixels as Qt keeps them, which a program takes as they are,
// without decoding a file at start-up. The tool runs on the build machine, which for every
// system the program is built for (x86 and x86-64 Linux and Windows, and Debian's other
// architectures when built natively) has the target's byte order. For an output named *.ico,
// it writes a Windows icon file that holds the picture once for each factor 1, 2, 4 ... up to
// FACTOR, each as a PNG, which Windows takes for icons since Vista.
// Usage: icon-converter INPUT OUTPUT FACTOR
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QtEndian>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

bool WritePixels(const QImage& image, const QString& path)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        return false;
    }
    const qsizetype rowBytes = static_cast<qsizetype>(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
    {
        if (file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes) != rowBytes)
        {
            return false;
        }
    }
    return file.flush();
}

void AppendLittleEndian16(QByteArray& bytes, int value)
{
    const auto word = qToLittleEndian(static_cast<std::uint16_t>(value));
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
}

void AppendLittleEndian32(QByteArray& bytes, qsizetype value)
{
    const auto word = qToLittleEndian(static_cast<std::uint32_t>(value));
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
}

// An icon directory (reserved 0, type 1 for icons, the number of pictures), one entry per
// picture (width and height, 0 meaning 256, no palette, one plane, 32 bits, the size and the
// offset of its data), then the PNG data of each.
bool WriteIcon(const QImage& image, int largestFactor, const QString& path)
{
    QList<QByteArray> pictures;
    QList<int> sides;
    for (int factor = 1; factor <= largestFactor; factor *= 2)
    {
        const QImage scaled =
            image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (scaled.width() > 256 || scaled.height() > 256)
        {
            break;
        }
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !scaled.save(&buffer, "PNG"))
        {
            return false;
        }
        pictures.append(png);
        sides.append(scaled.width());
    }
    QByteArray icon;
    AppendLittleEndian16(icon, 0);
    AppendLittleEndian16(icon, 1);
    AppendLittleEndian16(icon, static_cast<int>(pictures.size()));
    qsizetype offset = 6 + 16 * pictures.size();
    for (qsizetype index = 0; index < pictures.size(); ++index)
    {
        const int side = sides[index] == 256 ? 0 : sides[index];
        icon.append(static_cast<char>(side));
        icon.append(static_cast<char>(side));
        icon.append(static_cast<char>(0));
        icon.append(static_cast<char>(0));
        AppendLittleEndian16(icon, 1);
        AppendLittleEndian16(icon, 32);
        AppendLittleEndian32(icon, pictures[index].size());
        AppendLittleEndian32(icon, offset);
        offset += pictures[index].size();
    }
    for (const QByteArray& picture : pictures)
    {
        icon.append(picture);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(icon) == icon.size() && file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: icon-converter INPUT OUTPUT FACTOR\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    const int factor = std::atoi(argv[3]);
    if (image.isNull() || factor < 1)
    {
        std::fprintf(stderr, "icon-converter: cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage scaled =
        image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString output = QString::fromLocal8Bit(argv[2]);
    bool written = false;
    if (output.endsWith(QStringLiteral(".ico")))
    {
        written = WriteIcon(image, factor, output);
    }
    else if (output.endsWith(QStringLiteral(".argb")))
    {
        written = WritePixels(scaled, output);
    }
    else
    {
        written = scaled.save(output, "PNG");
    }
    if (!written)
    {
        std::fprintf(stderr, "icon-converter: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
