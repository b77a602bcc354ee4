#pragma once

// What the program has to do about the window manager beyond what the toolkit does for it:
// the frame the window manager draws around a top-level window, a map request that it left
// unhandled while it was starting, and a window that another client destroyed. Only X11 has a
// window manager apart from the display server; on any other window system the calls answer
// that there is nothing to know, and the watches hear nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The window system's own number of a top-level window.
using TNativeWindow = std::uintptr_t;

// The frame around a window, side by side.
struct TFrameExtents
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The size of a window's client area, side by side.
struct TWindowSize
{
    int Width = 0;
    int Height = 0;
};

// Whether a window manager frames the program's windows once they are shown: on X11, where it
// draws the frame in the screen's own pixels, unscaled however the program's pixels are
// scaled. Elsewhere the only frame a window can have is the one the toolkit draws itself (on
// Wayland a compositor's own frame is not told to the client).
bool WindowManagerFramesWindows();

// The frame extents that the window manager has set on window (_NET_FRAME_EXTENTS), in the
// screen's own pixels; nothing where no window manager frames windows, or while it has set
// none.
std::optional<TFrameExtents> AnnouncedFrame(TNativeWindow window);

// Whether the window manager of window's screen says that it announces its frames
// (_NET_FRAME_EXTENTS among the root's _NET_SUPPORTED): until it has announced one, such a
// window manager has not framed the window.
bool WindowManagerAnnouncesFrames(TNativeWindow window);

// The size that the X server gives window now, in the screen's own pixels; nothing where the
// window system keeps no size apart from the toolkit's (Wayland, Windows), or the window is
// gone. A window manager's report of the size may be wrong: mutter, unmanaging a window whose
// program has just ended, sends that window's last size to its number, which the X server may
// already have given to a window of the next program that connected.
std::optional<TWindowSize> WindowSizeOnServer(TNativeWindow window);

// Hears the window manager set or change the frame extents of one window: from its making
// on, changed is called each time, once the toolkit has read the new frame. The toolkit notes
// such a change only for itself and tells the window nothing, and a window manager may
// announce the frame after it has framed and moved the window (mutter 48 does so).
class TFrameWatch
{
  public:
    TFrameWatch(TNativeWindow window, std::function<void()> changed);
    TFrameWatch(const TFrameWatch&) = delete;
    TFrameWatch& operator=(const TFrameWatch&) = delete;
    ~TFrameWatch();

  private:
    class TListener;
    std::unique_ptr<TListener> listener_;
};

// Asks the window manager again for a window that it has not taken in. A window manager that
// starts at the same moment as the program can receive the window's map request while it is
// still starting, and then leave it unhandled until something else happens on its
// connection: the window would stay unmapped for good. So while the window is meant to be
// shown (shown says whether it is) but is neither mapped nor managed (no WM_STATE, not
// reparented), and a window manager redirects the screen's map requests, the map request is
// made again, at growing intervals: from Start, and anew whenever a window manager announces
// itself on the screen (_NET_SUPPORTING_WM_CHECK). The watch ends within a minute however the
// window manager behaves, and goes with its owner.
class TMapRequestRetry
{
  public:
    TMapRequestRetry(TNativeWindow window, std::function<bool()> shown);
    TMapRequestRetry(const TMapRequestRetry&) = delete;
    TMapRequestRetry& operator=(const TMapRequestRetry&) = delete;
    ~TMapRequestRetry();

    // Watches from now on, from the first look; the window has just been shown.
    void Start();

  private:
    class TListener;
    std::unique_ptr<TListener> listener_;
};

// Another client may destroy a window of the program outright (XDestroyWindow, as a "close"
// tool does), which the toolkit does not take as the window's end. From this call on,
// destroyed hears the number of each window that the X server says was destroyed, before the
// toolkit handles the event that says so. A later call's destroyed takes the place of an
// earlier one's.
void HearOfDestroyedWindows(std::function<void(TNativeWindow window)> destroyed);
