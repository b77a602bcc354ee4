#include "controls/Button.h"

#include "controls/ControlWidget.h"
#include "controls/EditTransactionPart.h"
#include "controls/EventHandler.h"
#include "controls/Form.h"
#include "controls/PushButton.h"
#include "qt/Conversions.h"

TButton::TButton(TControl* parent)
    : button_(AdoptWidget(*this, std::make_unique<TPushButton>(WidgetOrNone(parent))))
{
    QObject::connect(&button_, &QPushButton::clicked, &button_,
                     [this] { CallEventHandler(*this, [this] { Click(); }); });
    SetColor(TColor::clBtnFace);
    SetParent(parent);
}

namespace
{

class TButtonPart final : public TEditTransactionPart
{
  public:
    explicit TButtonPart(TButton& button)
        : button_(button), caption_(button.Caption()), modalResult_(button.ModalResult())
    {
    }

    void TakeBack() override
    {
        if (button_.Caption() != caption_)
        {
            button_.SetCaption(caption_);
        }
        button_.SetModalResult(modalResult_);
    }

  private:
    TButton& button_;
    std::string caption_;
    TModalResult modalResult_;
};

} // namespace

std::unique_ptr<TEditTransactionPart> TButton::BeginEdits()
{
    return std::make_unique<TButtonPart>(*this);
}

void TButton::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    button_.setText(ToQString(caption_));
}

void TButton::Click()
{
    if (modalResult_ != TModalResult::mrNone)
    {
        if (TForm* form = GetParentForm(*this))
        {
            form->SetModalResult(modalResult_);
        }
    }
    if (OnClick)
    {
        OnClick(this);
    }
}
