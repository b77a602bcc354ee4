#pragma once

#include "controls/Control.h"
#include "reader/builder/PropertyReader.h"
#include "reader/syntax/FormTree.h"

#include <memory>
#include <span>
#include <string_view>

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
