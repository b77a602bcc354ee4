#pragma once

#include "base/Graphics.h"
#include "base/Lookup.h"
#include "base/NamedValue.h"
#include "controls/Control.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// The value that a form description gives one property, handed by the form reader to the
// property's setter. Each call reads it as one kind of value; a value of another kind, or one
// that does not fit, is refused with an error that names its place in the description.
class TPropertyValue
{
  public:
    virtual int Integer(int minimum, int maximum) const = 0;
    virtual std::string String() const = 0;
    virtual bool Boolean() const = 0;
    virtual TFontStyles FontStyles() const = 0;
    virtual TIcon Icon() const = 0;
    // The published method of the form that the value names, bound to the form.
    virtual TNotifyEvent Method() const = 0;

    // The value that the identifier stands for in table; what names the kind of value in
    // messages, such as "a colour".
    template <class T>
    T Identifier(std::span<const TNamedValue<T>> table, std::string_view what) const
    {
        const std::string& name = IdentifierName();
        const TNamedValue<T>* entry = FindEntry(table, name, &TNamedValue<T>::Name);
        if (entry == nullptr)
        {
            Refuse("'" + name + "' is not " + std::string(what));
        }
        return entry->Value;
    }

  protected:
    TPropertyValue() = default;
    TPropertyValue(const TPropertyValue&) = default;
    TPropertyValue& operator=(const TPropertyValue&) = default;
    ~TPropertyValue() = default;

  private:
    // The identifier that the value is; any other kind of value is refused.
    virtual const std::string& IdentifierName() const = 0;
    // Ends the reading with problem, at the value's place.
    [[noreturn]] virtual void Refuse(const std::string& problem) const = 0;
};

// One property that a description may set, and how its value is stored in a component of the
// class that has it.
struct TPropertyRow
{
    std::string_view Name;
    void (*Assign)(TComponent& component, const TPropertyValue& value) = nullptr;
};

// What a description may say about one control class, and how it makes one: the class's name,
// the class it derives from, the properties it adds to that class's, and whether other
// controls may sit on it. Each control class describes itself in a row of its own, beside
// its code; DescribeClass makes the row from the class itself.
struct TComponentClass
{
    std::string_view Name;
    // The described class that this one derives from; nullptr for TControl, the root.
    const TComponentClass* Parent = nullptr;
    // Makes one on its parent; nullptr for a class that a description cannot place, such as a
    // form.
    std::unique_ptr<TControl> (*Create)(TControl& parent) = nullptr;
    bool AcceptsControls = false;
    std::span<const TPropertyRow> Properties;

    // The property of that name of this class or of a class it derives from, or nullptr.
    const TPropertyRow* FindProperty(std::string_view name) const
    {
        for (const TComponentClass* current = this; current != nullptr; current = current->Parent)
        {
            if (const TPropertyRow* property =
                    FindEntry(current->Properties, name, &TPropertyRow::Name))
            {
                return property;
            }
        }
        return nullptr;
    }
};

// The row of control class T, of a type of its own, so that a class that inherits its base's
// row instead of describing itself is told apart. Each control class declares it as
//   static const TComponentClassOf<TMyControl> Class;
// and defines it, constinit, in its own source with DescribeClass.
template <class T> struct TComponentClassOf : TComponentClass
{
};

// The row of control class T; a class that has none of its own does not compile.
template <class T> constexpr const TComponentClass& ClassOf()
{
    static_assert(std::is_same_v<std::remove_cv_t<decltype(T::Class)>, TComponentClassOf<T>>,
                  "a control class describes itself in a class row of its own");
    return T::Class;
}

// Whether other controls may sit on a control of a class.
enum class THolds
{
    NoControls,
    Controls,
};

// The maker of the properties of class T. Each property is set through a function of a T, so
// that it can stand only in the row of T or of a class derived from T; the reader then hands
// it only components of such a class.
template <class T> struct TPropertiesOf
{
    template <class Setter> static constexpr TPropertyRow Property(std::string_view name, Setter)
    {
        static_assert(std::is_invocable_v<Setter, T&, const TPropertyValue&>,
                      "a property is set on a component of the class that has it");
        return {name, [](TComponent& component, const TPropertyValue& value)
                { Setter()(static_cast<T&>(component), value); }};
    }
};

// The properties that several classes share, each described once, for any class T that has
// the member it sets.
template <class T> constexpr TPropertyRow CaptionProperty()
{
    return TPropertiesOf<T>::Property("Caption", [](T& component, const TPropertyValue& value)
                                      { component.SetCaption(value.String()); });
}

template <class T> constexpr TPropertyRow OnClickProperty()
{
    return TPropertiesOf<T>::Property("OnClick", [](T& component, const TPropertyValue& value)
                                      { component.OnClick = value.Method(); });
}

// A control of class T, made on its parent.
template <class T> std::unique_ptr<TControl> MakeControl(TControl& parent)
{
    return std::make_unique<T>(&parent);
}

// The row of control class T, which derives from Parent: its name, its parent's row, a maker
// when a T can be made on a parent control, and what a description may say of it beyond what
// it says of Parent. TControl, the root, names TComponent, which has no row, as its parent.
template <class T, class Parent>
constexpr TComponentClassOf<T> DescribeClass(THolds holds, std::span<const TPropertyRow> properties)
{
    static_assert(std::is_base_of_v<Parent, T> && !std::is_same_v<Parent, T>,
                  "a class derives from the class it names as its parent");
    static_assert(std::is_base_of_v<TControl, T>, "a description holds controls");
    static_assert(T::StaticClassName != Parent::StaticClassName,
                  "each class names itself, not with the name of its parent class");
    static_assert(SaysHowItTakesPart<T>,
                  "a control class says for itself, as its TEditTransactionRole, whether it "
                  "joins the edit transaction or holds nothing to take back");
    static_assert(HandsInItsOwnPart<T>,
                  "a control class that joins the edit transaction hands in its part in a "
                  "BeginEdits of its own");
    const TComponentClass* parent = nullptr;
    if constexpr (!std::is_same_v<Parent, TComponent>)
    {
        parent = &ClassOf<Parent>();
    }
    std::unique_ptr<TControl> (*make)(TControl&) = nullptr;
    if constexpr (std::is_constructible_v<T, TControl*>)
    {
        make = MakeControl<T>;
    }
    return {{T::StaticClassName, parent, make, holds == THolds::Controls, properties}};
}
