/*
 * Gathers the parts of the whole control tree that origin sits in, parents before children, and
 * settles them in that order on destruction.
 */
#include "controls/EditTransaction.h"

#include "controls/Control.h"
#include "controls/ControlWidget.h"

#include <utility>

TEditTransaction::TEditTransaction(TControl& origin)
{
    TControl* window = &origin;
    while (window->Parent() != nullptr)
    {
        window = window->Parent();
    }
    // The tree is walked once, so a control added later has no part here.
    Collect(*window);
}

TEditTransaction::~TEditTransaction()
{
    // A control that the event freed has taken its state with it.
    for (const THeldPart& held : parts_)
    {
        if (held.Widget != nullptr)
        {
            held.Part->End();
        }
    }
    // A separate pass, so that every live part has ended before any is taken back or kept.
    for (const THeldPart& held : parts_)
    {
        if (held.Widget == nullptr)
        {
            continue;
        }
        if (failed_)
        {
            held.Part->TakeBack();
        }
        else
        {
            held.Part->Keep();
        }
    }
}

void TEditTransaction::Collect(TControl& control)
{
    if (std::unique_ptr<TEditTransactionPart> part = control.BeginEdits())
    {
        parts_.push_back({&WidgetOf(control), std::move(part)});
    }
    // Children are visited even where their parent handed in no part.
    for (int i = 0; i < control.ControlCount(); ++i)
    {
        Collect(control.Controls(i));
    }
}
