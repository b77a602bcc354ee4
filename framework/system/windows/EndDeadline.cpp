#include "system/EndDeadline.h"

#include "system/ProgramInvocation.h"
#include "system/StandardStreams.h"

#include <string>
#include <windows.h>

namespace
{

// A timer queue of the deadline's own, whose thread ends with the deadline. The system's
// default queue keeps its thread waiting until the process ends, and 32-bit Wine (8.0), ending
// a process that still had that thread, now and then ended it with a segmentation fault after
// main had returned, the more often the more loaded the machine was.
HANDLE queue = nullptr;
HANDLE timer = nullptr;
int endStatus = 0;
std::string endReason;

// On the thread of the deadline's timer queue, while the program's thread may be stuck.
void CALLBACK EndNow(PVOID, BOOLEAN)
{
    WriteErrorLine(ProgramName(), endReason);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(endStatus));
}

} // namespace

TEndDeadline::TEndDeadline(int status, std::chrono::seconds limit, std::string_view reason)
{
    endStatus = status;
    endReason = reason;
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(limit).count();
    queue = CreateTimerQueue();
    CreateTimerQueueTimer(&timer, queue, EndNow, nullptr, static_cast<DWORD>(milliseconds), 0,
                          WT_EXECUTEONLYONCE);
}

TEndDeadline::~TEndDeadline()
{
    if (timer != nullptr)
    {
        // Waits for a callback that has begun, which then ends the process anyway.
        DeleteTimerQueueTimer(queue, timer, INVALID_HANDLE_VALUE);
        timer = nullptr;
    }
    if (queue != nullptr)
    {
        // Waits for the queue's thread to end.
        DeleteTimerQueueEx(queue, INVALID_HANDLE_VALUE);
        queue = nullptr;
    }
}
