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
    // Run after each run, not counted: puts back what the run changed, so that every run
    // meets the same state. May be empty.
    std::function<void()> Reset = {};
};

// True inside the run under callgrind: the caller then calls MeasureUnderCallgrind only.
bool RunningUnderCallgrind();

// Runs each piece repetitions times, each between a zeroing of the counts and a dump named
// after the piece; its reset, if any, runs after each run with the counting paused.
void MeasureUnderCallgrind(const std::vector<TMeasuredPiece>& pieces, int repetitions);

// Runs program under callgrind and returns the instructions of one run of each piece, by
// name; empty when valgrind is not there.
std::map<std::string, double> CountInstructions(const char* program, int repetitions);
