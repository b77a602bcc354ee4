#include "system/ProcessEnd.h"

#include <windows.h>

void EndProcessNow(int status)
{
    // As _Exit on Linux: no exit handler and no library's detach runs, so nothing of a window
    // system that is gone is touched on the way out.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    // Not reached; TerminateProcess of the process itself does not return.
    ExitProcess(static_cast<UINT>(status));
}
