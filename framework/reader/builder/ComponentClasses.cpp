/*
 * Builds, at compile time, one table row per framework class out of the class itself and its
 * TClassDescription, and finds classes and properties by name. A row lists just the properties its
 * class adds, so FindProperty starts at the class's own row and climbs by ParentName until a row
 * has the property or no parent is found. FindComponentClass searches the constant table first and
 * then the list that RegisterComponentClass appends to. That list is the state the functions
 * share: a program class must be registered before a lookup that is to find it.
 */
#include "reader/builder/ComponentClasses.h"

#include "base/Graphics.h"
#include "base/Lookup.h"
#include "controls/BitBtn.h"
#include "controls/Button.h"
#include "controls/Form.h"
#include "controls/Memo.h"
#include "controls/Panel.h"

#include <array>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace
{

// Left and Top take the whole range from -32768 to 32767, so a control may start above or to the
// left of its parent. Width, Height and TabOrder share the upper limit but start at 0.
constexpr int MinimumCoordinate = -32768;
constexpr int MaximumCoordinate = 32767;

// What a description may say about class T beyond what it says about T's parent class: the
// properties T adds, and whether other controls may sit on it. A class without a description
// of its own adds no property and holds no controls.
template <class T> struct TClassDescription
{
    static constexpr std::span<const TPropertyInfo> Properties{};
    static constexpr bool HoldsControls = false;
};

// The control's font is copied, changed in one part and set again as a whole. The parts written
// earlier survive that way: Font.Height followed by Font.Name leaves a font with both, in
// whichever order they stand.
void ChangeFont(TControl& control, const std::function<void(TFont&)>& change)
{
    TFont font = control.Font();
    change(font);
    control.SetFont(font);
}

// These properties are open to each class whose chain of parents reaches TControl. HoldsControls
// works differently: ClassRow reads it from the class's own description and FindProperty's climb
// plays no part in it, so a class that holds controls must say so itself.
template <> struct TClassDescription<TControl> : TPropertiesOf<TControl>
{
    static constexpr TPropertyInfo Table[] = {
        Property("Left",
                 [](TControl& control, const TValueNode& value, const TPropertyReader& reader)
                 { control.SetLeft(reader.Integer(value, MinimumCoordinate, MaximumCoordinate)); }),
        Property("Top",
                 [](TControl& control, const TValueNode& value, const TPropertyReader& reader)
                 { control.SetTop(reader.Integer(value, MinimumCoordinate, MaximumCoordinate)); }),
        Property("Width",
                 [](TControl& control, const TValueNode& value, const TPropertyReader& reader)
                 { control.SetWidth(reader.Integer(value, 0, MaximumCoordinate)); }),
        Property("Height",
                 [](TControl& control, const TValueNode& value, const TPropertyReader& reader)
                 { control.SetHeight(reader.Integer(value, 0, MaximumCoordinate)); }),
        Property("TabOrder",
                 [](TControl& control, const TValueNode& value, const TPropertyReader& reader)
                 { control.SetTabOrder(reader.Integer(value, 0, MaximumCoordinate)); }),
        Property("Color",
                 [](TControl& control, const TValueNode& value, const TPropertyReader& reader)
                 { control.SetColor(reader.Identifier<TColor>(value, ColorNames, "a colour")); }),
        Property("AccessibleName",
                 [](TControl& control, const TValueNode& value, const TPropertyReader& reader)
                 { control.SetAccessibleName(reader.String(value)); }),
        Property("Font.Charset",
                 [](TControl& control, const TValueNode& value, const TPropertyReader& reader)
                 {
                     // The value is read before ChangeFont runs, here and in the other font
                     // properties, so a value that the reader refuses leaves the control's font as
                     // it was.
                     const TFontCharset charset =
                         reader.Identifier<TFontCharset>(value, FontCharsetNames, "a font charset");
                     ChangeFont(control, [charset](TFont& font) { font.Charset = charset; });
                 }),
        Property("Font.Color",
                 [](TControl& control, const TValueNode& value, const TPropertyReader& reader)
                 {
                     const TColor color = reader.Identifier<TColor>(value, ColorNames, "a colour");
                     ChangeFont(control, [color](TFont& font) { font.Color = color; });
                 }),
        Property("Font.Height",
                 [](TControl& control, const TValueNode& value, const TPropertyReader& reader)
                 {
                     // Both bounds are included, and negative heights are accepted as well as
                     // positive ones.
                     const int height = reader.Integer(value, -1000, 1000);
                     ChangeFont(control, [height](TFont& font) { font.Height = height; });
                 }),
        Property("Font.Name",
                 [](TControl& control, const TValueNode& value, const TPropertyReader& reader)
                 {
                     const std::string name = reader.String(value);
                     // A reference to the local name is enough, since ChangeFont calls the
                     // function before it returns and does not keep it.
                     ChangeFont(control, [&name](TFont& font) { font.Name = name; });
                 }),
        Property("Font.Style",
                 [](TControl& control, const TValueNode& value, const TPropertyReader& reader)
                 {
                     const TFontStyles styles = reader.FontStyles(value);
                     ChangeFont(control, [&styles](TFont& font) { font.Style = styles; });
                 }),
    };
    static constexpr std::span<const TPropertyInfo> Properties = Table;
    static constexpr bool HoldsControls = false;
};

// PixelsPerInch and TextHeight start at 1, so a description cannot set either to zero.
template <> struct TClassDescription<TForm> : TPropertiesOf<TForm>
{
    static constexpr TPropertyInfo Table[] = {
        CaptionProperty<TForm>(),
        Property("Icon", [](TForm& form, const TValueNode& value, const TPropertyReader& reader)
                 { form.SetIcon(reader.Icon(value)); }),
        Property("OldCreateOrder",
                 [](TForm& form, const TValueNode& value, const TPropertyReader& reader)
                 { form.SetOldCreateOrder(reader.Boolean(value)); }),
        Property("PixelsPerInch",
                 [](TForm& form, const TValueNode& value, const TPropertyReader& reader)
                 { form.SetPixelsPerInch(reader.Integer(value, 1, 10000)); }),
        Property("TextHeight",
                 [](TForm& form, const TValueNode& value, const TPropertyReader& reader)
                 { form.SetTextHeight(reader.Integer(value, 1, 1000)); }),
    };
    static constexpr std::span<const TPropertyInfo> Properties = Table;
    static constexpr bool HoldsControls = true;
};

// Without this description TPanel would fall back on the general template, which adds no property
// either but refuses controls.
template <> struct TClassDescription<TPanel>
{
    static constexpr std::span<const TPropertyInfo> Properties{};
    static constexpr bool HoldsControls = true;
};

template <> struct TClassDescription<TButton> : TPropertiesOf<TButton>
{
    static constexpr TPropertyInfo Table[] = {
        CaptionProperty<TButton>(),
        OnClickProperty<TButton>(),
    };
    static constexpr std::span<const TPropertyInfo> Properties = Table;
    static constexpr bool HoldsControls = false;
};

// Only what TBitBtn adds stands here. A property described for its parent class is found by
// FindProperty's climb and need not be repeated.
template <> struct TClassDescription<TBitBtn> : TPropertiesOf<TBitBtn>
{
    static constexpr TPropertyInfo Table[] = {
        Property("Kind",
                 [](TBitBtn& button, const TValueNode& value, const TPropertyReader& reader) {
                     button.SetKind(
                         reader.Identifier<TBitBtnKind>(value, BitBtnKindNames, "a button kind"));
                 }),
    };
    static constexpr std::span<const TPropertyInfo> Properties = Table;
    static constexpr bool HoldsControls = false;
};

// The order of arguments is the reverse of std::is_base_of: the derived class comes first. The
// second test is needed because std::is_base_of counts a class as a base of itself, which would
// make a class its own parent and FindProperty's climb endless.
template <class T, class U>
constexpr bool IsProperBase = std::is_base_of_v<U, T> && !std::is_same_v<U, T>;

// Whether U is the nearest of Classes that T derives from: a base of T that derives from
// every other such base.
template <class T, class U, class... Classes>
constexpr bool IsNearestBase = IsProperBase<T, U> &&
                               ((!IsProperBase<T, Classes> || std::is_base_of_v<Classes, U>)&&...);

// The name of the nearest of Classes that T derives from; empty when there is none.
template <class T, class... Classes> constexpr std::string_view ParentName()
{
    // The fold tries each class in turn and writes the name of the one that passes. Take C derived
    // from B and B from A, with all three listed: B passes, since A is also a base of B; A fails,
    // since B is a base of C but not of A. The name is "B". For A itself none passes and the name
    // stays empty.
    std::string_view name;
    ((IsNearestBase<T, Classes, Classes...> ? (void)(name = Classes::StaticClassName) : (void)0),
     ...);
    return name;
}

// What a description may say about T, taken from the class itself: its name, its parent
// class among Classes, a maker when a T can be made on a parent control, and its description.
template <class T, class... Classes> constexpr TComponentClassInfo ClassRow()
{
    static_assert(std::is_base_of_v<TControl, T>, "a description holds controls");
    // A class that declares no StaticClassName inherits its parent's, and two rows would then
    // carry one name, of which a lookup by name can give only one.
    static_assert(T::StaticClassName != ParentName<T, Classes...>(),
                  "each class names itself, not with the name of its parent class");
    static_assert(SaysHowItTakesPart<T>,
                  "a control class says for itself whether it joins the edit transaction");
    static_assert(HandsInItsOwnPart<T>, "a joining class hands in its part in its own BeginEdits");
    // Stays null for a class that cannot be constructed from a TControl pointer, and the null
    // marks it as one that a description cannot create.
    std::unique_ptr<TControl> (*make)(TControl&) = nullptr;
    // The test must be made with if constexpr: MakeControl<T> is then not instantiated for a class
    // without that constructor, where its make_unique would not compile.
    if constexpr (std::is_constructible_v<T, TControl*>)
    {
        make = MakeControl<T>;
    }
    return {T::StaticClassName, ParentName<T, Classes...>(), make,
            TClassDescription<T>::HoldsControls, TClassDescription<T>::Properties};
}

template <class... Classes>
constexpr std::array<TComponentClassInfo, sizeof...(Classes)> ClassTable()
{
    // The pack is expanded twice: the inner one hands each row the whole list of classes, the
    // outer one makes a row per class. As each row is compared with the whole list, a parent may
    // stand before or after its children.
    return {ClassRow<Classes, Classes...>()...};
}

// The framework's classes.
constexpr auto FrameworkClasses = ClassTable<TControl, TForm, TPanel, TMemo, TButton, TBitBtn>();

// The classes that the program registers, beside the framework's; a list keeps each row in
// its place as more are added, and an empty one holds no memory.
std::list<TComponentClassInfo>& ProgramClasses()
{
    // Being local to the function, the list is constructed at the first call. Static objects in
    // other source files may therefore register their classes during start-up, in whatever order
    // those files are initialized.
    static std::list<TComponentClassInfo> classes;
    return classes;
}

} // namespace

