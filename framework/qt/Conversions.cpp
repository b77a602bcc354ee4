#include "qt/Conversions.h"

#include "base/Lookup.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <string_view>

namespace
{

struct TFontFace
{
    std::string_view DesignName;
    const char* FreeName = nullptr;
};

// The faces the design names, mapped to the closest free face, without touching the
// system's font configuration.
constexpr TFontFace FontFaces[] = {
    {"MS Sans Serif", "Liberation Sans"},
};

} // namespace

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QString& text)
{
    return text.toStdString();
}

QPalette::ColorRole ToColorRole(TColor color)
{
    switch (color)
    {
    case TColor::clBtnFace:
        return QPalette::Button;
    case TColor::clBtnText:
        return QPalette::ButtonText;
    case TColor::clWindow:
        return QPalette::Base;
    case TColor::clWindowText:
        return QPalette::WindowText;
    case TColor::clDefault:
        break;
    }
    return QPalette::NoRole;
}

namespace
{

// value rounded to the nearest whole number, halves upwards, for a value from 0 to the
// largest int; as std::lround there, without linking the whole maths library for one call.
// The fraction is exact: a double less its whole part loses no bits.
int RoundedHalfUp(double value)
{
    const int whole = static_cast<int>(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

// The size Qt draws a font at, from a height that counts like the design's: negative, the
// characters' height in pixels; positive, that of the whole text cell, leading included;
// zero, the framework's default.
int PixelSize(QFont font, int height)
{
    if (height == 0)
    {
        height = TFont().Height;
    }
    if (height < 0)
    {
        return -height;
    }
    constexpr int Probe = 100;
    font.setPixelSize(Probe);
    const double cell = QFontMetricsF(font).height();
    return std::max(1, RoundedHalfUp(height * Probe / cell));
}

} // namespace

QFont ToQFont(const TFont& font)
{
    const TFontFace* face = FindEntry(FontFaces, font.Name, &TFontFace::DesignName);
    QFont result(face != nullptr ? QString::fromLatin1(face->FreeName) : ToQString(font.Name));
    result.setPixelSize(PixelSize(result, font.Height));
    result.setBold(font.Style.contains(TFontStyle::fsBold));
    result.setItalic(font.Style.contains(TFontStyle::fsItalic));
    result.setUnderline(font.Style.contains(TFontStyle::fsUnderline));
    result.setStrikeOut(font.Style.contains(TFontStyle::fsStrikeOut));
    return result;
}

namespace
{

// The colour of each character that an icon row may hold, opaque, by the character's code;
// transparent for a dot and for every other character.
constexpr std::array<QRgb, 256> IconPixelColours = []
{
    std::array<QRgb, 256> colours{};
    for (int index = 0; index < 16; ++index)
    {
        const char digit = static_cast<char>(index < 10 ? '0' + index : 'A' + index - 10);
        colours[static_cast<unsigned char>(digit)] = 0xFF000000u | TIcon::Palette[index];
    }
    return colours;
}();

} // namespace

QImage ToQImage(const TIcon& icon)
{
    QImage image(TIcon::Size, TIcon::Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Each row is written through its scan line: QImage::setPixel checks and detaches the image
    // at every pixel.
    for (int y = 0; y < static_cast<int>(icon.Rows.size()) && y < TIcon::Size; ++y)
    {
        const std::string& row = icon.Rows[static_cast<std::size_t>(y)];
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int width = std::min(static_cast<int>(row.size()), int{TIcon::Size});
        for (int x = 0; x < width; ++x)
        {
            line[x] = IconPixelColours[static_cast<unsigned char>(row[static_cast<std::size_t>(x)])];
        }
    }
    return image;
}
