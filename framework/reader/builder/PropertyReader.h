#pragma once

#include "base/Graphics.h"
#include "controls/ComponentClass.h"
#include "reader/syntax/FormTree.h"

#include <string>
#include <variant>

struct TPublishedTable;
class TForm;

// Reads the value that a description gives one property of a component of form as the kind
// that the property takes, and refuses any value that does not fit with an error naming its
// place.
class TPropertyReader final : public TPropertyValue
{
  public:
    TPropertyReader(TForm& form, const TPublishedTable& published, const TValueNode& value)
        : form_(form), published_(published), value_(value)
    {
    }

    int Integer(int minimum, int maximum) const override;
    std::string String() const override;
    bool Boolean() const override;
    TFontStyles FontStyles() const override;
    TIcon Icon() const override;
    TNotifyEvent Method() const override;

  private:
    const std::string& IdentifierName() const override;
    [[noreturn]] void Refuse(const std::string& problem) const override;

    // The value's data as the kind the property takes; any other kind is refused.
    template <class Kind> const Kind& Expect() const
    {
        const Kind* data = std::get_if<Kind>(&value_.Value);
        if (data == nullptr)
        {
            using TKinds = decltype(TValueNode::Value);
            Refuse("expected " + DescribeKind(TKinds(std::in_place_type<Kind>).index()) +
                   ", found " + DescribeKind(value_.Value.index()));
        }
        return *data;
    }
    // "a number", "a string", ...: the kind of value at index of TValueNode::Value, as
    // messages name it.
    static std::string DescribeKind(std::size_t index);

    TForm& form_;
    const TPublishedTable& published_;
    const TValueNode& value_;
};
