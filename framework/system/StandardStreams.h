#pragma once

#include <optional>
#include <string>
#include <string_view>

// Opens each of the standard descriptors 0, 1 and 2 that is closed onto /dev/null. A program
// started with one of them closed, as some launchers and service managers start programs,
// would hand that number to the next file it opens, such as the display connection, and a
// message that Qt writes to standard error would then go into the window system's protocol
// stream and stop it.
void KeepStandardStreamsOpen();

// Lets a write into a pipe or socket whose other end is gone fail with EPIPE instead of
// raising SIGPIPE, which would end the program without a word. The display connection is
// such a socket: when the X server ends between the program's last read and its next
// write, the write would kill the program before libxcb could report the broken connection
// that the program tells the user about in its one line.
void KeepBrokenPipesFromEndingTheProgram();

// Writes text, the program's answer on its command line, to its standard output: into a
// console in the console's own characters, elsewhere as it is. Returns nothing once all of it
// is out, else why not, in the system's words and, where the system has them, in the user's
// language.
std::optional<std::string> WriteStandardOutput(std::string_view text);

// Tells the user the program's line "program: reason", such as the one with which a start that
// fails ends: on standard error, and where that leads nowhere, as for a Windows program started
// from its Start-menu entry, in a message box that the user closes. It takes no memory of its
// own, so that it works when memory has run out.
void WriteErrorLine(std::string_view program, std::string_view reason);
