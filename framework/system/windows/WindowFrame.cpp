#include "system/WindowManager.h"

// On Windows the system draws a window's frame as part of the window, and the toolkit knows
// its size from the moment the window exists; there is no window manager apart from it to
// wait for or to hear from.

class TFrameWatch::TListener
{
};

bool WindowManagerFramesWindows()
{
    return false;
}

std::optional<TFrameExtents> AnnouncedFrame(TNativeWindow)
{
    return std::nullopt;
}

std::optional<TWindowSize> WindowSizeOnServer(TNativeWindow)
{
    return std::nullopt;
}

bool WindowManagerAnnouncesFrames(TNativeWindow)
{
    return false;
}

TFrameWatch::TFrameWatch(TNativeWindow, std::function<void()>)
{
}

TFrameWatch::~TFrameWatch() = default;
