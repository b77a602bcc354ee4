#pragma once

// The widget of the window system behind each control: for the framework's own sources, and
// for tests that look at what Qt shows. It is the one way to a control's widget; the
// program's code, which sees no Qt header, cannot include it.

#include "controls/Control.h"

#include <QWidget>
#include <memory>

// What a control holds its widget in, and the one way to it; not a widget itself.
struct TWidgetHolder
{
    std::unique_ptr<QWidget> Widget;

    // Makes widget the one that draws control, once, in the constructor of the control's
    // class, and hands back the typed widget for that class to keep.
    template <class W> static W& Adopt(TControl& control, std::unique_ptr<W> widget)
    {
        W* typed = widget.get();
        // Each control paints its whole area in its own colour, as the design's controls do.
        typed->setAutoFillBackground(true);
        control.widget_ = std::make_unique<TWidgetHolder>(TWidgetHolder{std::move(widget)});
        // The widget is not local: the control owns it from here on.
        // cppcheck-suppress returnReference
        return *typed;
    }

    static QWidget& Of(const TControl& control) { return *control.widget_->Widget; }
};

inline QWidget& WidgetOf(const TControl& control)
{
    return TWidgetHolder::Of(control);
}

// The widget of parent, for a control's widget to be made in; nullptr for none.
inline QWidget* WidgetOrNone(TControl* parent)
{
    return parent != nullptr ? &WidgetOf(*parent) : nullptr;
}

template <class W> W& AdoptWidget(TControl& control, std::unique_ptr<W> widget)
{
    return TWidgetHolder::Adopt(control, std::move(widget));
}
