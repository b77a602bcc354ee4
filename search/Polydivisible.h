#pragma once

#include <cstdint>
#include <functional>
#include <string>

// One digit of a candidate number, 1 to 9; position 1 is the leftmost.
using Digit = std::int32_t;

// A found number as text: its nine digit characters in position order, no terminator.
using ResultLine = std::string;

// Receives each found number the moment it is found.
using ResultSink = std::function<void(const ResultLine&)>;

// Runs one complete search for the nine-digit numbers that use each digit 1 to 9 once and
// whose every n-digit prefix is divisible by n, and hands each find to sink before it goes
// on. Whatever sink throws reaches the caller unchanged and ends the search.
void FindPolydivisibleNumbers(const ResultSink& sink);
