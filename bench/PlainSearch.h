#pragma once

#include "search/Polydivisible.h"

// The peers of the digit search: the plainest writing of the same nested loops, and a brute
// force that tries every ordering of the nine digits, each stopping at its first failing
// prefix.
void PlainNestedLoops(const ResultSink& sink);
void BruteForce(const ResultSink& sink);
