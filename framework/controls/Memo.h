#pragma once

#include "controls/Control.h"
#include "controls/Strings.h"

// The widget that edits a memo's text; complete only inside the framework.
class TMemoEditor;

// A multi-line text box the user can type into. Long lines wrap, Enter inserts a line
// break, Tab moves the focus on, and there are no scroll bars: the newest line added through
// Lines is scrolled into view with the caret at its end. It holds plain text only.
class TMemo : public TControl
{
  public:
    static constexpr std::string_view StaticClassName = "TMemo";
    using TEditTransactionRole = TJoinsEditTransaction<TMemo>;
    // A description says nothing of a memo beyond what it says of any control: its lines
    // start empty.
    static const TComponentClassOf<TMemo> Class;

    explicit TMemo(TControl* parent = nullptr);
    ~TMemo() override;

    std::string_view ClassName() const override { return StaticClassName; }

    // The memo's text as a list of lines; the memo owns it.
    TStrings& Lines() const { return *lines_; }

  protected:
    // The memo's part: the text, caret and history of its editor as the event begins, and
    // the lines it would announce, held until the event is kept.
    std::unique_ptr<TEditTransactionPart> BeginEdits() override;

  private:
    TMemoEditor& editor_;
    std::unique_ptr<TStrings> lines_;
};
