#include "system/LocalSocket.h"

#include <filesystem>
#include <string>
#include <system_error>

TLocalSocketState ProbeLocalSocket(const std::string& path)
{
    // No server that the program reaches listens on a local socket on Windows (Qt for Windows
    // has no Wayland platform), so what is there is told apart only from nothing.
    // The path is UTF-8, which a path takes as such only from char8_t text.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code error;
    return std::filesystem::exists(file, error) ? TLocalSocketState::NoSocket
                                                : TLocalSocketState::Missing;
}
