#pragma once

#include "Control.h"
#include "Strings.h"

// A multi-line text box the user can type into. Long lines wrap, Enter inserts a line
// break, Tab moves the focus on, and there are no scroll bars.
class TMemo : public TControl
{
  public:
    static constexpr std::string_view StaticClassName = "TMemo";

    TMemo();
    ~TMemo() override;

    std::string_view ClassName() const override { return StaticClassName; }

    // The memo's text as a list of lines; the memo owns it.
    TStrings& Lines() const { return *lines_; }

  private:
    std::unique_ptr<TStrings> lines_;
};
