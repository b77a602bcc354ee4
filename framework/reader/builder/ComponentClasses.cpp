#include "reader/builder/ComponentClasses.h"

#include "base/Lookup.h"
#include "controls/BitBtn.h"
#include "controls/Button.h"
#include "controls/Form.h"
#include "controls/Memo.h"
#include "controls/Panel.h"

#include <functional>

namespace
{

// The tables below hold each property only with the class that has it, so a cast to that
// class cannot fail.
template <class T> T& As(TComponent& component)
{
    return dynamic_cast<T&>(component);
}

// A control of class T, made on its parent.
template <class T> std::unique_ptr<TControl> Make(TControl& parent)
{
    return std::make_unique<T>(&parent);
}

constexpr int MinimumCoordinate = -32768;
constexpr int MaximumCoordinate = 32767;

constexpr TIdentifier<TColor> Colors[] = {
    {"clDefault", TColor::clDefault},       {"clBtnFace", TColor::clBtnFace},
    {"clBtnText", TColor::clBtnText},       {"clWindow", TColor::clWindow},
    {"clWindowText", TColor::clWindowText},
};

constexpr TIdentifier<TFontCharset> Charsets[] = {
    {"DEFAULT_CHARSET", TFontCharset::DEFAULT_CHARSET},
};

constexpr TIdentifier<TBitBtnKind> Kinds[] = {
    {"bkCustom", TBitBtnKind::bkCustom},
    {"bkRetry", TBitBtnKind::bkRetry},
    {"bkClose", TBitBtnKind::bkClose},
};

void ChangeFont(TComponent& component, const std::function<void(TFont&)>& change)
{
    TControl& control = As<TControl>(component);
    TFont font = control.Font();
    change(font);
    control.SetFont(font);
}

constexpr TPropertyInfo ControlProperties[] = {
    {"Left", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TControl>(c).SetLeft(reader.Integer(value, MinimumCoordinate, MaximumCoordinate)); }},
    {"Top", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TControl>(c).SetTop(reader.Integer(value, MinimumCoordinate, MaximumCoordinate)); }},
    {"Width", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TControl>(c).SetWidth(reader.Integer(value, 0, MaximumCoordinate)); }},
    {"Height", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TControl>(c).SetHeight(reader.Integer(value, 0, MaximumCoordinate)); }},
    {"TabOrder", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TControl>(c).SetTabOrder(reader.Integer(value, 0, MaximumCoordinate)); }},
    {"Color", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TControl>(c).SetColor(reader.Identifier<TColor>(value, Colors, "a colour")); }},
    {"AccessibleName", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TControl>(c).SetAccessibleName(reader.String(value)); }},
    {"Font.Charset",
     [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     {
         const TFontCharset charset =
             reader.Identifier<TFontCharset>(value, Charsets, "a font charset");
         ChangeFont(c, [charset](TFont& font) { font.Charset = charset; });
     }},
    {"Font.Color",
     [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     {
         const TColor color = reader.Identifier<TColor>(value, Colors, "a colour");
         ChangeFont(c, [color](TFont& font) { font.Color = color; });
     }},
    {"Font.Height",
     [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     {
         const int height = reader.Integer(value, -1000, 1000);
         ChangeFont(c, [height](TFont& font) { font.Height = height; });
     }},
    {"Font.Name",
     [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     {
         const std::string name = reader.String(value);
         ChangeFont(c, [&name](TFont& font) { font.Name = name; });
     }},
    {"Font.Style",
     [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     {
         const TFontStyles styles = reader.FontStyles(value);
         ChangeFont(c, [&styles](TFont& font) { font.Style = styles; });
     }},
};

constexpr TPropertyInfo FormProperties[] = {
    {"Caption", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TForm>(c).SetCaption(reader.String(value)); }},
    {"Icon", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TForm>(c).SetIcon(reader.Icon(value)); }},
    {"OldCreateOrder", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TForm>(c).SetOldCreateOrder(reader.Boolean(value)); }},
    {"PixelsPerInch", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TForm>(c).SetPixelsPerInch(reader.Integer(value, 1, 10000)); }},
    {"TextHeight", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TForm>(c).SetTextHeight(reader.Integer(value, 1, 1000)); }},
};

constexpr TPropertyInfo ButtonProperties[] = {
    {"Caption", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TButton>(c).SetCaption(reader.String(value)); }},
    {"OnClick", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TButton>(c).OnClick = reader.Method(value); }},
};

constexpr TPropertyInfo BitBtnProperties[] = {
    {"Kind", [](TComponent& c, const TValueNode& value, const TPropertyReader& reader)
     { As<TBitBtn>(c).SetKind(reader.Identifier<TBitBtnKind>(value, Kinds, "a button kind")); }},
};

const TComponentClassInfo ComponentClasses[] = {
    {TControl::StaticClassName, "", nullptr, false, ControlProperties},
    {TForm::StaticClassName, TControl::StaticClassName, nullptr, true, FormProperties},
    {TPanel::StaticClassName, TControl::StaticClassName, Make<TPanel>, true, {}},
    {TMemo::StaticClassName, TControl::StaticClassName, Make<TMemo>, false, {}},
    {TButton::StaticClassName, TControl::StaticClassName, Make<TButton>, false, ButtonProperties},
    {TBitBtn::StaticClassName, TButton::StaticClassName, Make<TBitBtn>, false, BitBtnProperties},
};

} // namespace

const TComponentClassInfo* FindComponentClass(std::string_view name)
{
    return FindEntry(ComponentClasses, name, &TComponentClassInfo::Name);
}

const TPropertyInfo* FindProperty(const TComponentClassInfo& info, std::string_view name)
{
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
