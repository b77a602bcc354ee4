#pragma once

#include <chrono>

// A limit on how long taking down the window system may take. Qt's Wayland platform (seen
// with Qt 6.8) can deadlock while it closes its connection: its event thread waits for a read
// that another thread has prepared and never makes, while the main thread waits for the event
// thread to stop. The window is closed by then and nothing is left to keep, so a take-down
// that outlasts the limit ends the process with the status it was ending with, and one line
// on stderr that says so, rather than leaving it running unseen for good.
class TEndDeadline
{
  public:
    static constexpr std::chrono::seconds DefaultLimit{10};

    // From now on; status is the process's exit status should the limit pass.
    explicit TEndDeadline(int status, std::chrono::seconds limit = DefaultLimit);
    TEndDeadline(const TEndDeadline&) = delete;
    TEndDeadline& operator=(const TEndDeadline&) = delete;
    // The take-down has finished in time.
    ~TEndDeadline();
};
