#pragma once

#include "base/NamedValue.h"

#include <set>
#include <string>
#include <vector>

// The values a description may name, each with its table of names beside it.

// The system colours a description may name. They follow the desktop's palette, so that a
// light or a dark desktop theme keeps every text readable.
enum class TColor
{
    clDefault,
    clBtnFace,
    clBtnText,
    clWindow,
    clWindowText,
};
inline constexpr TNamedValue<TColor> ColorNames[] = {
    {"clDefault", TColor::clDefault},       {"clBtnFace", TColor::clBtnFace},
    {"clBtnText", TColor::clBtnText},       {"clWindow", TColor::clWindow},
    {"clWindowText", TColor::clWindowText},
};

enum class TFontCharset
{
    DEFAULT_CHARSET,
};
inline constexpr TNamedValue<TFontCharset> FontCharsetNames[] = {
    {"DEFAULT_CHARSET", TFontCharset::DEFAULT_CHARSET},
};

enum class TFontStyle
{
    fsBold,
    fsItalic,
    fsUnderline,
    fsStrikeOut,
};
inline constexpr TNamedValue<TFontStyle> FontStyleNames[] = {
    {"fsBold", TFontStyle::fsBold},
    {"fsItalic", TFontStyle::fsItalic},
    {"fsUnderline", TFontStyle::fsUnderline},
    {"fsStrikeOut", TFontStyle::fsStrikeOut},
};
using TFontStyles = std::set<TFontStyle>;

struct TFont
{
    TFontCharset Charset = TFontCharset::DEFAULT_CHARSET;
    TColor Color = TColor::clWindowText;
    // Negative: the height of the characters in pixels; positive: of the whole text cell.
    int Height = -11;
    std::string Name = "MS Sans Serif";
    TFontStyles Style;
};

// A 32x32 picture in the 16 standard colours. Each row holds one character a pixel: a hex
// digit 0-F picks a colour of the palette below, a dot leaves the pixel transparent.
struct TIcon
{
    static constexpr int Size = 32;
    static constexpr char Transparent = '.';
    // 0 black, 1 maroon, 2 green, 3 olive, 4 navy, 5 purple, 6 teal, 7 silver,
    // 8 grey, 9 red, A lime, B yellow, C blue, D fuchsia, E aqua, F white.
    static constexpr unsigned Palette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };

    std::vector<std::string> Rows;

    bool Empty() const { return Rows.empty(); }
};
