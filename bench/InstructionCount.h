#pragma once

// Counts the instructions that pieces of code take, with callgrind, which counts the same
// for the same binary whatever else the machine does. The benchmark runs itself under
// valgrind; inside, each piece is measured between client requests.

#include <functional>
#include <map>
#include <string>
#include <vector>

struct TMeasuredPiece
{
    std::string Name;
    std::function<void()> Run;
};

// True inside the run under callgrind: the caller then calls MeasureUnderCallgrind only.
bool RunningUnderCallgrind();

// Runs each piece repetitions times, each between a zeroing of the counts and a dump named
// after the piece.
void MeasureUnderCallgrind(const std::vector<TMeasuredPiece>& pieces, int repetitions);

// Runs program under callgrind and returns the instructions of one run of each piece, by
// name; empty when valgrind is not there.
std::map<std::string, double> CountInstructions(const char* program, int repetitions);
