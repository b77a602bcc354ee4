#include "controls/Button.h"

#include "controls/CaptionAndModalResultPart.h"
#include "controls/ComponentClass.h"
#include "controls/ControlWidget.h"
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

std::unique_ptr<TEditTransactionPart> TButton::BeginEdits()
{
    return std::make_unique<TCaptionAndModalResultPart<TButton>>(*this);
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

namespace
{

struct TButtonProperties : TPropertiesOf<TButton>
{
    static constexpr TPropertyRow Rows[] = {CaptionProperty<TButton>(), OnClickProperty<TButton>()};
};

} // namespace

constinit const TComponentClassOf<TButton> TButton::Class =
    DescribeClass<TButton, TControl>(THolds::NoControls, TButtonProperties::Rows);
