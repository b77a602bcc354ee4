// Build tool: writes a picture as PNG, scaled up by a whole factor so that pixel art stays sharp.
// Usage: icon-converter INPUT OUTPUT FACTOR
#include <QImage>
#include <cstdio>
#include <cstdlib>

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
    if (!scaled.save(QString::fromLocal8Bit(argv[2]), "PNG"))
    {
        std::fprintf(stderr, "icon-converter: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
