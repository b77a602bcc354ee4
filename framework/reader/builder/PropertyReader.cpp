#include "reader/builder/PropertyReader.h"

#include "reader/builder/Published.h"
#include "reader/syntax/Utf8.h"

#include <algorithm>

namespace
{

std::string DescribeValueKind(TValueKind kind)
{
    switch (kind)
    {
    case TValueKind::Integer:
        return "a number";
    case TValueKind::String:
        return "a string";
    case TValueKind::Identifier:
        return "a name";
    case TValueKind::Set:
        return "a set";
    case TValueKind::Lines:
        return "a list of strings";
    }
    return "a value";
}

constexpr TIdentifier<bool> Booleans[] = {{"False", false}, {"True", true}};

constexpr TIdentifier<TFontStyle> FontStyleNames[] = {
    {"fsBold", TFontStyle::fsBold},
    {"fsItalic", TFontStyle::fsItalic},
    {"fsUnderline", TFontStyle::fsUnderline},
    {"fsStrikeOut", TFontStyle::fsStrikeOut},
};

bool IsIconPixel(char pixel)
{
    return (pixel >= '0' && pixel <= '9') || (pixel >= 'A' && pixel <= 'F') ||
           pixel == TIcon::Transparent;
}

} // namespace

void TPropertyReader::ExpectKind(const TValueNode& value, TValueKind kind) const
{
    if (value.Kind != kind)
    {
        FailAt(value.Where,
               "expected " + DescribeValueKind(kind) + ", found " + DescribeValueKind(value.Kind));
    }
}

int TPropertyReader::Integer(const TValueNode& value, int minimum, int maximum) const
{
    ExpectKind(value, TValueKind::Integer);
    if (value.Integer < minimum || value.Integer > maximum)
    {
        FailAt(value.Where, "the number " + std::to_string(value.Integer) + " is not between " +
                                std::to_string(minimum) + " and " + std::to_string(maximum));
    }
    return static_cast<int>(value.Integer);
}

std::string TPropertyReader::String(const TValueNode& value) const
{
    ExpectKind(value, TValueKind::String);
    return value.Text;
}

bool TPropertyReader::Boolean(const TValueNode& value) const
{
    return Identifier<bool>(value, Booleans, "True or False");
}

TFontStyles TPropertyReader::FontStyles(const TValueNode& value) const
{
    ExpectKind(value, TValueKind::Set);
    TFontStyles styles;
    for (const TValueItem& item : value.Items)
    {
        if (!styles.insert(Lookup<TFontStyle>(item, FontStyleNames, "a font style")).second)
        {
            FailAt(item.Where, "'" + item.Text + "' appears twice in the set");
        }
    }
    return styles;
}

TIcon TPropertyReader::Icon(const TValueNode& value) const
{
    ExpectKind(value, TValueKind::Lines);
    if (value.Items.size() != TIcon::Size)
    {
        FailAt(value.Where, "an icon has 32 rows, found " + std::to_string(value.Items.size()));
    }
    TIcon icon;
    for (const TValueItem& row : value.Items)
    {
        // A bad pixel is pointed at where it stands: one column per character after the
        // row's opening quote.
        TSourcePosition pixelWhere{row.Where.Line, row.Where.Column + 1};
        for (std::size_t at = 0; at < row.Text.size(); ++at, ++pixelWhere.Column)
        {
            if (!IsIconPixel(row.Text[at]))
            {
                const std::size_t length =
                    std::max<std::size_t>(1, DecodeUtf8(row.Text, at).Length);
                FailAt(pixelWhere, "an icon pixel is 0-9, A-F or '.', found '" +
                                       row.Text.substr(at, length) + "'");
            }
        }
        const std::size_t characters = CountCharacters(row.Text);
        if (characters != TIcon::Size)
        {
            FailAt(row.Where, "an icon row has 32 pixels, found " + std::to_string(characters));
        }
        icon.Rows.push_back(row.Text);
    }
    return icon;
}

TNotifyEvent TPropertyReader::Method(const TValueNode& value) const
{
    ExpectKind(value, TValueKind::Identifier);
    const TPublishedTable::Method* method = published_.FindMethod(value.Text);
    if (method == nullptr)
    {
        FailAt(value.Where, published_.ClassName + " has no published method '" + value.Text + "'");
    }
    return method->Bind(form_);
}
