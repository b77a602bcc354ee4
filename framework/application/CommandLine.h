#pragma once

// Answers the two questions a user may ask the program on its command line, before any window
// exists: "--help" prints a short usage, in the user's language, and "--version" the
// program's name and version, each to standard output, and the program ends with status 0
// (status 1 with the reason on stderr when the answer cannot be written). Every other
// argument is left alone: the program takes none, and none of them reaches the window system.
void AnswerCommandLine();
