#include "controls/EditTransaction.h"

#include "controls/Control.h"

#include <utility>

TEditTransaction::TEditTransaction(TControl& origin)
{
    TControl* window = &origin;
    while (window->Parent() != nullptr)
    {
        window = window->Parent();
    }
    Collect(*window);
}

TEditTransaction::~TEditTransaction()
{
    for (const std::unique_ptr<TEditTransactionPart>& part : parts_)
    {
        part->End();
    }
    for (const std::unique_ptr<TEditTransactionPart>& part : parts_)
    {
        if (failed_)
        {
            part->TakeBack();
        }
        else
        {
            part->Keep();
        }
    }
}

void TEditTransaction::Collect(TControl& control)
{
    if (std::unique_ptr<TEditTransactionPart> part = control.BeginEdits())
    {
        parts_.push_back(std::move(part));
    }
    for (int i = 0; i < control.ControlCount(); ++i)
    {
        Collect(control.Controls(i));
    }
}
