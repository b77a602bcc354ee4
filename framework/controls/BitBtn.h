#pragma once

#include "base/NamedValue.h"
#include "controls/Button.h"

// A standard kind of button: the kind gives it its caption, its glyph and what a press does.
enum class TBitBtnKind
{
    bkCustom,
    bkRetry,
    bkClose,
};
inline constexpr TNamedValue<TBitBtnKind> BitBtnKindNames[] = {
    {"bkCustom", TBitBtnKind::bkCustom},
    {"bkRetry", TBitBtnKind::bkRetry},
    {"bkClose", TBitBtnKind::bkClose},
};

class TBitBtn : public TButton
{
  public:
    static constexpr std::string_view StaticClassName = "TBitBtn";
    using TEditTransactionRole = TJoinsEditTransaction<TBitBtn>;
    // What a description may say of a bitmap button beyond what it says of any button: its
    // Kind.
    static const TComponentClassOf<TBitBtn> Class;

    explicit TBitBtn(TControl* parent = nullptr);

    std::string_view ClassName() const override { return StaticClassName; }

    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind kind);

    // A close-kind button closes the form that holds it, then does what any button does.
    void Click() override;

  protected:
    // The button's part, and its kind and glyph as the event begins.
    std::unique_ptr<TEditTransactionPart> BeginEdits() override;

  private:
    class TBitBtnPart;

    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
};
