#pragma once

#include "controls/Control.h"
#include "reader/builder/PropertyReader.h"
#include "reader/syntax/FormTree.h"

#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

// One property that a description may set, and how its value is stored in a component.
struct TPropertyInfo
{
    std::string_view Name;
    // Sets the property on component, which is of the class that has the property.
    void (*Assign)(TComponent& component, const TValueNode& value,
                   const TPropertyReader& reader) = nullptr;
};

// What a description may say about one framework class: the properties it adds to those of
// its parent class, whether other controls may sit on it, and how to make one. Each is made
// from the class itself, its parent's name from the class it derives from.
struct TComponentClassInfo
{
    std::string_view Name;
    std::string_view ParentName;
    // Makes one on its parent; nullptr for a class that a description cannot create, such as
    // a form.
    std::unique_ptr<TControl> (*Create)(TControl& parent) = nullptr;
    bool AcceptsControls = false;
    std::span<const TPropertyInfo> Properties;
};

// The class of that name, or nullptr.
const TComponentClassInfo* FindComponentClass(std::string_view name);

// The property of that name of the class or one of its parent classes, or nullptr.
const TPropertyInfo* FindProperty(const TComponentClassInfo& info, std::string_view name);

// Makes the class of info known to descriptions, beside the framework's own. A second class of
// a name already known is a fault of the program and is refused.
void RegisterComponentClass(const TComponentClassInfo& info);

// The maker of the properties of class T. Each property is set through a function of a T, so
// that it can stand only in the description of T or of a class derived from T; the class
// table then hands it only components of such a class.
template <class T> struct TPropertiesOf
{
    template <class Setter> static constexpr TPropertyInfo Property(std::string_view name, Setter)
    {
        static_assert(std::is_invocable_v<Setter, T&, const TValueNode&, const TPropertyReader&>,
                      "a property is set on a component of the class that has it");
        return {name,
                [](TComponent& component, const TValueNode& value, const TPropertyReader& reader)
                { Setter()(static_cast<T&>(component), value, reader); }};
    }
};

// The properties that several classes share, each described once, for any class T that has
// the member it sets.
template <class T> constexpr TPropertyInfo CaptionProperty()
{
    return TPropertiesOf<T>::Property(
        "Caption", [](T& component, const TValueNode& value, const TPropertyReader& reader)
        { component.SetCaption(reader.String(value)); });
}

template <class T> constexpr TPropertyInfo OnClickProperty()
{
    return TPropertiesOf<T>::Property(
        "OnClick", [](T& component, const TValueNode& value, const TPropertyReader& reader)
        { component.OnClick = reader.Method(value); });
}

// A control of class T, made on its parent.
template <class T> std::unique_ptr<TControl> MakeControl(TControl& parent)
{
    return std::make_unique<T>(&parent);
}

// Makes control class T known to descriptions when the program starts, with the properties
// that it adds to those of Parent, the class it derives from: a static object of this type
// stands beside the class's own code.
template <class T, class Parent> struct TRegisteredClass
{
    static_assert(std::is_base_of_v<Parent, T> && !std::is_same_v<Parent, T>,
                  "a class derives from the class it names as its parent");
    static_assert(std::is_constructible_v<T, TControl*>, "a description makes it on its parent");
    static_assert(SaysHowItTakesPart<T>,
                  "a control class says for itself, as its TEditTransactionRole, whether it "
                  "joins the edit transaction or holds nothing to take back");
    static_assert(HandsInItsOwnPart<T>,
                  "a control class that joins the edit transaction hands in its part in a "
                  "BeginEdits of its own");

    TRegisteredClass(std::span<const TPropertyInfo> properties, bool acceptsControls)
    {
        RegisterComponentClass({T::StaticClassName, Parent::StaticClassName, MakeControl<T>,
                                acceptsControls, properties});
    }
};
