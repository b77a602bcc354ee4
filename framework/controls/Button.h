#pragma once

#include "controls/Control.h"
#include "controls/ModalResult.h"

#include <string>

// A push button. The ampersand in its caption marks the letter that Alt presses it with.
// No button is a default or cancel button: Enter and Space press it only when it has focus.
class TButton : public TControl
{
  public:
    static constexpr std::string_view StaticClassName = "TButton";
    using TEditTransactionRole = TJoinsEditTransaction<TButton>;
    // What a description may say of a button beyond what it says of any control: its
    // Caption and OnClick.
    static const TComponentClassOf<TButton> Class;

    explicit TButton(TControl* parent = nullptr);

    std::string_view ClassName() const override { return StaticClassName; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    // Does what a press does: hands the modal result to the form, then calls OnClick.
    virtual void Click();

    TNotifyEvent OnClick;

  protected:
    // The button's part: its caption and modal result as the event begins.
    std::unique_ptr<TEditTransactionPart> BeginEdits() override;

  private:
    std::string caption_;
    TModalResult modalResult_ = TModalResult::mrNone;
};
