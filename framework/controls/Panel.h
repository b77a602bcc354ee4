#pragma once

#include "controls/Control.h"

// A plain raised surface that holds other controls; it never takes the focus.
class TPanel : public TControl
{
  public:
    static constexpr std::string_view StaticClassName = "TPanel";
    using TEditTransactionRole = THoldsNothingToTakeBack<TPanel>;
    // A description says nothing of a panel beyond what it says of any control, and places
    // other controls on it.
    static const TComponentClassOf<TPanel> Class;

    explicit TPanel(TControl* parent = nullptr);

    std::string_view ClassName() const override { return StaticClassName; }
};
