#include "controls/Control.h"

#include "qt/QtBridge.h"

#include <QWidget>
#include <algorithm>
#include <stdexcept>

TControl::TControl() = default;

void TControl::SetWidget(std::unique_ptr<QWidget> widget)
{
    widget_ = std::move(widget);
    // Controls stay where the design put them: nothing is laid out or anchored but left/top.
    widget_->setAutoFillBackground(true);
}

TControl::~TControl()
{
    // A parent does not own its children, but Qt would delete their widgets together with
    // ours; so they are let go first and are freed by their owner.
    for (TControl* control : controls_)
    {
        control->widget_->setParent(nullptr);
        control->parent_ = nullptr;
    }
    // Our widget leaves its parent widget by itself as it is deleted.
    if (parent_ != nullptr)
    {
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
    if (parent == parent_)
    {
        return;
    }
    if (parent_ != nullptr)
    {
        parent_->RemoveControl(*this);
    }
    parent_ = parent;
    widget_->setParent(parent != nullptr ? parent->widget_.get() : nullptr);
    if (parent != nullptr)
    {
        parent->controls_.push_back(this);
        ApplyBounds();
        widget_->show();
    }
}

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
    widget_->setGeometry(left_, top_, width_, height_);
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    widget_->setFont(ToQFont(font));
    widget_->setForegroundRole(ToColorRole(font.Color));
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    widget_->setBackgroundRole(ToColorRole(color));
}

void TControl::SetAccessibleName(std::string name)
{
    accessibleName_ = std::move(name);
    widget_->setAccessibleName(ToQString(accessibleName_));
}

bool TControl::CanFocus() const
{
    return widget_->focusPolicy() != Qt::NoFocus && widget_->isEnabled();
}

bool TControl::Focused() const
{
    return widget_->hasFocus();
}

void TControl::SetFocus()
{
    widget_->setFocus(Qt::OtherFocusReason);
}
