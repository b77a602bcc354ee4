#pragma once

// How the program's event handlers are run from Qt's event loop, and how the loop runs and
// ends; used only inside the framework.

#include <functional>

class QWidget;

// Runs an event handler so that nothing it throws unwinds through Qt's event loop: what the
// handler wrote into the memos of origin's window is taken back, the failure is shown in an
// error dialog, modal to that window, and the program carries on.
void DispatchEvent(QWidget& origin, const std::function<void()>& handler);

// Handles the window system's messages until QuitEventLoop.
void RunEventLoop();

// Ends the event loop. Asked from inside an event handler, it ends it once the event is over,
// so that a failure of that handler is still shown to the user.
void QuitEventLoop();
