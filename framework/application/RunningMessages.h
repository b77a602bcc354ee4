#pragma once

// From now on, Qt's messages go on to the handler installed before, except three that end
// the program in one line: the connection to the display broken (Qt would call exit() with
// the window system half gone), a thread that cannot be started (Qt would wait for it for
// ever) and a fatal message (Qt would abort with a core dump).
void WatchRunningMessages();
