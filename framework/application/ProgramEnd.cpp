#include "application/ProgramEnd.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define ZIFFERNREIGEN_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ZIFFERNREIGEN_LEAK_CHECK 1
#endif
#endif

void EndWithOneLine(const std::string& reason)
{
    static std::mutex ending;
    ending.lock();
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, reason.c_str());
    std::fflush(stderr);
#ifdef ZIFFERNREIGEN_LEAK_CHECK
    // _Exit skips the exit handlers, and with them the sanitizer's own leak check; a leak
    // found here is reported, and its report ends the process with the sanitizer's status.
    __lsan_do_leak_check();
#endif
    // Straight out: the window system is gone or never came, so nothing may be torn down.
    std::_Exit(EXIT_FAILURE);
}
