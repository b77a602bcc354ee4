#pragma once

#include "controls/EditTransactionPart.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class TControl;

// The edit transaction that an event handler's writes into the controls of a window run in.
// Each control of the window hands in its part as the event begins: every control class says
// for itself whether it joins or holds nothing to take back (controls/Control.h).
class TEditTransaction
{
  public:
    // Over the controls of the window that origin sits in.
    explicit TEditTransaction(TControl& origin);

    TEditTransaction(const TEditTransaction&) = delete;
    TEditTransaction& operator=(const TEditTransaction&) = delete;

    // Ends every part's writes, then takes them back if the event failed, or keeps them.
    ~TEditTransaction();

    void Fail() { failed_ = true; }

  private:
    void Collect(TControl& control);

    struct THeldPart
    {
        // The widget of the part's control, which goes with the control when it is freed.
        QPointer<QWidget> Widget;
        std::unique_ptr<TEditTransactionPart> Part;
    };

    std::vector<THeldPart> parts_;
    bool failed_ = false;
};
