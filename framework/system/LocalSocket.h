#pragma once

#include <string>

// What is found at a path where a local socket is looked for.
enum class TLocalSocketState
{
    // Nothing is there.
    Missing,
    // A file that is no socket.
    NoSocket,
    // A socket that refuses every connection: its server has ended and left it behind.
    NobodyListens,
    // A socket that took the connection, or one whose answer tells nothing more.
    Answers,
};

// Looks at path and tries one connection there, which is closed at once.
TLocalSocketState ProbeLocalSocket(const std::string& path);
