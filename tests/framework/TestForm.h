#pragma once

#include "controls/BitBtn.h"
#include "controls/Button.h"
#include "controls/Form.h"
#include "controls/Memo.h"
#include "controls/Panel.h"
#include "reader/builder/Published.h"

#include <functional>

// A form laid out like a typical window of the framework: a panel holding a memo, a plain
// button and the two standard kinds of bitmap button. Its description is stored under its
// class's name; messages call it TTESTFORM.
class TTestForm : public TForm
{
  public:
    TPanel* Panel1 = nullptr;
    TMemo* Memo1 = nullptr;
    TButton* Button1 = nullptr;
    TBitBtn* RetryButton = nullptr;
    TBitBtn* CloseButton = nullptr;

    void Button1Click(TObject* Sender)
    {
        ++clicks;
        lastSender = Sender;
        if (onButton1Click)
        {
            onButton1Click();
        }
    }

    static const TPublishedTable& Published()
    {
        static const TPublishedTable table{
            "TTestForm",
            {
                PUBLISHED_FIELD(&TTestForm::Panel1),
                PUBLISHED_FIELD(&TTestForm::Memo1),
                PUBLISHED_FIELD(&TTestForm::Button1),
                PUBLISHED_FIELD(&TTestForm::RetryButton),
                PUBLISHED_FIELD(&TTestForm::CloseButton),
            },
            {PUBLISHED_METHOD(&TTestForm::Button1Click)},
        };
        return table;
    }

    int clicks = 0;
    TObject* lastSender = nullptr;
    std::function<void()> onButton1Click;
};
