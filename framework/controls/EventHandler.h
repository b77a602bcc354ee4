#pragma once

#include <functional>

class TControl;

// Runs an event handler of origin so that nothing it throws unwinds through Qt's event loop:
// what the handler wrote into the controls of origin's window is taken back, the failure is
// shown in an error dialog, modal to that window, and the program carries on.
void CallEventHandler(TControl& origin, const std::function<void()>& handler);
