#include "system/WindowManager.h"

// On Windows only the thread that made a window can destroy it; another program can ask it to
// close, which reaches the program as a close from its title bar. So no window of the
// program's is ever destroyed under it.

void HearOfDestroyedWindows(std::function<void(TNativeWindow window)>)
{
}