// The pointer stays good as more classes are registered, since the framework's rows are constant
// and a list does not move its elements.
const TComponentClassInfo* FindComponentClass(std::string_view name)
{
    if (const TComponentClassInfo* found =
            FindEntry(FrameworkClasses, name, &TComponentClassInfo::Name))
    {
        return found;
    }
    return FindEntry(ProgramClasses(), name, &TComponentClassInfo::Name);
}

// The name is looked up in both tables, so a program class cannot take a framework class's name
// either. The check comes before the list is touched. When the exception leaves the constructor of
// a static object, the program ends through std::terminate.
void RegisterComponentClass(const TComponentClassInfo& info)
{
    if (FindComponentClass(info.Name) != nullptr)
    {
        throw std::logic_error("the component class " + std::string(info.Name) +
                               " is registered twice");
    }
    // The row is copied, but its names and its properties are only views: the text and the
    // property table they refer to must live as long as the list is used.
    ProgramClasses().push_back(info);
}

// The nearest class wins: a property described again in a derived class hides the one of the same
// name in its parent.
const TPropertyInfo* FindProperty(const TComponentClassInfo& info, std::string_view name)
{
    // Parents are looked up by name at each step, so a class may be registered before its parent,
    // provided both are known when a property is sought. The climb ends at a class whose
    // ParentName is empty or not known.
    for (const TComponentClassInfo* current = &info; current != nullptr;
         current = FindComponentClass(current->ParentName))
    {
        if (const TPropertyInfo* property =
                FindEntry(current->Properties, name, &TPropertyInfo::Name))
        {
            return property;
        }
    }
    return nullptr;
}
