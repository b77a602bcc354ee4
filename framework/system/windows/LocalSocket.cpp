#include "system/LocalSocket.h"

#include <filesystem>
#include <string>
#include <system_error>

TLocalSocketState ProbeLocalSocket(const std::string& path)
{
    // No server that the program reaches listens on a local socket on Windows (Qt for Windows
    // has no Wayland platform), so what is there is told apart only from nothing.
    // The path is UTF-8; a path made of char8_t reads it so, where one of char would take the
    // system's code page.
    const std::filesystem::path systemPath(std::u8string(path.begin(), path.end()));
    std::error_code error;
    return std::filesystem::exists(systemPath, error) ? TLocalSocketState::NoSocket
                                                      : TLocalSocketState::Missing;
}
