#pragma once

// Asking an X11 window manager again for a window that it has not taken in.

class QWindow;

// Watches window, just shown, until a window manager has taken it in. A window manager that
// starts at the same moment as the program can receive the window's map request while it
// is still starting, and then leave it unhandled until something else happens on its
// connection: the window would stay unmapped for good. So while window is meant to be shown
// but is neither mapped nor managed (no WM_STATE, not reparented), and a window manager
// redirects the screen's map requests, the map request is made again, at growing intervals:
// from the show, and anew whenever a window manager announces itself on the screen
// (_NET_SUPPORTING_WM_CHECK). Does nothing on other platforms. Asked again for the same
// window, it starts watching anew.
void RetryMapRequestUntilManaged(QWindow& window);
