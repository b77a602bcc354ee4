#include "system/WindowMaking.h"

#include <windows.h>

namespace
{

// Wine, which runs Windows programs on Linux, is told apart by an export of its own ntdll
// that Windows' ntdll does not have.
bool RunsOnWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

} // namespace

TWindowMaking ProbeWindowMaking()
{
    // Qt's platform for Windows starts without making a top-level window, and when the first
    // one fails, Qt goes on with a window that has no native one beneath it, and falls over it
    // soon after. Wine without an X display does just that: it starts the program with a
    // stand-in for the graphics driver that makes no window but its message-only ones. So one
    // top-level window of the system's own class is asked for, never shown, and destroyed.
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 1, 1, nullptr,
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window != nullptr)
    {
        DestroyWindow(window);
        return TWindowMaking::Possible;
    }
    // Wine refuses a top-level window when it has no graphics driver, and its driver is X's,
    // which it has not loaded where no X display is set or the one set cannot be opened.
    return RunsOnWine() ? TWindowMaking::NoXDisplay : TWindowMaking::Refused;
}
