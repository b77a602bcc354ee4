/*
 * Keeps a control's parent, bounds, font, colours and accessible name in step with the Qt widget
 * behind it. Setters store the value and then pass it to the widget, so a derived class must have
 * adopted its widget before it calls them. Parent and child point at each other without owning,
 * and SetParent and the destructor keep both ends and Qt's own widget tree in agreement. The
 * property rows at the end let a description reach the same setters.
 */
#include "controls/Control.h"

#include "controls/ComponentClass.h"
#include "controls/ControlWidget.h"
#include "controls/EditTransaction.h"
#include "qt/Conversions.h"

#include <QWidget>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

TControl::TControl() = default;

TControl::~TControl()
{
    // A parent does not own its children, but Qt would delete their widgets together with
    // ours; so they are let go first and are freed by their owner.
    for (TControl* control : controls_)
    {
        WidgetOf(*control).setParent(nullptr);
        // Set directly, since SetParent(nullptr) would call RemoveControl and erase from controls_
        // while this loop walks it.
        control->parent_ = nullptr;
    }
    // Our widget leaves its parent widget by itself as it is deleted.
    if (parent_ != nullptr)
    {
        // Otherwise the parent would keep a pointer to a freed control.
        parent_->RemoveControl(*this);
    }
}

TControl& TControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount())
    {
        throw std::out_of_range("control index out of range");
    }
    return *controls_[static_cast<std::size_t>(index)];
}

void TControl::SetParent(TControl* parent)
{
    // Setting the same parent again keeps the control's place among its siblings; going on would
    // move it to the end.
    if (parent == parent_)
    {
        return;
    }
    if (parent_ != nullptr)
    {
        parent_->RemoveControl(*this);
    }
    parent_ = parent;
    // A widget made on its parent's widget is there already.
    if (WidgetOf(*this).parentWidget() != WidgetOrNone(parent))
    {
        WidgetOf(*this).setParent(WidgetOrNone(parent));
    }
    if (parent != nullptr)
    {
        parent->controls_.push_back(this);
        // Qt moves a widget to the corner of its new parent and hides it, so bounds and visibility
        // are set again here. A control taken off its parent stays hidden.
        ApplyBounds();
        WidgetOf(*this).show();
    }
}

std::unique_ptr<TEditTransactionPart> TControl::BeginEdits()
{
    return nullptr;
}

// Changes the list alone; parent_ and the widget are left to the caller.
void TControl::RemoveControl(TControl& control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    StoreBounds(left, top, width, height);
    ApplyBounds();
}

void TControl::StoreBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void TControl::ApplyBounds()
{
    WidgetOf(*this).setGeometry(left_, top_, width_, height_);
}

void TControl::SetFont(const TFont& font)
{
    // The charset and the colour are no part of the face that Qt draws.
    const bool sameFace = faceApplied_ && font.Name == font_.Name && font.Height == font_.Height &&
                          font.Style == font_.Style;
    font_ = font;
    // The first call must go through even if font equals font_, as the widget still carries Qt's
    // own font; faceApplied_ sees to that. Later, changing only Color from clWindowText to
    // clBtnText skips setFont and sets just the foreground role.
    if (!sameFace)
    {
        WidgetOf(*this).setFont(ToQFont(font));
        faceApplied_ = true;
    }
    WidgetOf(*this).setForegroundRole(ToColorRole(font.Color));
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    WidgetOf(*this).setBackgroundRole(ToColorRole(color));
}

void TControl::SetAccessibleName(std::string name)
{
    accessibleName_ = std::move(name);
    WidgetOf(*this).setAccessibleName(ToQString(accessibleName_));
}

bool TControl::CanFocus() const
{
    // Qt counts a widget inside a disabled parent as disabled too. Visibility is not asked.
    return WidgetOf(*this).focusPolicy() != Qt::NoFocus && WidgetOf(*this).isEnabled();
}

bool TControl::Focused() const
{
    return WidgetOf(*this).hasFocus();
}

void TControl::SetFocus()
{
    WidgetOf(*this).setFocus(Qt::OtherFocusReason);
}

namespace
{

constexpr int MinimumCoordinate = -32768;
constexpr int MaximumCoordinate = 32767;

// Copies the font, changes one field and sets the whole again, so that properties read one after
// another add up: Font.Height -13 followed by Font.Style fsBold ends with both, and the name
// untouched.
void ChangeFont(TControl& control, const std::function<void(TFont&)>& change)
{
    TFont font = control.Font();
    change(font);
    control.SetFont(font);
}

struct TControlProperties : TPropertiesOf<TControl>
{
    // A name such as Font.Height is matched as a whole, not in steps. FindProperty reaches these
    // rows last, after those of the derived classes.
    static constexpr TPropertyRow Rows[] = {
        Property("Left", [](TControl& control, const TPropertyValue& value)
                 { control.SetLeft(value.Integer(MinimumCoordinate, MaximumCoordinate)); }),
        Property("Top", [](TControl& control, const TPropertyValue& value)
                 { control.SetTop(value.Integer(MinimumCoordinate, MaximumCoordinate)); }),
        Property("Width", [](TControl& control, const TPropertyValue& value)
                 { control.SetWidth(value.Integer(0, MaximumCoordinate)); }),
        Property("Height", [](TControl& control, const TPropertyValue& value)
                 { control.SetHeight(value.Integer(0, MaximumCoordinate)); }),
        Property("TabOrder", [](TControl& control, const TPropertyValue& value)
                 { control.SetTabOrder(value.Integer(0, MaximumCoordinate)); }),
        Property("Color", [](TControl& control, const TPropertyValue& value)
                 { control.SetColor(value.Identifier<TColor>(ColorNames, "a colour")); }),
        Property("AccessibleName", [](TControl& control, const TPropertyValue& value)
                 { control.SetAccessibleName(value.String()); }),
        Property("Font.Charset",
                 [](TControl& control, const TPropertyValue& value)
                 {
                     // Read before the font is touched, so that a refused value leaves the control
                     // as it was.
                     const TFontCharset charset =
                         value.Identifier<TFontCharset>(FontCharsetNames, "a font charset");
                     ChangeFont(control, [charset](TFont& font) { font.Charset = charset; });
                 }),
        Property("Font.Color",
                 [](TControl& control, const TPropertyValue& value)
                 {
                     const TColor color = value.Identifier<TColor>(ColorNames, "a colour");
                     ChangeFont(control, [color](TFont& font) { font.Color = color; });
                 }),
        Property("Font.Height",
                 [](TControl& control, const TPropertyValue& value)
                 {
                     const int height = value.Integer(-1000, 1000);
                     ChangeFont(control, [height](TFont& font) { font.Height = height; });
                 }),
        Property("Font.Name",
                 [](TControl& control, const TPropertyValue& value)
                 {
                     const std::string name = value.String();
                     ChangeFont(control, [&name](TFont& font) { font.Name = name; });
                 }),
        Property("Font.Style",
                 [](TControl& control, const TPropertyValue& value)
                 {
                     const TFontStyles styles = value.FontStyles();
                     ChangeFont(control, [&styles](TFont& font) { font.Style = styles; });
                 }),
    };
};

} // namespace

// Built at compile time, so that the rows of derived classes can point here whatever order the
// sources are initialised in. Naming TComponent leaves Parent null, which ends the search in
// FindProperty.
constinit const TComponentClassOf<TControl> TControl::Class =
    DescribeClass<TControl, TComponent>(THolds::NoControls, TControlProperties::Rows);
