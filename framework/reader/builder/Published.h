#pragma once

#include "base/Lookup.h"
#include "controls/Control.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TForm;

// What a form class makes known to its stored description: the fields that the reader fills
// with the components of the same name, and the methods that events may name. Each form class
// declares one such table, built with PUBLISHED_FIELD and PUBLISHED_METHOD, which take each
// name from its member, so that it is written once.
struct TPublishedTable
{
    struct Field
    {
        std::string Name;
        std::string ClassName;
        // Stores component in the field; false if it is not of the field's class.
        std::function<bool(TForm&, TComponent&)> Assign;
    };

    struct Method
    {
        std::string Name;
        // Makes an event handler that calls the method on form.
        std::function<TNotifyEvent(TForm&)> Bind;
    };

    std::string ClassName;
    std::vector<Field> Fields;
    std::vector<Method> Methods;

    const Field* FindField(std::string_view name) const
    {
        return FindEntry(Fields, name, &Field::Name);
    }

    const Method* FindMethod(std::string_view name) const
    {
        return FindEntry(Methods, name, &Method::Name);
    }
};

template <class Form, class Component>
TPublishedTable::Field PublishedField(std::string name, Component* Form::*field)
{
    return {std::move(name), std::string(Component::StaticClassName),
            [field](TForm& form, TComponent& component)
            {
                auto* typed = dynamic_cast<Component*>(&component);
                if (typed == nullptr)
                {
                    return false;
                }
                dynamic_cast<Form&>(form).*field = typed;
                return true;
            }};
}

template <class Form>
TPublishedTable::Method PublishedMethod(std::string name, void (Form::*method)(TObject*))
{
    return {std::move(name),
            [method](TForm& form) -> TNotifyEvent
            {
                Form& typed = dynamic_cast<Form&>(form);
                return [&typed, method](TObject* sender) { (typed.*method)(sender); };
            }};
}

// The name of a member as the macros below are given it, "&TForm1::Button1": what follows its
// last "::".
constexpr std::string_view PublishedMemberName(std::string_view spelled)
{
    const std::size_t scope = spelled.rfind("::");
    return scope == std::string_view::npos ? spelled : spelled.substr(scope + 2);
}

// A field or method published under its own name: PUBLISHED_FIELD(&TForm1::Button1).
#define PUBLISHED_FIELD(member) PublishedField(std::string(PublishedMemberName(#member)), (member))
#define PUBLISHED_METHOD(member)                                                                   \
    PublishedMethod(std::string(PublishedMemberName(#member)), (member))
