#pragma once

#include <string>

// Whether a message of Qt's says that it could not start a thread.
bool IsThreadCreationFailure(const std::string& message);

// What ran out when a thread could not be started: the memory for its stack, or the number of
// processes and threads the user may run.
std::string DescribeThreadShortage();
