#pragma once

// The frame that the window manager draws around a top-level window.

#include <QMargins>
#include <functional>

class QWindow;

// The frame around window in the units the client area gives up to it, empty while the window
// has no frame yet. On X11 that is the screen's own pixels, in which the window manager draws
// its frame unscaled however the program's pixels are scaled: what the window manager
// announces (_NET_FRAME_EXTENTS), exactly, or Qt's margins converted to screen pixels. Where
// Qt draws the frame itself, as on Wayland, the frame scales with the window, and its size is
// Qt's margins as they are.
QMargins WindowFrameInClientUnits(const QWindow& window);

// Whether the only frame the window can have is the one Qt draws itself: everywhere but on X11,
// where the window manager frames the window after it is shown (on Wayland a compositor's own
// frame is not told to the client).
bool FrameIsDrawnByQt();

// From now on, changed is called each time the window manager sets or changes the frame of
// window, once Qt knows the new frame; on X11 only, where the window hears of no such change
// otherwise. The watch goes with the window.
void WatchWindowFrame(QWindow& window, std::function<void()> changed);
