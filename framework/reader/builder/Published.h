#pragma once

#include "base/Lookup.h"
#include "controls/ComponentClass.h"
#include "controls/Control.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TForm;

// What a form class makes known to its stored description: the fields that the reader fills
// with the components of the same name, the methods that events may name, and the control
// classes of the program's own that the description may use beside the framework's. Each form
// class declares one such table, built with PUBLISHED_FIELD and PUBLISHED_METHOD, which take
// each name from its member, so that it is written once.
//
// A class of a field is known to the description already; Classes names those that the
// description uses for controls without a field. The table refers to each of these classes'
// rows, so that the linker keeps every class that the form's description may name.
struct TPublishedTable
{
    struct Field
    {
        std::string Name;
        // The class of the field, whose row names it.
        const TComponentClass* Class = nullptr;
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
    std::vector<const TComponentClass*> Classes{};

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
    return {std::move(name), &ClassOf<Component>(),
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

// A control class of the program's own, made known to the form's description.
template <class T> const TComponentClass* PublishedClass()
{
    return &ClassOf<T>();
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
