#pragma once

#include <string>

// What ran out when a thread could not be started: the memory for its stack, or the number of
// processes and threads the user may run.
std::string DescribeThreadShortage();
