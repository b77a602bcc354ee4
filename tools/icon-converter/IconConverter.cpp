// Build tool: writes a picture scaled up by a whole factor, so that pixel art stays sharp: as
// PNG, or, for an output named *.argb, as its bare pixels, row by row from the top, each a
// 32-bit number 0xAARRGGBB with the colours multiplied by the alpha, in the byte order of the
// machine that runs the tool, which is the one the program is built for: the pixels as Qt
// keeps them, which a program takes as they are, without decoding a file at start-up.
// Usage: icon-converter INPUT OUTPUT FACTOR
#include <QFile>
#include <QImage>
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
    const bool written = output.endsWith(QStringLiteral(".argb")) ? WritePixels(scaled, output)
                                                                  : scaled.save(output, "PNG");
    if (!written)
    {
        std::fprintf(stderr, "icon-converter: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
