#pragma once

#include <string>

// What is at a path where a server of the local machine should listen, such as a Wayland
// compositor at its display's socket.
enum class TLocalSocket
{
    // Nothing is there.
    Missing,
    // Something other than a socket is there.
    NoSocket,
    // A socket is there, but it refuses every connection: its server has ended, and the
    // socket stayed behind as a file.
    NothingListens,
    // A socket that takes a connection, or one that could not be tried.
    Listens,
};

TLocalSocket ProbeLocalSocket(const std::string& path);
