#include "controls/BitBtn.h"

#include "base/Lookup.h"
#include "base/ResourceStrings.h"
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

const TBitBtnKindInfo& InfoOf(TBitBtnKind kind)
{
    const TBitBtnKindInfo* info = FindEntry(KindInfos, kind, &TBitBtnKindInfo::Kind);
    return info != nullptr ? *info : KindInfos[0];
}

} // namespace

TBitBtn::TBitBtn(TControl* parent) : TButton(parent)
{
    PushButton().setIconSize(QSize(16, 16));
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    kind_ = kind;
    const TBitBtnKindInfo& info = InfoOf(kind);
    if (kind == TBitBtnKind::bkCustom)
    {
        return;
    }
    SetCaption(std::string(info.Caption));
    SetModalResult(info.ModalResult);
    PushButton().setIcon(QIcon(QString::fromLatin1(info.Glyph)));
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
