#pragma once

#include <memory>

// The running window system, held by the application while it runs; ending it stops the
// window system.
class TWindowSystem
{
  public:
    virtual ~TWindowSystem() = default;
};

// Starts Qt for the program, unless Qt runs already (as in tests, which then get nothing to
// hold): held to the program's name, with its identity, Qt's own texts in the user's
// language, and one plain line and status 1, never a crash or a hang, when no window can be
// shown (no display, a display that refuses, scale factors or a screen that give no window,
// a platform that shows it to nobody or to anyone on the network, a system that makes no
// window, too few files or no thread to start) or the display is lost later; a window that
// another X client destroys is closed as if the user had closed it.
std::unique_ptr<TWindowSystem> StartWindowSystem();
