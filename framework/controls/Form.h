#pragma once

#include "base/Badge.h"
#include "controls/Control.h"
#include "controls/ModalResult.h"

#include <optional>
#include <string>
#include <vector>

class TForm;

// The two acts on a form that belong to the rooms above, finishing it once its description
// has been read and owning it, each take the key of the one class that does the act. Here
// these classes are only declared by name, for their keys; nothing of them is used.
class TFormBuilder;
class TApplication;

// The owner of forms: it hears when one of its forms closes. Only a form can tell it.
class TFormOwner
{
  public:
    // The user or the program has closed form.
    virtual void FormClosed(TForm& form, TBadge<TForm>) = 0;

  protected:
    TFormOwner() = default;
    ~TFormOwner() = default;
};

// A top-level window. Its Left/Top place the outer window on the screen and Width/Height
// are its outer size; the client area is what the window manager's frame leaves inside.
// The stored bounds apply when the window first appears; from then on the window manager
// and the user own the window, and the bounds report where it really is.
class TForm : public TControl
{
  public:
    static constexpr std::string_view StaticClassName = "TForm";
    using TEditTransactionRole = TJoinsEditTransaction<TForm>;
    // What the description of a form may say of it beyond what it says of any control. A
    // description cannot place a form: each form is made by its own class.
    static const TComponentClassOf<TForm> Class;

    TForm();
    ~TForm() override;

    std::string_view ClassName() const override { return StaticClassName; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    const TIcon& Icon() const { return icon_; }
    void SetIcon(TIcon icon);

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    // Values of the stored description that record how the window was designed, kept for
    // the format's sake only: they change nothing (the form's class row says why).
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

    // The end of reading the form's description: links its controls in tab order.
    void FinishReading(TBadge<TFormBuilder>);
    // From now on owner hears of the form's closing.
    void SetFormOwner(TFormOwner& owner, TBadge<TApplication>);

  protected:
    void ApplyBounds() override;
    // The form's part: its caption and modal result as the event begins. Its icon is set
    // by the description and is not taken back.
    std::unique_ptr<TEditTransactionPart> BeginEdits() override;

  private:
    class TWindowEvents;

    // The window's reactions to what the window system tells it.
    void WindowShown();
    void WindowActivated();
    void WindowClosed();
    // The window was moved or resized, or its frame changed: by the window manager framing
    // it, after which the client area is fitted to the frame, or by the window manager or
    // the user, whose bounds are recorded.
    void WindowGeometryChanged();
    // Where a window was put when it first appeared.
    struct TPlacement
    {
        int Left, Top, Width, Height;
    };
    // Fits the client area of the window, put at placed, to the window manager's frame
    // whenever that is set or changes; false while there is none or it is the one fitted.
    bool FitClientToFrame(const TPlacement& placed);
    // Asks for the placed bounds again when the window manager has put the fitted window
    // elsewhere or sized it otherwise; false when it is as placed, or has been asked too often.
    bool KeepPlacedBounds(const TPlacement& placed);
    // The client size that the outer size leaves beside the frame, noted as one the program
    // asked for while it holds the placement.
    struct TClientSize
    {
        int Width, Height;
        // Within a pixel, which a scaled screen's rounding may take or add.
        bool Near(int width, int height) const
        {
            return width - Width <= 1 && Width - width <= 1 && height - Height <= 1 &&
                   Height - height <= 1;
        }
    };
    TClientSize ClientSize();

    void PlaceOnScreen();
    void FocusFirstControl();

    // Hears what the window system does to the form's window, which is Qt's plain widget.
    TWindowEvents& windowEvents_;
    TFormOwner* formOwner_ = nullptr;
    std::string caption_;
    TIcon icon_;
    TModalResult modalResult_ = TModalResult::mrNone;
    bool oldCreateOrder_ = false;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    // Where the window was put when it first appeared; its client size is fitted to that
    // once the window manager's frame is known.
    std::optional<TPlacement> placement_;
    bool holdsPlacement_ = true;
    // The client sizes the program has asked for while it holds the placement; a window
    // manager's answer may come late, after a later request.
    std::vector<TClientSize> askedClientSizes_;
    bool frameFitted_ = false;
    bool frameWatched_ = false;
    int boundsRestored_ = 0;
    // The window manager's frame, in the screen's pixels.
    int frameWidth_ = 0;
    int frameHeight_ = 0;
};

// The form that holds control, or nullptr if it sits in none.
TForm* GetParentForm(TControl& control);

// All controls of form that can take the focus, in the order Tab visits them.
std::vector<TControl*> TabOrderOf(const TForm& form);
