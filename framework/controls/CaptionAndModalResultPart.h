#pragma once

#include "controls/EditTransactionPart.h"
#include "controls/ModalResult.h"

#include <string>

// The part in an event's edit transaction of a control that holds a caption and a modal
// result, as a button and a form do: both as the event began, for a failed event to set them
// back. A caption that the event left as it was is not set again, so that its widget is not
// told of a change that never happened.
template <class T> class TCaptionAndModalResultPart final : public TEditTransactionPart
{
  public:
    explicit TCaptionAndModalResultPart(T& control)
        : control_(control), caption_(control.Caption()), modalResult_(control.ModalResult())
    {
    }

    void TakeBack() override
    {
        if (control_.Caption() != caption_)
        {
            control_.SetCaption(caption_);
        }
        control_.SetModalResult(modalResult_);
    }

  private:
    T& control_;
    std::string caption_;
    TModalResult modalResult_;
};
