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

template <class T> std::unique_ptr<TControl> Make()
{
    return std::make_unique<T>();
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

using TValue = const TValueNode&;
using TReader = const TPropertyReader&;

constexpr TPropertyInfo ControlProperties[] = {
    {"Left", [](TComponent& c, TValue v, TReader r)
     { As<TControl>(c).SetLeft(r.Integer(v, MinimumCoordinate, MaximumCoordinate)); }},
    {"Top", [](TComponent& c, TValue v, TReader r)
     { As<TControl>(c).SetTop(r.Integer(v, MinimumCoordinate, MaximumCoordinate)); }},
    {"Width", [](TComponent& c, TValue v, TReader r)
     { As<TControl>(c).SetWidth(r.Integer(v, 0, MaximumCoordinate)); }},
    {"Height", [](TComponent& c, TValue v, TReader r)
     { As<TControl>(c).SetHeight(r.Integer(v, 0, MaximumCoordinate)); }},
    {"TabOrder", [](TComponent& c, TValue v, TReader r)
     { As<TControl>(c).SetTabOrder(r.Integer(v, 0, MaximumCoordinate)); }},
    {"Color", [](TComponent& c, TValue v, TReader r)
     { As<TControl>(c).SetColor(r.Identifier<TColor>(v, Colors, "a colour")); }},
    {"AccessibleName",
     [](TComponent& c, TValue v, TReader r) { As<TControl>(c).SetAccessibleName(r.String(v)); }},
    {"Font.Charset",
     [](TComponent& c, TValue v, TReader r)
     {
         const TFontCharset charset = r.Identifier<TFontCharset>(v, Charsets, "a font charset");
         ChangeFont(c, [charset](TFont& font) { font.Charset = charset; });
     }},
    {"Font.Color",
     [](TComponent& c, TValue v, TReader r)
     {
         const TColor color = r.Identifier<TColor>(v, Colors, "a colour");
         ChangeFont(c, [color](TFont& font) { font.Color = color; });
     }},
    {"Font.Height",
     [](TComponent& c, TValue v, TReader r)
     {
         const int height = r.Integer(v, -1000, 1000);
         ChangeFont(c, [height](TFont& font) { font.Height = height; });
     }},
    {"Font.Name",
     [](TComponent& c, TValue v, TReader r)
     {
         const std::string name = r.String(v);
         ChangeFont(c, [&name](TFont& font) { font.Name = name; });
     }},
    {"Font.Style",
     [](TComponent& c, TValue v, TReader r)
     {
         const TFontStyles styles = r.FontStyles(v);
         ChangeFont(c, [&styles](TFont& font) { font.Style = styles; });
     }},
};

constexpr TPropertyInfo FormProperties[] = {
    {"Caption", [](TComponent& c, TValue v, TReader r) { As<TForm>(c).SetCaption(r.String(v)); }},
    {"Icon", [](TComponent& c, TValue v, TReader r) { As<TForm>(c).SetIcon(r.Icon(v)); }},
    {"OldCreateOrder",
     [](TComponent& c, TValue v, TReader r) { As<TForm>(c).SetOldCreateOrder(r.Boolean(v)); }},
    {"PixelsPerInch", [](TComponent& c, TValue v, TReader r)
     { As<TForm>(c).SetPixelsPerInch(r.Integer(v, 1, 10000)); }},
    {"TextHeight",
     [](TComponent& c, TValue v, TReader r) { As<TForm>(c).SetTextHeight(r.Integer(v, 1, 1000)); }},
};

constexpr TPropertyInfo ButtonProperties[] = {
    {"Caption", [](TComponent& c, TValue v, TReader r) { As<TButton>(c).SetCaption(r.String(v)); }},
    {"OnClick", [](TComponent& c, TValue v, TReader r) { As<TButton>(c).OnClick = r.Method(v); }},
};

constexpr TPropertyInfo BitBtnProperties[] = {
    {"Kind", [](TComponent& c, TValue v, TReader r)
     { As<TBitBtn>(c).SetKind(r.Identifier<TBitBtnKind>(v, Kinds, "a button kind")); }},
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
