#pragma once

#include "Button.h"
#include "Control.h"

#include <string>

// A top-level window. Its Left/Top place the outer window on the screen and Width/Height
// are its outer size; the client area is what the window manager's frame leaves inside.
class TForm : public TControl
{
  public:
    static constexpr std::string_view StaticClassName = "TForm";

    TForm();
    ~TForm() override;

    std::string_view ClassName() const override { return StaticClassName; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    const TIcon& Icon() const { return icon_; }
    void SetIcon(TIcon icon);

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    // Values of the stored description that record how the window was designed: for a
    // screen of PixelsPerInch and a font whose text is TextHeight pixels high.
    bool OldCreateOrder() const { return oldCreateOrder_; }
    void SetOldCreateOrder(bool oldCreateOrder) { oldCreateOrder_ = oldCreateOrder; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int textHeight) { textHeight_ = textHeight; }

    void Show();
    bool Visible() const;
    // Closes the window; closing the application's main form ends the application.
    void Close();

    // The control that has the keyboard focus, or nullptr.
    TControl* ActiveControl() const;

    // Called once the stored description has been read: links the controls in tab order.
    void Loaded();

    // The window's own reactions, called from the window system's events.
    void WindowActivated();
    void WindowClosed();
    void WindowFrameKnown(int frameWidth, int frameHeight);

  protected:
    void ApplyBounds() override;

  private:
    void FocusFirstControl();

    std::string caption_;
    TIcon icon_;
    TModalResult modalResult_ = TModalResult::mrNone;
    bool oldCreateOrder_ = false;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
};

// The form that holds control, or nullptr if it sits in none.
TForm* GetParentForm(TControl& control);

// All controls of form that can take the focus, in the order Tab visits them.
std::vector<TControl*> TabOrderOf(const TForm& form);
