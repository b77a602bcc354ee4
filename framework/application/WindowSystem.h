#pragma once

#include <memory>

class QApplication;

// Starts Qt for the program, unless a QApplication exists already (as in tests): held to the
// program's name, with its identity, Qt's own texts in the user's language, and one plain
// line and status 1, never a crash, when the display cannot be opened or is lost later; a
// window that another X client destroys is closed as if the user had closed it.
std::unique_ptr<QApplication> StartWindowSystem();
