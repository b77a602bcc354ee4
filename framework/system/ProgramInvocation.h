#pragma once

#include <span>

// How the program was started: its name and its command line.

// The program's name as it was started, without the folder it was started from
// ("ziffernreigen"), for the lines it writes. Writable, as the strings of a command line
// are, for the toolkit that takes it as the first of its arguments.
char* ProgramName();

// The arguments the program was started with, its name first, as a program's entry takes
// them; empty where the system did not tell them.
std::span<char* const> ProgramArguments();
