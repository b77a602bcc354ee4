#pragma once

// Another X client may destroy a window of the program outright (XDestroyWindow, as a
// "close" tool does). Qt keeps the widget as if it were still there, so a program whose main
// window is gone would run on unseen; from this call on, such a window is closed as if the
// user had closed it. Only the X platform has such windows; elsewhere this does nothing.
void WatchForDestroyedWindows();
