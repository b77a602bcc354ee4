/*
 * Gives a button a standard look and behaviour by its kind. SetKind looks the kind up in a fixed
 * table and passes caption, modal result and glyph to the base button and its widget. A press
 * arrives in Click, where the close kind also closes the form. BeginEdits wraps the base button's
 * part, so that a failed event takes back kind and glyph together with the rest.
 */
#include "controls/BitBtn.h"

#include "base/Lookup.h"
#include "base/ResourceStrings.h"
#include "controls/ComponentClass.h"
#include "controls/EditTransactionPart.h"
#include "controls/Form.h"
#include "controls/PushButton.h"

#include <QIcon>
#include <QPushButton>

namespace
{

struct TBitBtnKindInfo
{
    TBitBtnKind Kind{};
    std::string_view Caption;
    const char* Glyph = nullptr;
    TModalResult ModalResult{};
};

constexpr TBitBtnKindInfo KindInfos[] = {
    {TBitBtnKind::bkCustom, "", nullptr, TModalResult::mrNone},
    {TBitBtnKind::bkRetry, SRetryButton, ":/glyphs/BBRETRY.xpm", TModalResult::mrRetry},
    {TBitBtnKind::bkClose, SCloseButton, ":/glyphs/BBCLOSE.xpm", TModalResult::mrNone},
};

// A kind without a row gets the first one, so the custom row must stay at the front.
const TBitBtnKindInfo& InfoOf(TBitBtnKind kind)
{
    const TBitBtnKindInfo* info = FindEntry(KindInfos, kind, &TBitBtnKindInfo::Kind);
    return info != nullptr ? *info : KindInfos[0];
}

} // namespace

TBitBtn::TBitBtn(TControl* parent) : TButton(parent)
{
    PushButtonOf(*this).setIconSize(QSize(16, 16));
}

class TBitBtn::TBitBtnPart final : public TEditTransactionPart
{
  public:
    TBitBtnPart(TBitBtn& button, std::unique_ptr<TEditTransactionPart> buttonPart)
        : button_(button), buttonPart_(std::move(buttonPart)), kind_(button.kind_),
          glyph_(PushButtonOf(button).icon())
    {
    }

    void End() override { buttonPart_->End(); }

    void TakeBack() override
    {
        // Set directly, not through SetKind: going back to bkCustom that way would return before
        // the icon and leave the failed event's glyph in place.
        button_.kind_ = kind_;
        PushButtonOf(button_).setIcon(glyph_);
        buttonPart_->TakeBack();
    }

    void Keep() override { buttonPart_->Keep(); }

  private:
    TBitBtn& button_;
    // What it holds as a button: its caption and modal result.
    std::unique_ptr<TEditTransactionPart> buttonPart_;
    TBitBtnKind kind_;
    QIcon glyph_;
};

std::unique_ptr<TEditTransactionPart> TBitBtn::BeginEdits()
{
    return std::make_unique<TBitBtnPart>(*this, TButton::BeginEdits());
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    kind_ = kind;
    const TBitBtnKindInfo& info = InfoOf(kind);
    // The custom kind keeps caption, glyph and modal result as they stand, even those an earlier
    // kind set.
    if (kind == TBitBtnKind::bkCustom)
    {
        return;
    }
    // Replaces the caption already there, so one that differs from the kind's has to be set after
    // Kind. Going from bkRetry to bkClose also turns mrRetry back into mrNone.
    SetCaption(std::string(info.Caption));
    SetModalResult(info.ModalResult);
    PushButtonOf(*this).setIcon(QIcon(QString::fromLatin1(info.Glyph)));
}

void TBitBtn::Click()
{
    if (kind_ == TBitBtnKind::bkClose)
    {
        if (TForm* form = GetParentForm(*this))
        {
            form->Close();
        }
    }
    TButton::Click();
}

namespace
{

struct TBitBtnProperties : TPropertiesOf<TBitBtn>
{
    static constexpr TPropertyRow Rows[] = {
        Property(
            "Kind", [](TBitBtn& button, const TPropertyValue& value)
            { button.SetKind(value.Identifier<TBitBtnKind>(BitBtnKindNames, "a button kind")); }),
    };
};

} // namespace

constinit const TComponentClassOf<TBitBtn> TBitBtn::Class =
    DescribeClass<TBitBtn, TButton>(THolds::NoControls, TBitBtnProperties::Rows);
