#pragma once

// One control's part of an event's edit transaction: what the control held when the event
// began, so that a failed event can take back what it wrote into the control. A control
// class that joins the transaction hands in its part in BeginEdits. The transaction calls a
// part only while its control lives, since the event may have freed it.
class TEditTransactionPart
{
  public:
    TEditTransactionPart() = default;
    TEditTransactionPart(const TEditTransactionPart&) = delete;
    TEditTransactionPart& operator=(const TEditTransactionPart&) = delete;
    virtual ~TEditTransactionPart() = default;

    // The event is over: its writes are closed. A part that only sets values back has
    // nothing to close.
    virtual void End() {}
    // The event failed, after End: what it wrote is taken back.
    virtual void TakeBack() = 0;
    // The event succeeded, after End: what it wrote stays. Most parts have nothing more to do.
    virtual void Keep() {}
};
