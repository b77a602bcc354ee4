#pragma once

// The window system's event loop: how it runs, and how it ends, also from inside an event
// handler.

// Handles the window system's messages until QuitEventLoop.
void RunEventLoop();

// Ends the event loop. Asked while an event handler runs, it ends it once the handler is
// over, so that a failure of that handler is still shown to the user.
void QuitEventLoop();

// The time an event handler runs: a QuitEventLoop asked meanwhile takes effect as the
// outermost handler ends.
class THandlerScope
{
  public:
    THandlerScope();
    THandlerScope(const THandlerScope&) = delete;
    THandlerScope& operator=(const THandlerScope&) = delete;
    ~THandlerScope();
};
