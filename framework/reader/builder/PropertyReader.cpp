/*
 * Converts one parsed value of a description into the C++ value that a property's setter takes.
 * Each conversion asks for the kind of value it needs through Expect, then checks the range, the
 * names or the shape. A misfit is reported at a position in the description: of the single item or
 * pixel for font styles and icons, and otherwise of the whole value. Method also uses the
 * published table and the form, to bind an event.
 */
#include "reader/builder/PropertyReader.h"

#include "base/Lookup.h"
#include "reader/builder/Published.h"
#include "reader/syntax/Utf8.h"

#include <algorithm>
#include <iterator>
#include <variant>

namespace
{

constexpr TNamedValue<bool> Booleans[] = {{"False", false}, {"True", true}};

// Only capital letters count as digits here: 'A' is a pixel, 'a' is refused.
bool IsIconPixel(char pixel)
{
    return (pixel >= '0' && pixel <= '9') || (pixel >= 'A' && pixel <= 'F') ||
           pixel == TIcon::Transparent;
}

} // namespace

std::string TPropertyReader::DescribeKind(std::size_t index)
{
    // In the order of the kinds in TValueNode::Value.
    constexpr const char* Kinds[] = {"a number", "a string", "a name", "a set",
                                     "a list of strings"};
    // This compares the number of kinds only. Whoever reorders the kinds in the variant must
    // reorder the texts by hand, or messages will name the wrong kind.
    static_assert(std::size(Kinds) == std::variant_size_v<decltype(TValueNode::Value)>);
    return Kinds[index];
}

int TPropertyReader::Integer(int minimum, int maximum) const
{
    // The number is compared while still a long long: narrowed first to a 32-bit int, 4294967296
    // would become 0 and pass a range that starts at 0. Both bounds are allowed.
    const long long number = Expect<TIntegerValue>().Number;
    if (number < minimum || number > maximum)
    {
        Refuse("the number " + std::to_string(number) + " is not between " +
               std::to_string(minimum) + " and " + std::to_string(maximum));
    }
    return static_cast<int>(number);
}

std::string TPropertyReader::String() const
{
    return Expect<TStringValue>().Text;
}

bool TPropertyReader::Boolean() const
{
    return Identifier<bool>(Booleans, "True or False");
}

const std::string& TPropertyReader::IdentifierName() const
{
    return Expect<TIdentifierValue>().Name;
}

void TPropertyReader::Refuse(const std::string& problem) const
{
    FailAt(value_.Where, problem);
}

TFontStyles TPropertyReader::FontStyles() const
{
    // An empty set in the description gives an empty set of styles.
    TFontStyles styles;
    for (const TValueItem& item : Expect<TSetValue>().Names)
    {
        // Each name of the set is pointed at where it stands.
        const TNamedValue<TFontStyle>* style =
            FindEntry(FontStyleNames, item.Text, &TNamedValue<TFontStyle>::Name);
        if (style == nullptr)
        {
            FailAt(item.Where, "'" + item.Text + "' is not a font style");
        }
        if (!styles.insert(style->Value).second)
        {
            FailAt(item.Where, "'" + item.Text + "' appears twice in the set");
        }
    }
    return styles;
}

TIcon TPropertyReader::Icon() const
{
    const std::vector<TValueItem>& rows = Expect<TLinesValue>().Lines;
    if (rows.size() != TIcon::Size)
    {
        Refuse("an icon has 32 rows, found " + std::to_string(rows.size()));
    }
    TIcon icon;
    for (const TValueItem& row : rows)
    {
        // A bad pixel is pointed at where it stands: one column per character after the
        // row's opening quote.
        TSourcePosition pixelWhere{row.Where.Line, row.Where.Column + 1};
        // With the row's opening quote in column 5, the byte at index 0 is in column 6 and the one
        // at index 3 in column 9. Bytes and columns keep step because the loop ends at the first
        // character that is not a pixel.
        for (std::size_t at = 0; at < row.Text.size(); ++at, ++pixelWhere.Column)
        {
            if (!IsIconPixel(row.Text[at]))
            {
                // The whole character is quoted, such as both bytes of an 'é', and never less than
                // one byte.
                const std::size_t length =
                    std::max<std::size_t>(1, DecodeUtf8(row.Text, at).Length);
                FailAt(pixelWhere, "an icon pixel is 0-9, A-F or '.', found '" +
                                       row.Text.substr(at, length) + "'");
            }
        }
        // Every byte is a pixel of one character now, so the row's length counts its pixels.
        if (row.Text.size() != TIcon::Size)
        {
            FailAt(row.Where, "an icon row has 32 pixels, found " + std::to_string(row.Text.size()));
        }
        icon.Rows.push_back(row.Text);
    }
    return icon;
}

// The name is looked up among the form's published methods, and the event is bound to the form
// being built. Refuse must not return, since method is dereferenced right after it.
TNotifyEvent TPropertyReader::Method() const
{
    const std::string& name = IdentifierName();
    const TPublishedTable::Method* method = published_.FindMethod(name);
    if (method == nullptr)
    {
        Refuse(published_.ClassName + " has no published method '" + name + "'");
    }
    return method->Bind(form_);
}
