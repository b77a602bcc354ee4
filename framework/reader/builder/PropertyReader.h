#pragma once

#include "base/Graphics.h"
#include "base/Lookup.h"
#include "controls/Control.h"
#include "reader/syntax/FormTree.h"

#include <span>
#include <string>
#include <string_view>

struct TPublishedTable;
class TForm;

// One identifier that a property accepts, and the value it stands for.
template <class T> struct TIdentifier
{
    std::string_view Name;
    T Value;
};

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
    T Identifier(const TValueNode& value, std::span<const TIdentifier<T>> table,
                 std::string_view what) const
    {
        ExpectKind(value, TValueKind::Identifier);
        return Lookup(TValueItem{value.Text, value.Where}, table, what);
    }

  private:
    void ExpectKind(const TValueNode& value, TValueKind kind) const;

    // The value that one identifier, standing alone or in a set, stands for.
    template <class T>
    static T Lookup(const TValueItem& item, std::span<const TIdentifier<T>> table,
                    std::string_view what)
    {
        const TIdentifier<T>* identifier = FindEntry(table, item.Text, &TIdentifier<T>::Name);
        if (identifier == nullptr)
        {
            FailAt(item.Where, "'" + item.Text + "' is not " + std::string(what));
        }
        return identifier->Value;
    }

    TForm& form_;
    const TPublishedTable& published_;
};
