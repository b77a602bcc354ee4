#pragma once

#include "Control.h"
#include "FormTree.h"
#include "Graphics.h"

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
    TPropertyReader(const std::string& resource, TForm& form, const TPublishedTable& published)
        : resource_(resource), form_(form), published_(published)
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
        for (const TIdentifier<T>& identifier : table)
        {
            if (identifier.Name == value.Text)
            {
                return identifier.Value;
            }
        }
        Fail(value.Where, "'" + value.Text + "' is not " + std::string(what));
    }

    [[noreturn]] void Fail(TSourcePosition where, const std::string& problem) const;

  private:
    void ExpectKind(const TValueNode& value, TValueKind kind) const;

    const std::string& resource_;
    TForm& form_;
    const TPublishedTable& published_;
};
