#include "system/LocalSocket.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

TLocalSocket ProbeLocalSocket(const std::string& path)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0)
    {
        return TLocalSocket::Missing;
    }
    if (!S_ISSOCK(status.st_mode))
    {
        return TLocalSocket::NoSocket;
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    bool refused = false;
    if (path.size() < sizeof(address.sun_path))
    {
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        refused = socket >= 0 &&
                  ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 &&
                  errno == ECONNREFUSED;
        if (socket >= 0)
        {
            ::close(socket);
        }
    }
    return refused ? TLocalSocket::NothingListens : TLocalSocket::Listens;
}
