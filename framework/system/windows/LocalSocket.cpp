#include "system/LocalSocket.h"

#include <filesystem>
#include <system_error>

TLocalSocketState ProbeLocalSocket(const std::string& path)
{
    // No server that the program reaches listens on a local socket on Windows (Qt for Windows
    // has no Wayland platform), so what is there is told apart only from nothing.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::u8path(path), error) ? TLocalSocketState::NoSocket
                                                                         : TLocalSocketState::Missing;
}
