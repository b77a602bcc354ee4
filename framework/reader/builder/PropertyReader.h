#pragma once

#include "base/Graphics.h"
#include "base/Lookup.h"
#include "base/NamedValue.h"
#include "controls/Control.h"
#include "reader/syntax/FormTree.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

struct TPublishedTable;
class TForm;

// Turns the values of a description into the framework's values, and refuses any value that
// does not fit with an error naming its place.
class TPropertyReader
{
  public:
    TPropertyReader(TForm& form, const TPublishedTable& published)
        : form_(form), published_(published)
    {
    }

    int Integer(const TValueNode& value, int minimum, int maximum) const;
    std::string String(const TValueNode& value) const;
    bool Boolean(const TValueNode& value) const;
    TFontStyles FontStyles(const TValueNode& value) const;
    TIcon Icon(const TValueNode& value) const;
    // The published method of the form that value names, bound to the form.
    TNotifyEvent Method(const TValueNode& value) const;

    // The value that the identifier stands for; what names the kind of value in messages.
    template <class T>
    T Identifier(const TValueNode& value, std::span<const TNamedValue<T>> table,
                 std::string_view what) const
    {
        return Lookup(TValueItem{Expect<TIdentifierValue>(value).Name, value.Where}, table, what);
    }

  private:
    // The value's data as the kind the property takes; any other kind is refused.
    template <class Kind> static const Kind& Expect(const TValueNode& value)
    {
        const Kind* data = std::get_if<Kind>(&value.Value);
        if (data == nullptr)
        {
            using TKinds = decltype(TValueNode::Value);
            FailAt(value.Where, "expected " +
                                    DescribeKind(TKinds(std::in_place_type<Kind>).index()) +
                                    ", found " + DescribeKind(value.Value.index()));
        }
        return *data;
    }
    // "a number", "a string", ...: the kind of value at index of TValueNode::Value, as
    // messages name it.
    static std::string DescribeKind(std::size_t index);

    // The value that one identifier, standing alone or in a set, stands for.
    template <class T>
    static T Lookup(const TValueItem& item, std::span<const TNamedValue<T>> table,
                    std::string_view what)
    {
        const TNamedValue<T>* identifier = FindEntry(table, item.Text, &TNamedValue<T>::Name);
        if (identifier == nullptr)
        {
            FailAt(item.Where, "'" + item.Text + "' is not " + std::string(what));
        }
        return identifier->Value;
    }

    TForm& form_;
    const TPublishedTable& published_;
};
