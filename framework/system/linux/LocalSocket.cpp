/*
 * Checks the file's type before trying a connection, and reports NobodyListens only on a plain
 * refusal; other doubts count as Answers.
 */
#include "system/LocalSocket.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

TLocalSocketState ProbeLocalSocket(const std::string& path)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0)
    {
        return TLocalSocketState::Missing;
    }
    if (!S_ISSOCK(status.st_mode))
    {
        return TLocalSocketState::NoSocket;
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The terminating null must fit too: with Linux's 108-byte sun_path, 107 characters pass and
    // 108 do not.
    if (path.size() >= sizeof(address.sun_path))
    {
        return TLocalSocketState::Answers;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
    {
        return TLocalSocketState::Answers;
    }
    // errno means something only after a failed connect, and is read before close can change it.
    const bool refused =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 &&
        errno == ECONNREFUSED;
    ::close(socket);
    return refused ? TLocalSocketState::NobodyListens : TLocalSocketState::Answers;
}
