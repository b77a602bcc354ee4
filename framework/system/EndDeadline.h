#pragma once

#include <chrono>
#include <string_view>

// A limit on how long the rest of the program's end may take: once it has passed, the
// process ends at once, with the status it was ending with and one line on stderr that says
// why, rather than running on unseen for good.
class TEndDeadline
{
  public:
    // From now on; should limit pass, the process writes the program's name and reason to
    // stderr and ends with status.
    TEndDeadline(int status, std::chrono::seconds limit, std::string_view reason);
    TEndDeadline(const TEndDeadline&) = delete;
    TEndDeadline& operator=(const TEndDeadline&) = delete;
    // The end has come in time.
    ~TEndDeadline();
};
