#pragma once

#include "system/EndDeadline.h"

#include <chrono>

// A limit on how long taking down the window system may take. Qt's Wayland platform (seen
// with Qt 6.8) can deadlock while it closes its connection: its event thread waits for a read
// that another thread has prepared and never makes, while the main thread waits for the event
// thread to stop. The window is closed by then and nothing is left to keep, so a take-down
// that outlasts the limit ends the process with the status it was ending with, and one line
// on stderr that says so, rather than leaving it running unseen for good.
inline constexpr std::chrono::seconds TakeDownLimit{10};

// The limit for a take-down that begins now; status is the process's exit status should the
// limit pass.
TEndDeadline TakeDownDeadline(int status, std::chrono::seconds limit = TakeDownLimit);
