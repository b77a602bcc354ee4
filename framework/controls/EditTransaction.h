#pragma once

#include <memory>
#include <vector>

class TControl;

// One control's part of an event's edit transaction: what the control held when the event
// began, so that a failed event can take back what it wrote into the control.
class TEditTransactionPart
{
  public:
    TEditTransactionPart() = default;
    TEditTransactionPart(const TEditTransactionPart&) = delete;
    TEditTransactionPart& operator=(const TEditTransactionPart&) = delete;
    virtual ~TEditTransactionPart() = default;

    // The event is over: its writes are closed.
    virtual void End() = 0;
    // The event failed, after End: what it wrote is taken back.
    virtual void TakeBack() = 0;
    // The event succeeded, after End: what it wrote stays. Most parts have nothing more to do.
    virtual void Keep() {}
};

// The edit transaction that an event handler's writes into the controls of a window run in.
// Each control of the window that keeps a part hands it in as the event begins; a control
// whose state no handler can half change keeps none.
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

    std::vector<std::unique_ptr<TEditTransactionPart>> parts_;
    bool failed_ = false;
};
