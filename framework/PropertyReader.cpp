/*
 * Converts parsed nodes of a form description into typed values, checking a node's kind first and
 * then its content. A value that does not fit ends in Fail, whose exception carries the position,
 * so a caller gets either a complete value or an error. Fixed names are resolved by the header's
 * Identifier template against the tables here, while Method looks its name up in the form's
 * published table.
 */
#include "PropertyReader.h"

#include "Published.h"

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

// Identifier compares names exactly, so "true" in lower case is refused.
constexpr TIdentifier<bool> Booleans[] = {{"False", false}, {"True", true}};

constexpr TIdentifier<TFontStyle> FontStyleNames[] = {
    {"fsBold", TFontStyle::fsBold},
    {"fsItalic", TFontStyle::fsItalic},
    {"fsUnderline", TFontStyle::fsUnderline},
    {"fsStrikeOut", TFontStyle::fsStrikeOut},
};

// Lower-case digits are refused here; ToQImage knows only 'A' to 'F' and would leave an 'a'
// transparent instead of drawing colour 10.
bool IsIconPixel(char pixel)
{
    return (pixel >= '0' && pixel <= '9') || (pixel >= 'A' && pixel <= 'F') ||
           pixel == TIcon::Transparent;
}

} // namespace

void TPropertyReader::Fail(TSourcePosition where, const std::string& problem) const
{
    throw EFormError(resource_, where, problem);
}

void TPropertyReader::ExpectKind(const TValueNode& value, TValueKind kind) const
{
    if (value.Kind != kind)
    {
        Fail(value.Where,
             "expected " + DescribeValueKind(kind) + ", found " + DescribeValueKind(value.Kind));
    }
}

int TPropertyReader::Integer(const TValueNode& value, int minimum, int maximum) const
{
    ExpectKind(value, TValueKind::Integer);
    if (value.Integer < minimum || value.Integer > maximum)
    {
        Fail(value.Where, "the number " + std::to_string(value.Integer) + " is not between " +
                              std::to_string(minimum) + " and " + std::to_string(maximum));
    }
    // The range check has already held the number between two ints, so the cast loses nothing.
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
    for (std::size_t i = 0; i < value.Items.size(); ++i)
    {
        // Each member becomes an identifier node with its own position, so that Identifier can
        // look it up and an error points at the member, not at the whole set. This needs
        // ItemPositions to run parallel to Items.
        TValueNode item{TValueKind::Identifier, value.ItemPositions[i], 0, value.Items[i], {}, {}};
        // The insert reports false for a style already held, so the second fsBold of two fails; an
        // empty set simply gives no styles.
        if (!styles.insert(Identifier<TFontStyle>(item, FontStyleNames, "a font style")).second)
        {
            Fail(item.Where, "'" + item.Text + "' appears twice in the set");
        }
    }
    return styles;
}

TIcon TPropertyReader::Icon(const TValueNode& value) const
{
    ExpectKind(value, TValueKind::Lines);
    if (value.Items.size() != TIcon::Size)
    {
        Fail(value.Where, "an icon has 32 rows, found " + std::to_string(value.Items.size()));
    }
    for (std::size_t i = 0; i < value.Items.size(); ++i)
    {
        const std::string& row = value.Items[i];
        if (row.size() != TIcon::Size)
        {
            Fail(value.ItemPositions[i],
                 "an icon row has 32 pixels, found " + std::to_string(row.size()));
        }
        for (char pixel : row)
        {
            if (!IsIconPixel(pixel))
            {
                Fail(value.ItemPositions[i],
                     "an icon pixel is 0-9, A-F or '.', found '" + std::string(1, pixel) + "'");
            }
        }
    }
    return TIcon{value.Items};
}

TNotifyEvent TPropertyReader::Method(const TValueNode& value) const
{
    ExpectKind(value, TValueKind::Identifier);
    const TPublishedTable::Method* method = published_.FindMethod(value.Text);
    // Fail throws, so method is not null where it is bound below.
    if (method == nullptr)
    {
        Fail(value.Where, published_.ClassName + " has no published method '" + value.Text + "'");
    }
    return method->Bind(form_);
}
