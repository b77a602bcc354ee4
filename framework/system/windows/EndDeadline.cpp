#include "system/EndDeadline.h"

#include "system/ProgramInvocation.h"
#include "system/StandardStreams.h"

#include <string>
#include <windows.h>

namespace
{

HANDLE timer = nullptr;
int endStatus = 0;
std::string endReason;

// On a thread of the system's timer queue, while the program's thread may be stuck.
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
    CreateTimerQueueTimer(&timer, nullptr, EndNow, nullptr, static_cast<DWORD>(milliseconds), 0,
                          WT_EXECUTEONLYONCE);
}

TEndDeadline::~TEndDeadline()
{
    if (timer != nullptr)
    {
        // Waits for a callback that has begun, which then ends the process anyway.
        DeleteTimerQueueTimer(nullptr, timer, INVALID_HANDLE_VALUE);
        timer = nullptr;
    }
}
